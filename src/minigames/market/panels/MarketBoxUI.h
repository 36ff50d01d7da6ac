#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"

namespace engine {
class Label;
class Node;
}  // namespace engine
class ADButton;
class PropItemUI;

// The box that a clear can win, small on the market screen with its countdown. Every clear on the board rolls for a
// box while none waits; the box hides itself once its time has gone, and a tap opens it.
class MarketBoxUI : public UIBind {
 public:
  static void Describe(engine::Type<MarketBoxUI>& type);

  // Binds the saved box, or hides when none waits.
  void OnShow();
  void OnRefreshUI();
  // The tap: the opening window.
  void OnOpen();
  void OnUpdate();
  // A clear: rolls the level's chance of a box when none waits.
  void OnCompound();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Label> txtEndTime;
  engine::Ref<PropItemUI> itemCell;
  engine::Ref<engine::Node> box;  // what shows while a box waits
};

// The opening window of the box: its first reward, its time left, and the ad or the pay button by the box's kind.
class MarketBoxRewardUI : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MarketBoxRewardUI>& type);

  void OnShow(const std::any&) override;
  void OnRefreshUI();
  // The pay button.
  void GetItemReward();
  // The ad's reward.
  void AdBackCell(float value);
  void OnGetReward();
  void OnUpdate();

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
