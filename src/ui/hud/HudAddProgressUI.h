#pragma once

#include <optional>

#include "engine/core/OrderedMap.h"
#include "framework/core/singletons/SingletonBase.h"
#include "framework/ui/panels/UIBind.h"
#include "game/restaurant/IHudAddProgress.h"

class BaseHudItem;
namespace engine {
class ClipPlayer;
}

// How much a tap hurries each kind of work, and how often it may.
class AddProgressCfg : public SingletonBase<AddProgressCfg> {
 public:
  struct AddProgressItem {
    ProgressKind type{};
    float percent = 0;   // the share of the whole time that a tap adds
    float interval = 0;  // seconds until the next tap counts
  };

  // Null for a kind without settings.
  const AddProgressItem* Get(ProgressKind type);

 private:
  void Read();

  std::optional<engine::OrderedMap<ProgressKind, AddProgressItem>> progressItems;
};

// The button on a progress bar. A tap advances the bar and the work behind it by the same share.
class HudAddProgressUI : public UIBind {
 public:
  static void Describe(engine::Type<HudAddProgressUI>& type);

  // A kind without settings leaves the earlier ones in place.
  void SetType(ProgressKind type);
  void OnClick();
  void EnableClick() { forbidClick = false; }

 protected:
  void Awake() override;
  void OnEnable() override { EnableClick(); }
  void OnDisable() override { EnableClick(); }

 private:
  bool forbidClick = false;
  engine::Ref<BaseHudItem> hudItem;
  engine::Ref<engine::ClipPlayer> splash;  // played on every tap that counts
  float addProgress = 0.1f;
  float interval = 0.1f;
};
