#pragma once

#include "ui/hud/BaseHudItem.h"

namespace engine {
class Label;
}

// The padlock over a locked region, with what it takes to open it: the level, or once that is reached, the store.
class RegionLockTipsHud : public BaseHudItem {
 public:
  static void Describe(engine::Type<RegionLockTipsHud>& type);

  using BaseHudItem::OnShow;
  void OnShow(const engine::List<int>& level);
  // Says the terms again, in a toast.
  void OnTapLock();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void WriteText();

  engine::Ref<engine::Label> tipsText;
  engine::List<int> _level;
};
