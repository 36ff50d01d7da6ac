#pragma once

#include <optional>
#include <vector>

#include "data/localization/LocalizationManager.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Korvel {

// Shows the text of `key` on the widget of its own node, and follows changes of language.
template <class T>
class Localization : public engine::Component {
 public:
  int Key() const { return key; }
  void SetKey(int newKey) {
    if (std::exchange(key, newKey) == newKey) return;
    OnKeyChange();
    Load();
  }

 protected:
  template <class Derived>
  static void DescribeAs(engine::Type<Derived>& type) {
    type.template Base<engine::Component>().Field("key", static_cast<int Derived::*>(&Localization::key));
  }

  virtual void OnKeyChange() {}
  virtual void Load() = 0;

  void Awake() override { LocalizationManager::Listen({this, &Localization::Load}); }
  void Start() override { Load(); }
  void OnDestroy() override { LocalizationManager::Unlisten({this, &Localization::Load}); }

  // Sought on first use, so that a key can be set before the node has ever been active.
  T& Target() {
    if (!target) target = GetComponent<T>();
    return *target;
  }

  int key = 0;

 private:
  engine::Ref<T> target;
};

// A label whose text may take format arguments.
class LocalizationText : public Localization<engine::Label> {
 public:
  static void Describe(engine::Type<LocalizationText>& type);

  void Format(std::vector<engine::FormatArg> newArgs);
  void Format(int newKey, std::vector<engine::FormatArg> newArgs);

 protected:
  void OnKeyChange() override { args.reset(); }
  void Load() override;

 private:
  std::optional<std::vector<engine::FormatArg>> args;
};

// The same under its other name: every label takes colour tags.
class LocalizationRichText : public LocalizationText {
 public:
  static void Describe(engine::Type<LocalizationRichText>& type);
};

// A picture that differs by language: the text is a sprite's name. It waits for the asset system.
class LocalizationImage : public Localization<engine::Image> {
 public:
  static void Describe(engine::Type<LocalizationImage>& type);

 protected:
  void Load() override;
};

// The same for a picture that shipped with the program, which can be shown before the asset system has started.
class LocalizationRawImage : public Localization<engine::Image> {
 public:
  static void Describe(engine::Type<LocalizationRawImage>& type);

 protected:
  void Load() override;
};

}  // namespace Korvel
