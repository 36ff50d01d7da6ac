#pragma once

#include "framework/ui/display/ListItemCell.h"
#include "game/managers/commissions/CommissionMgr.h"

class PropItemUI;
namespace Korvel {
class StarLevelSlider;
}

// One commission of the list: its stars and reward, and by its state the duration and the way to send staff, the
// time left with the way to finish at once for diamonds, or the reward to collect.
class CommissionCell : public ListItemCell {
 public:
  static void Describe(engine::Type<CommissionCell>& type);

  void SetData(CommissionMgr::Commission commission);
  void RefreshUI();
  void OnUpdate();

  void GetTask();
  void GetTaskReward();
  void OnFastGetReward();
  // Diamonds that finish a commission with so many seconds left.
  static int FastPrice(float remaining);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowRemaining();

  engine::Ref<engine::Label> nameText, durationText, timeText;
  engine::Ref<Korvel::StarLevelSlider> stars;
  engine::Ref<PropItemUI> rewardCell, fastPriceCell;
  engine::Ref<engine::Slider> timeBar;
  engine::Ref<engine::Node> offerGroup, runningGroup, completedGroup;

  CommissionMgr::Commission commission_;
  float remaining_ = 0;
  int fastPrice_ = 0;
};
