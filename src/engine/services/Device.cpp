/*
 * Describes the machine and links the game to its clipboard and browser. The description is read
 * when the per-run state is made, and Info hands out a reference to it, so changes made through
 * that stay for the run. Copying and opening go through hooks that may be unset; the text is kept
 * and the address checked either way.
 */
#include "engine/services/Device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/services/Crypto.h"
#include "engine/services/Strings.h"
#include "engine/storage/Settings.h"

namespace engine {
namespace {

SystemLanguage LanguageOfEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    // An empty variable counts as unset. The first one that is set decides alone, even when its
    // language turns out Unknown.
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return SystemLanguage::English;
}

int ProcessorMegahertz() {
  int kilohertz = 0;
  // The driver reports kilohertz: 3600000 gives 3600.
  if (std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz) return kilohertz / 1000;
  // Virtual machines have no frequency driver.
  std::ifstream cpuInfo("/proc/cpuinfo");
  for (std::string line; std::getline(cpuInfo, line);) {
    // A number that cannot be read gives 0, the same as finding no frequency at all.
    if (line.starts_with("cpu MHz")) return ParseInt(Split(Split(line, ':').back(), '.').front()).value_or(0);
  }
  return 0;
}

DeviceInfo ReadMachine() {
  // Zeroed so that the texts are empty if uname fails.
  utsname system{};
  uname(&system);
  return {.model = system.machine,
          .operatingSystem = std::string(system.sysname) + " " + system.release,
          .language = LanguageOfEnvironment(),
          .processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
          .processorMegahertz = ProcessorMegahertz(),
          .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)};
}

struct DeviceState {
  DeviceInfo info = ReadMachine();
  std::string copiedText;
  Device::TextHook clipboard;
  Device::TextHook openLink;
};

bool IsWebAddress(std::string_view url) {
  // The prefixes must match in lower case. The characters are compared as unsigned because a
  // signed char would make UTF-8 bytes negative and refuse them as if they were control
  // characters.
  return (url.starts_with("http://") || url.starts_with("https://") || url.starts_with(Device::kStoreLinkPrefix)) &&
         std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' '; });
}

}  // namespace

std::string_view LanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::English: return "English";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::Thai: return "Thai";
    default: return "Unknown";
  }
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // Drops the encoding and modifier: "zh_TW.UTF-8" becomes "zh_tw", which splits into "zh" and
  // "tw". Replacing the hyphens lets "zh-Hant" work the same way.
  const std::string name = ToLower(locale.substr(0, locale.find_first_of(".@")));
  const std::vector<std::string> tags = Split(ReplaceAll(name, "-", "_"), '_');
  const std::string& language = tags.front();
  if (language == "zh") {
    const std::string variant = tags.size() > 1 ? tags[1] : "";
    // Only the tag after the language counts, so "zh_Hans_HK" is simplified, and so is a plain
    // "zh".
    const bool traditional = variant == "hant" || variant == "tw" || variant == "hk" || variant == "mo";
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  if (language == "en" || language == "c" || language == "posix") return SystemLanguage::English;
  if (language == "ja") return SystemLanguage::Japanese;
  if (language == "ko") return SystemLanguage::Korean;
  if (language == "th") return SystemLanguage::Thai;
  return SystemLanguage::Unknown;
}

DeviceInfo& Device::Info() { return PerRun<DeviceState>().info; }

std::string Device::Id() {
  constexpr std::string_view kKey = "DeviceId";
  // The first call stores 16 random bytes as 32 hex digits; later calls find them in the settings
  // and return the same id.
  if (Settings::GetString(kKey).empty()) Settings::SetString(kKey, Crypto::ToHex(Crypto::SecureRandomBytes(16)));
  return Settings::GetString(kKey);
}

void Device::CopyToClipboard(const std::string& text) {
  DeviceState& state = PerRun<DeviceState>();
  state.copiedText = text;
  if (state.clipboard) state.clipboard(text);
}

const std::string& Device::CopiedText() { return PerRun<DeviceState>().copiedText; }

void Device::SetClipboardHook(TextHook hook) { PerRun<DeviceState>().clipboard = std::move(hook); }

bool Device::OpenLink(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Not opening \"{}\": it is no web address", url);
    return false;
  }
  Log::Info("Opening {}", url);
  // The hook's outcome is unknown here: true means that the address was accepted, even with no
  // hook set.
  if (const TextHook& hook = PerRun<DeviceState>().openLink) hook(url);
  return true;
}

void Device::SetLinkHook(TextHook hook) { PerRun<DeviceState>().openLink = std::move(hook); }

void Device::OpenInBrowser(const std::string& url) {
  std::string program = "xdg-open";
  std::string address = url;
  // The argument list wants writable characters, hence the copies above. No shell reads the
  // address, so a character such as '&' in it stays plain text.
  char* const arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    Log::Warning("Cannot start xdg-open to show {}", url);
    return;
  }
  // A child that has ended stays in the process table until someone waits for it. The thread does
  // so without holding up the game, and copies the id because this function returns first.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace engine
