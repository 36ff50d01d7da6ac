/*
 * Reads the global settings record on first request, keeps it in per-run state, and answers
 * lookups from it. GlobalSettings does the loading; the other queries reach it through
 * GetFrameworkGlobalSettings, so they need the settings file to exist. Server queries search the
 * channel list, and download queries pick a source by server type and build a path on it.
 */
#include "framework/util/settings/SettingsUtils.h"

#include "engine/core/Content.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Templates.h"
#include "engine/services/Strings.h"

namespace SettingsUtils {
namespace {

struct LoadedSettings {
  std::optional<GameGlobalSetting> globalSettings;
};

// An empty name is replaced by the channel in use before the search. A channel matches by name,
// then its server by curUseServerName. If a matching channel lacks that server, the search goes on
// to later channels, and in the end gives a default ServerIpAndPort.
ServerIpAndPort FindServer(std::string_view channelName) {
  const FrameworkGlobalSettings& settings = GetFrameworkGlobalSettings();
  if (channelName.empty()) channelName = settings.CurUseServerChannel();
  for (const ServerChannelInfo& channel : settings.ServerChannelInfos()) {
    if (channel.channelName != channelName) continue;
    for (const ServerIpAndPort& server : channel.serverIpAndPorts) {
      if (server.serverName == channel.curUseServerName) return server;
    }
  }
  return {};
}

std::string WithForwardSlashes(std::string_view path) { return engine::ReplaceAll(path, "\\", "/"); }

}  // namespace

engine::Ptr<const GameGlobalSetting> GlobalSettings() {
  std::optional<GameGlobalSetting>& settings = engine::PerRun<LoadedSettings>().globalSettings;
  if (!settings) {
    const auto file = engine::Content::Find("settings", GlobalSettingsPath);
    // Nothing is stored on this path, so the next call looks for the file again.
    if (!file) return nullptr;
    settings = engine::Templates::ReadRecord<GameGlobalSetting>(*file);
  }
  return &*settings;
}

const FrameworkGlobalSettings& GetFrameworkGlobalSettings() { return GlobalSettings()->GetFrameworkGlobalSettings(); }

const ResourcesArea& GetResourcesArea() { return GetFrameworkGlobalSettings().GetResourcesArea(); }

bool EnableUpdateData() { return GetFrameworkGlobalSettings().EnableUpdateData; }

std::string GetUpdateDataUrl() { return GetFrameworkGlobalSettings().AndroidUpdateDataUrl; }

std::string CompleteDownLoadPath() {
  const ResourcesArea& area = GetResourcesArea();
  switch (area.ServerType()) {
    case ServerTypeEnum::Extranet: return area.ExtraResourceSourceUrl();
    case ServerTypeEnum::Formal: return area.FormalResourceSourceUrl();
    default: return area.InnerResourceSourceUrl();
  }
}

// With source "res\cdn", type "T", code "7" and fileName "a\b.bin", the result is
// "res/cdn/T_7/Android/a/b.bin". Pass a relative fileName: joining an absolute one replaces
// everything before it.
std::string GetResDownLoadPath(std::string_view fileName) {
  const ResourcesArea& area = GetResourcesArea();
  std::filesystem::path path = WithForwardSlashes(CompleteDownLoadPath());
  path = path / (area.ResAdminType() + "_" + area.ResAdminCode()) / GetPlatformName();
  // Joining an empty name would leave a trailing slash.
  if (!fileName.empty()) path /= fileName;
  return WithForwardSlashes(path.string());
}

std::string GetServerIp(std::string_view channelName) { return FindServer(channelName).ip; }

int GetServerPort(std::string_view channelName) { return FindServer(channelName).port; }

const engine::List<ScriptGenerateRuler>& GetScriptGenerateRule() {
  return GetFrameworkGlobalSettings().ScriptGenerateRule();
}

std::string GetUINameSpace() { return GetFrameworkGlobalSettings().NameSpace(); }

}  // namespace SettingsUtils
