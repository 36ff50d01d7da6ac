/*
 * Keeps the current language and looks texts up in it. Init picks the language and loads the
 * texts; from then on SetLanguage is the way to change it, which stores the choice, refreshes the
 * registered components and then calls the listeners. Lookups read curLanguage at the time of the
 * call, so it has to change before anyone is told.
 */
#include "data/localization/LocalizationManager.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Texts.h"

namespace Korvel {
namespace {

using engine::SystemLanguage;

constexpr std::string_view kLanguageSetting = "Language";

// A device language without a case here, such as French, gives English.
Language LanguageOfDevice(SystemLanguage device) {
  switch (device) {
    case SystemLanguage::ChineseSimplified: return Language::ZH_CN;
    case SystemLanguage::ChineseTraditional: return Language::ZH_TW;
    case SystemLanguage::Japanese: return Language::JA;
    case SystemLanguage::Thai: return Language::TH;
    default: return Language::EN;
  }
}

}  // namespace

void LocalizationManager::LanguageMap::Describe(engine::Type<LanguageMap>& type) {
  type.Field("systemLanguage", &LanguageMap::systemLanguage)
      .Field("useLanguage", &LanguageMap::useLanguage)
      .Field("info", &LanguageMap::info);
}

void LocalizationManager::Describe(engine::Type<LocalizationManager>& type) {
  type.Base<engine::Component>()
      .Field("test", &LocalizationManager::test)
      .Field("language", &LocalizationManager::language)
      .Field("languageMap", &LocalizationManager::languageMap)
      .Field("loader", &LocalizationManager::loader)
      .Field("initOnAwake", &LocalizationManager::initOnAwake)
      .Action("Test", &LocalizationManager::Test);
}

// Gives nothing only for a known id whose slot is null in the current language. An unknown id
// gives a placeholder, so a caller can't tell it from a real text: id 12 becomes
// "Localization_12".
std::optional<std::string> LocalizationManager::FindString(int id) {
  const LocalizationManager& self = Instance();
  const auto found = self.infos.find(id);
  if (found != self.infos.end()) {
    const std::string* text = found->second.at(static_cast<int>(self.curLanguage));
    return text ? std::optional(*text) : std::nullopt;
  }
  engine::Log::Missing("多语言文本未配置 {}", id);
  return fmt::format("Localization_{}", id);
}

void LocalizationManager::Awake() {
  ComponentSingleton::Awake();
  if (initOnAwake) Init();
}

void LocalizationManager::Init() {
  // The default is -1 because 0 is a real language, AR. A stored 2 gives ZH_CN; a number outside 0
  // to 14 is treated as no setting.
  const int stored = engine::Settings::GetInt(kLanguageSetting, -1);
  if (stored >= 0 && stored <= static_cast<int>(Language::VN)) {
    curLanguage = static_cast<Language>(stored);
  } else {
    // The first entry for the device's language wins; without one, the language field decides.
    const auto entry = std::ranges::find(languageMap, engine::Device::Language(), &LanguageMap::systemLanguage);
    curLanguage = entry == languageMap.end() ? language : entry->useLanguage;
  }

  // Without a loader the language is still chosen, but the texts stay as they were.
  if (!loader) return;
  // Emptied first, so that a repeated Init leaves no ids from the earlier load.
  infos.clear();
  loader->Load(infos);
  ServeLabels();
}

// Labels that a template gave a text id take their words from here.
void LocalizationManager::ServeLabels() {
  // The contains test makes an unknown id give nothing, where GetString alone would log it and
  // return the placeholder. A known id without a text in this language gives an empty string.
  engine::Texts::SetProvider(
      {this, [this](int id) { return infos.contains(id) ? std::optional(GetString(id)) : std::nullopt; }});
}

void LocalizationManager::OnStart() {
  engine::Log::Info("当前系统语言：{}", engine::LanguageName(engine::Device::Language()));
  Language chosen = LanguageOfDevice(engine::Device::Language());
  // A language that isn't on offer has no texts, and would leave every label blank, those of the settings too.
  if (chosen == Language::ZH_TW && !Offers(chosen)) chosen = Language::ZH_CN;
  // On a Traditional Chinese device where only ZH_CN is on offer, chosen is ZH_CN by now. If that
  // isn't offered either, the language field is used. SetLanguage also stores the result, so the
  // next Init finds it.
  SetLanguage(Offers(chosen) ? chosen : language);
}

bool LocalizationManager::Offers(Language wanted) const {
  return std::ranges::count(languageMap, wanted, &LanguageMap::useLanguage) > 0;
}

void LocalizationManager::SetLanguage(Language newLanguage) {
  curLanguage = newLanguage;
  engine::Settings::SetInt(kLanguageSetting, static_cast<int>(newLanguage));
  if (loader) ServeLabels();
  OnValueChange();
  // The loop walks a temporary list, so a listener may add or remove listeners while it runs. One
  // added meanwhile is first called at the next change.
  for (const engine::Callback& listener : engine::List(onLanguageChange)) listener();
}

engine::List<std::pair<std::string, Language>> LocalizationManager::GetLanguages() const {
  engine::List<std::pair<std::string, Language>> languages;
  for (const LanguageMap& entry : languageMap) languages.emplace_back(entry.info, entry.useLanguage);
  return languages;
}

void LocalizationManager::AddListener(const engine::Callback& listener) {
  if (listener && !onLanguageChange.Contains(listener)) onLanguageChange.push_back(listener);
}

void LocalizationManager::RemoveListener(const engine::Callback& listener) { onLanguageChange.Remove(listener); }

// Null and repeated items are ignored. The manager doesn't own the item, which must be removed
// before it is destroyed.
void LocalizationManager::Add(Core::ILocalization* item) {
  if (item && !localItems.Contains(item)) localItems.push_back(item);
}

void LocalizationManager::Remove(Core::ILocalization* item) { localItems.Remove(item); }

void LocalizationManager::OnValueChange() {
  // A temporary list again, for a refresh may itself add or remove components.
  for (Core::ILocalization* item : engine::List(localItems)) item->OnLocalization();
}

}  // namespace Korvel
