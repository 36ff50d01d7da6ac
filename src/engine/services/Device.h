#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/TextCodec.h"

namespace engine {

enum class SystemLanguage { Unknown, English, ChineseSimplified, ChineseTraditional, Japanese, Korean, Thai };
ENGINE_ENUM_NAMES(SystemLanguage, Unknown, English, ChineseSimplified, ChineseTraditional, Japanese, Korean, Thai)

// The member's name, such as "English".
std::string_view LanguageName(SystemLanguage language);
// The language of a locale or language tag such as "zh_TW.UTF-8", "zh-Hans" or "en".
SystemLanguage LanguageOfLocale(std::string_view locale);

// What is known about the machine. Processor, memory and language are read from the system; whoever opens the
// window fills in graphics and screen.
struct DeviceInfo {
  std::string model;
  std::string operatingSystem;
  SystemLanguage language = SystemLanguage::Unknown;
  int processorCount = 0;
  int processorMegahertz = 0;
  int memoryMegabytes = 0;
  std::string graphicsName;
  int graphicsMegabytes = 0;
  int shaderLevel = 0;
  bool multithreadedRendering = false;
  int screenWidth = 1080;
  int screenHeight = 1920;
  int refreshRate = 60;
  float xdpi = 96;
  float ydpi = 96;
};

// The machine that the game runs on, and the two ways in which the game reaches out to its desktop.
class Device {
 public:
  using TextHook = std::function<void(const std::string&)>;

  // Writable, so that the window, tests and play scripts can describe another machine for this run.
  static DeviceInfo& Info();
  static SystemLanguage Language() { return Info().language; }
  // 32 random hexadecimal digits, made once and kept in the stored settings.
  static std::string Id();

  static void CopyToClipboard(const std::string& text);
  // What the game last copied.
  static const std::string& CopiedText();
  // Connects the desktop's clipboard; without a hook, copied text stays inside the game.
  static void SetClipboardHook(TextHook hook);

  // Before an application's id, it names that application's page in the store.
  static constexpr std::string_view kStoreLinkPrefix = "market://details?id=";
  // Hands an http, https or store address to the link hook; any other is logged and refused.
  static bool OpenLink(const std::string& url);
  // Without a hook, links are only logged. The game's window sets OpenInBrowser.
  static void SetLinkHook(TextHook hook);
  // Starts the desktop's browser, without a shell and without waiting for it.
  static void OpenInBrowser(const std::string& url);
};

}  // namespace engine
