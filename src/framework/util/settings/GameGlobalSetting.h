#pragma once

#include "engine/core/Type.h"

enum class AppStageEnum { Debug = 1, Alpha, Beta, Rc, Release };
ENGINE_ENUM_NAMES(AppStageEnum, Debug, Alpha, Beta, Rc, Release)

enum class ServerTypeEnum { None, Intranet, Extranet, Formal };
ENGINE_ENUM_NAMES(ServerTypeEnum, None, Intranet, Extranet, Formal)

// Where the asset package comes from. The loader takes `Unset` for `Offline`.
enum class AssetPlayMode { Unset, Offline, Host, Web };
ENGINE_ENUM_NAMES(AssetPlayMode, Unset, Offline, Host, Web)

inline constexpr const char* kLocalDevelopmentUrl = "http://127.0.0.1:8081";

// Where downloadable resources come from.
class ResourcesArea {
 public:
  static void Describe(engine::Type<ResourcesArea>& type);

  // The two halves of the download folder's name.
  const std::string& ResAdminType() const { return m_ResAdminType; }
  const std::string& ResAdminCode() const { return m_ResAdminCode; }
  // Which of the three sources is in use.
  ServerTypeEnum ServerType() const { return m_ServerType; }
  bool CleanCommitPathRes() const { return m_CleanCommitPathRes; }
  const std::string& InnerResourceSourceUrl() const { return m_InnerResourceSourceUrl; }
  const std::string& ExtraResourceSourceUrl() const { return m_ExtraResourceSourceUrl; }
  const std::string& FormalResourceSourceUrl() const { return m_FormalResourceSourceUrl; }

 private:
  std::string m_ResAdminType = "Default";
  std::string m_ResAdminCode = "0";
  ServerTypeEnum m_ServerType = ServerTypeEnum::Intranet;
  bool m_CleanCommitPathRes = true;
  std::string m_InnerResourceSourceUrl = kLocalDevelopmentUrl;
  std::string m_ExtraResourceSourceUrl = kLocalDevelopmentUrl;
  std::string m_FormalResourceSourceUrl = kLocalDevelopmentUrl;
};

struct ServerIpAndPort {
  static void Describe(engine::Type<ServerIpAndPort>& type);

  std::string serverName;
  std::string ip;
  int port = 0;
};

// The servers of one channel, and which of them is in use.
struct ServerChannelInfo {
  static void Describe(engine::Type<ServerChannelInfo>& type);

  std::string channelName;
  std::string curUseServerName;
  engine::List<ServerIpAndPort> serverIpAndPorts;
};

// For generating widget bindings: an element whose name matches the pattern gets a field of that type.
struct ScriptGenerateRuler {
  static void Describe(engine::Type<ScriptGenerateRuler>& type);

  std::string uiElementRegex;
  std::string componentName;
};

// The settings of a build: its version and stage, where its resources and servers are, and the defaults of its tools.
class FrameworkGlobalSettings {
 public:
  static void Describe(engine::Type<FrameworkGlobalSettings>& type);

  const std::string& ScriptAuthor() const { return m_ScriptAuthor; }
  const std::string& ScriptVersion() const { return m_ScriptVersion; }
  int AppVersion() const { return m_AppVersion; }
  AppStageEnum GetAppStageEnum() const { return mAppStageEnum; }
  AssetPlayMode PlayMode() const { return playMode; }
  const std::string& DefaultFont() const { return m_DefaultFont; }
  const ResourcesArea& GetResourcesArea() const { return m_ResourcesArea; }
  const std::string& AtlasFolder() const { return m_AtlasFolder; }
  const std::string& CurUseServerChannel() const { return m_CurUseServerChannel; }
  const engine::List<ServerChannelInfo>& ServerChannelInfos() const { return m_ServerChannelInfos; }
  const std::string& NameSpace() const { return namespace_; }
  const engine::List<ScriptGenerateRuler>& ScriptGenerateRule() const { return scriptGenerateRule; }

  std::string HostServerURL = kLocalDevelopmentUrl;
  std::string FallbackHostServerURL = kLocalDevelopmentUrl;
  bool EnableUpdateData = false;
  std::string WindowsUpdateDataUrl = kLocalDevelopmentUrl;
  std::string MacOSUpdateDataUrl = kLocalDevelopmentUrl;
  std::string IOSUpdateDataUrl = kLocalDevelopmentUrl;
  std::string AndroidUpdateDataUrl = kLocalDevelopmentUrl;
  std::string WebGLUpdateDataUrl = kLocalDevelopmentUrl;

 private:
  static engine::List<ScriptGenerateRuler> DefaultRules();

  std::string m_ScriptAuthor = "Default";
  std::string m_ScriptVersion = "0.1";
  int m_AppVersion = 1;
  AppStageEnum mAppStageEnum = AppStageEnum::Debug;
  AssetPlayMode playMode = AssetPlayMode::Unset;
  std::string m_DefaultFont = "Arial";
  ResourcesArea m_ResourcesArea;
  std::string m_AtlasFolder = "Assets/AssetRaw/Atlas";
  std::string m_CurUseServerChannel;
  engine::List<ServerChannelInfo> m_ServerChannelInfos;
  std::string namespace_ = "GameLogic";
  engine::List<ScriptGenerateRuler> scriptGenerateRule = DefaultRules();
};

// What content/settings/GameGlobalSetting.xml holds.
class GameGlobalSetting {
 public:
  static void Describe(engine::Type<GameGlobalSetting>& type);

  const FrameworkGlobalSettings& GetFrameworkGlobalSettings() const { return m_FrameworkGlobalSettings; }

 private:
  FrameworkGlobalSettings m_FrameworkGlobalSettings;
};
