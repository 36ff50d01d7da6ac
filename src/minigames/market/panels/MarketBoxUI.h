#pragma once

#include "engine/core/Delegate.h"
#include "framework/ui/panels/UIBind.h"

namespace engine {
class Label;
class Node;
}  // namespace engine
class ADButton;
class PropItemUI;

// The box that a clear won, small on the market screen with its countdown. The screen shows it when a box is won
// or waits; it hides itself once the box's time has gone, and a tap opens the opening view.
class MarketBoxUI : public UIBind {
 public:
  static void Describe(engine::Type<MarketBoxUI>& type);

  // Binds the saved box, or hides when none waits.
  void OnShow();
  void OnRefreshUI();
  // The tap.
  void OnOpen();
  void OnUpdate();
  // What a tap on a waiting box does; the screen opens its opening view.
  engine::Callback onOpen;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Label> txtEndTime;
  engine::Ref<PropItemUI> itemCell;
  engine::Ref<engine::Node> box;  // what shows while a box waits
};

// The opening view of the box, over the market screen: its first reward, its time left, and the ad or the pay button
// by the box's kind.
class MarketBoxRewardUI : public UIBind {
 public:
  static void Describe(engine::Type<MarketBoxRewardUI>& type);

  // Shows the view on the saved box.
  void OnShow();
  void OnRefreshUI();
  // The pay button.
  void GetItemReward();
  // The ad's reward.
  void AdBackCell(float value);
  void OnGetReward();
  void OnUpdate();
  void Close();
  bool IsShown() const { return GetNode().IsActiveSelf(); }

 protected:
  void OnDisable() override;

 private:
  engine::Ref<engine::Label> txtEndTime;
  engine::Ref<engine::Node> btnDiamondButton;
  engine::Ref<engine::Label> priceText;
  engine::Ref<engine::Node> btnADButton;
  engine::Ref<PropItemUI> itemCell;
  engine::Ref<ADButton> adButton;
  bool isUpdating = false;
};
