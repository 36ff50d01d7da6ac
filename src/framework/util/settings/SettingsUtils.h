#pragma once

#include "framework/util/settings/GameGlobalSetting.h"

// Answers questions about the build's settings, which are read on first use. Without the settings file,
// GlobalSettings is null and the other questions throw.
namespace SettingsUtils {

inline constexpr std::string_view GlobalSettingsPath = "GameGlobalSetting";

engine::Ptr<const GameGlobalSetting> GlobalSettings();
const FrameworkGlobalSettings& GetFrameworkGlobalSettings();
const ResourcesArea& GetResourcesArea();

bool EnableUpdateData();
std::string GetUpdateDataUrl();
// The resource source that is in use.
std::string CompleteDownLoadPath();
std::string GetResDownLoadPath(std::string_view fileName = {});
// The name that resource servers file this game's packages under.
inline std::string GetPlatformName() { return "Android"; }

// Of the channel's server in use: empty and 0 when there is none. The empty name is the channel in use.
std::string GetServerIp(std::string_view channelName = {});
int GetServerPort(std::string_view channelName = {});

const engine::List<ScriptGenerateRuler>& GetScriptGenerateRule();
std::string GetUINameSpace();

}  // namespace SettingsUtils
