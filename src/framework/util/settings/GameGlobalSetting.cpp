/*
 * Describes the settings classes to the engine's type system by binding fields to string names,
 * and supplies the built-in rules for generating bindings. The descriptions nest the way the data
 * does: GameGlobalSetting holds FrameworkGlobalSettings, which holds the resource area, the server
 * channels with their servers, and the rules. Describe is a static member of each class, which is
 * what lets it reach private fields. Fields keep the defaults of their initialisers until
 * something is written to them.
 */
#include "framework/util/settings/GameGlobalSetting.h"

// All three source URLs are described side by side, so switching the source means changing
// m_ServerType alone.
void ResourcesArea::Describe(engine::Type<ResourcesArea>& type) {
  type.Field("m_ResAdminType", &ResourcesArea::m_ResAdminType)
      .Field("m_ResAdminCode", &ResourcesArea::m_ResAdminCode)
      .Field("m_ServerType", &ResourcesArea::m_ServerType)
      .Field("m_CleanCommitPathRes", &ResourcesArea::m_CleanCommitPathRes)
      .Field("m_InnerResourceSourceUrl", &ResourcesArea::m_InnerResourceSourceUrl)
      .Field("m_ExtraResourceSourceUrl", &ResourcesArea::m_ExtraResourceSourceUrl)
      .Field("m_FormalResourceSourceUrl", &ResourcesArea::m_FormalResourceSourceUrl);
}

void ServerIpAndPort::Describe(engine::Type<ServerIpAndPort>& type) {
  type.Field("serverName", &ServerIpAndPort::serverName)
      .Field("ip", &ServerIpAndPort::ip)
      .Field("port", &ServerIpAndPort::port);
}

// curUseServerName picks a server by its serverName, so the two strings have to agree.
void ServerChannelInfo::Describe(engine::Type<ServerChannelInfo>& type) {
  type.Field("channelName", &ServerChannelInfo::channelName)
      .Field("curUseServerName", &ServerChannelInfo::curUseServerName)
      .Field("serverIpAndPorts", &ServerChannelInfo::serverIpAndPorts);
}

void ScriptGenerateRuler::Describe(engine::Type<ScriptGenerateRuler>& type) {
  type.Field("uiElementRegex", &ScriptGenerateRuler::uiElementRegex)
      .Field("componentName", &ScriptGenerateRuler::componentName);
}

// A member without a line here stays unknown to the type description, so a new setting needs one
// besides its declaration. The string "namespace" differs from its member's name because that word
// is reserved in C++.
void FrameworkGlobalSettings::Describe(engine::Type<FrameworkGlobalSettings>& type) {
  type.Field("m_ScriptAuthor", &FrameworkGlobalSettings::m_ScriptAuthor)
      .Field("m_ScriptVersion", &FrameworkGlobalSettings::m_ScriptVersion)
      .Field("m_AppVersion", &FrameworkGlobalSettings::m_AppVersion)
      .Field("mAppStageEnum", &FrameworkGlobalSettings::mAppStageEnum)
      .Field("playMode", &FrameworkGlobalSettings::playMode)
      .Field("m_DefaultFont", &FrameworkGlobalSettings::m_DefaultFont)
      .Field("m_ResourcesArea", &FrameworkGlobalSettings::m_ResourcesArea)
      .Field("m_AtlasFolder", &FrameworkGlobalSettings::m_AtlasFolder)
      .Field("HostServerURL", &FrameworkGlobalSettings::HostServerURL)
      .Field("FallbackHostServerURL", &FrameworkGlobalSettings::FallbackHostServerURL)
      .Field("EnableUpdateData", &FrameworkGlobalSettings::EnableUpdateData)
      .Field("WindowsUpdateDataUrl", &FrameworkGlobalSettings::WindowsUpdateDataUrl)
      .Field("MacOSUpdateDataUrl", &FrameworkGlobalSettings::MacOSUpdateDataUrl)
      .Field("IOSUpdateDataUrl", &FrameworkGlobalSettings::IOSUpdateDataUrl)
      .Field("AndroidUpdateDataUrl", &FrameworkGlobalSettings::AndroidUpdateDataUrl)
      .Field("WebGLUpdateDataUrl", &FrameworkGlobalSettings::WebGLUpdateDataUrl)
      .Field("m_CurUseServerChannel", &FrameworkGlobalSettings::m_CurUseServerChannel)
      .Field("m_ServerChannelInfos", &FrameworkGlobalSettings::m_ServerChannelInfos)
      .Field("namespace", &FrameworkGlobalSettings::namespace_)
      .Field("scriptGenerateRule", &FrameworkGlobalSettings::scriptGenerateRule);
}

// Runs as the initialiser of scriptGenerateRule, so a new FrameworkGlobalSettings starts with
// these pairs of name pattern and component type.
engine::List<ScriptGenerateRuler> FrameworkGlobalSettings::DefaultRules() {
  // Order matters where patterns overlap: m_scroll also matches the beginning of m_scrollBarMain,
  // so m_scrollBar has to stand before it for a reader that takes the first match. Several
  // patterns may share a type, as m_img and m_rimg do.
  return {{"m_go", "Node"},           {"m_item", "Node"},
          {"m_tf", "Node"},           {"m_rect", "RectTransform"},
          {"m_text", "Label"},        {"m_richText", "RichTextItem"},
          {"m_btn", "Button"},        {"m_img", "Image"},
          {"m_rimg", "Image"},        {"m_scrollBar", "Scrollbar"},
          {"m_scroll", "ScrollView"}, {"m_input", "TextInput"},
          {"m_grid", "Grid"},         {"m_hlay", "Row"},
          {"m_vlay", "Column"},       {"m_red", "RedNoteBehaviour"},
          {"m_slider", "Slider"},     {"m_group", "ToggleGroup"},
          {"m_curve", "Curve"},       {"m_canvasGroup", "CanvasGroup"}};
}

void GameGlobalSetting::Describe(engine::Type<GameGlobalSetting>& type) {
  type.Field("m_FrameworkGlobalSettings", &GameGlobalSetting::m_FrameworkGlobalSettings);
}
