#pragma once

#include "data/localization/Language.h"
#include "data/localization/LocalizationId.h"
#include "data/localization/LocalizationLoader.h"
#include "engine/services/Device.h"
#include "framework/core/singletons/ComponentSingleton.h"

namespace Core {

// A component that the language manager refreshes when the language changes.
class ILocalization {
 public:
  virtual void OnLocalization() = 0;

 protected:
  ~ILocalization() = default;
};

}  // namespace Core

namespace Korvel {

// Holds every text in every language, owns the choice of language and tells whoever shows a text when that changes.
// Scenes get theirs from the template "Localization".
class LocalizationManager : public ComponentSingleton<LocalizationManager> {
 public:
  // A language on offer, and the device language that starts in it.
  struct LanguageMap {
    static void Describe(engine::Type<LanguageMap>& type);

    engine::SystemLanguage systemLanguage = engine::SystemLanguage::Unknown;
    Language useLanguage = Language::EN;
    std::string info;  // its name in the settings
  };

  static void Describe(engine::Type<LocalizationManager>& type);

  // The text in the current language; empty when that language has none. An unknown id is logged, and gives
  // "Localization_" and the id.
  static std::string GetString(int id) { return FindString(id).value_or(""); }
  static std::string GetString(LocalizationId id) { return GetString(static_cast<int>(id)); }
  // The same, but tells a language without texts from an empty text.
  static std::optional<std::string> FindString(int id);

  // Takes the stored language, or else the device's, and loads the texts. It stores nothing and tells nobody.
  void Init();
  // For a new save: switches to the device's language, or the nearest one on offer.
  void OnStart();
  void SetLanguage(Language newLanguage);
  Language Current() const { return curLanguage; }
  engine::List<std::pair<std::string, Language>> GetLanguages() const;

  // Listeners and components are each held once, however often they are added.
  void AddListener(const engine::Callback& listener);
  void RemoveListener(const engine::Callback& listener);
  // The pair a component calls from OnEnable and OnDisable (or Awake and OnDestroy). Listen makes the manager when
  // there is none yet; Unlisten never does, for it also runs while the scenes unload.
  static void Listen(const engine::Callback& listener) { Instance().AddListener(listener); }
  static void Unlisten(const engine::Callback& listener) {
    if (const auto manager = Find()) manager->RemoveListener(listener);
  }
  void Add(Core::ILocalization* item);
  void Remove(Core::ILocalization* item);
  void OnValueChange();

  static float GetFontSizeRate() { return 1; }
  void Test() { SetLanguage(test); }

 protected:
  void Awake() override;

 private:
  void ServeLabels();
  bool Offers(Language wanted) const;

  Language test = Language::EN;
  Language language = Language::EN;
  engine::List<LanguageMap> languageMap;
  engine::Ref<LocalizationLoader> loader;
  bool initOnAwake = false;  // for a scene without a login, which would call Init

  Language curLanguage = Language::EN;
  engine::List<engine::Callback> onLanguageChange;
  TextStore infos;
  engine::List<Core::ILocalization*> localItems;
};

}  // namespace Korvel
