#pragma once

#include "data/localization/LocalizationManager.h"
#include "engine/scene/Node.h"

namespace Core {

// A component with a text id that the language manager refreshes for as long as it lives.
class LocalizedComponent : public engine::Component, public ILocalization {
 public:
  static void Describe(engine::Type<LocalizedComponent>& type);

  std::string content() const { return Korvel::LocalizationManager::GetString(key); }

  int key = 0;

 protected:
  // Finds what to localise.
  virtual void Init() = 0;

  void Awake() override;
  void Start() override { OnLocalization(); }
  void OnDestroy() override;
};

// Localises whichever label, image, world text or sprite it finds on its node. For a picture, the text is a sprite's
// name. A key of 0 or below leaves the target alone.
class Localization : public LocalizedComponent {
 public:
  static void Describe(engine::Type<Localization>& type);

  void OnLocalization() override;

 protected:
  void Init() override;

 private:
  engine::Ref<engine::Component> target;
  bool _isInit = false;
};

// The base for localising a component of any other kind.
template <class T>
class LocalizationOf : public LocalizedComponent {
 public:
  void OnLocalization() override {}
  void UpdateContent() {
    if (key <= 0) return;
    Init();
    OnLocalization();
  }

 protected:
  void Init() override {
    if (!target) target = GetComponent<T>();
  }

  engine::Ref<T> target;
};

}  // namespace Core
