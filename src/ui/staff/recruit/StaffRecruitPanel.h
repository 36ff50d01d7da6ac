#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "game/progress/items/RewardItemData.h"

class ADButton;
class ItemGridCell;
class ItemGridCell4;
class StaffPreviewPanel;
namespace engine {
class ClipPlayer;
}

// Where new staff are drawn, for tickets or an ad. It is a panel of its own, and also a page of the staff panel.
class StaffRecruitPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<StaffRecruitPanel>& type);

  void OnShow(const std::any&) override;
  void OnHide() override;
  void OnUpdate();

  void OnRecruit();
  void OnRecruitX5();
  // Charges what the cost cell of that draw shows, and draws.
  void OnRecruitStaff(int n);
  // Draws for free.
  void ShowRecruit(int n);
  void AdBackCell() { ShowRecruit(1); }
  // Claims the reward of the recruit level.
  void GetReward();
  void OnShowShopRecruitPanel();

 protected:
  void OnDisable() override;

 private:
  engine::Routine ShowRecruitPanel();
  // The reward pop-up and the introductions of what the draws have brought so far.
  void ShowResults();
  void RestStage();

  engine::Ref<engine::Slider> expBar, guaranteeBar;
  engine::Ref<engine::Label> expText, guaranteeText;
  engine::Ref<ItemGridCell> rewardCell;
  engine::Ref<engine::Node> rewardRedDot;
  // While the reward box is shut, its lock and what opens it.
  engine::Ref<engine::Node> rewardLock;
  engine::Ref<engine::Label> rewardLockText;
  engine::Ref<ItemGridCell4> singleCost, fiveCost;
  engine::Ref<ADButton> adButton;
  engine::Ref<engine::ClipPlayer> stage, flash;
  engine::Ref<StaffPreviewPanel> preview;
  float skeletonPlayTime = 3.3f;
  float whitePlayTime = 0.2f;
  bool canDraw_ = true;
  engine::List<RewardItemData> unshown_;  // drawn, and not yet in the reward pop-up
};
