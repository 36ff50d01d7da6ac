/*
 * Draws one commission and moves it through its states. SetData stores it and RefreshUI shows the
 * group that fits its state; while it is dispatched, OnUpdate counts the time down and marks it
 * completed at zero. The three actions each check the state first, so a late press does nothing.
 * Sending staff is left to the detail panel, whose GetCommissionTask event brings the cell back to
 * RefreshUI.
 */
#include "ui/commission/CommissionCell.h"

#include "data/config/rows/CommissionRows.h"
#include "data/localization/LocalizationId.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/core/Time.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeTool.h"
#include "game/progress/items/PropsManager.h"
#include "ui/commission/CommissionDetailPanel.h"
#include "ui/commission/CommissionTexts.h"
#include "ui/widgets/PropItemUI.h"

using namespace CommissionTexts;

void CommissionCell::Describe(engine::Type<CommissionCell>& type) {
  using Self = CommissionCell;
  type.Required("nameText", &Self::nameText)
      .Required("durationText", &Self::durationText)
      .Required("timeText", &Self::timeText)
      .Required("stars", &Self::stars)
      .Required("rewardCell", &Self::rewardCell)
      .Required("fastPriceCell", &Self::fastPriceCell)
      .Required("timeBar", &Self::timeBar)
      .Required("offerGroup", &Self::offerGroup)
      .Required("runningGroup", &Self::runningGroup)
      .Required("completedGroup", &Self::completedGroup)
      .Action("GetTask", &Self::GetTask)
      .Action("GetTaskReward", &Self::GetTaskReward)
      .Action("OnFastGetReward", &Self::OnFastGetReward);
}

void CommissionCell::OnEnable() {
  game::update().Add(this);
  game::event().Add(this, MsgType::GetCommissionTask, {this, &CommissionCell::RefreshUI});
}

void CommissionCell::OnDisable() {
  game::update().Remove(this);
  game::event().RemoveAll(this);
}

void CommissionCell::SetData(CommissionMgr::Commission commission) {
  commission_ = std::move(commission);
  GetNode().SetName("commission" + std::to_string(commission_->cfgId));
  RefreshUI();
}

int CommissionCell::FastPrice(float remaining) {
  // The price is never below 1 for a time that is not negative. If FastCompleteCost were 60, then
  // 120 seconds left would cost 120 / 60 + 1 = 3 diamonds, and 0 seconds would still cost 1.
  return engine::ToInt(remaining / CommissionGlobal::Instance().FastCompleteCost()) + 1;
}

void CommissionCell::RefreshUI() {
  // The event can arrive before SetData has given the cell a commission.
  if (!commission_) return;
  const Korvel::ContractsConfig& row = *CommissionMgr::Cfg(*commission_);
  nameText->SetText(Text(row.name));
  // The reward is a flat list of item and amount, and only its first pair is shown.
  if (row.reward.Count() >= 2) rewardCell->Show(row.reward[0], row.reward[1]);
  stars->SetMax(kMaxStars);
  // The slider takes a fraction of the maximum: were kMaxStars 5, a quality of 3 would give 0.6.
  // The cast keeps this from being an integer division.
  stars->SetValue(static_cast<float>(row.quality) / kMaxStars);
  // Despite its name, EndTime is used as the seconds left, not as a moment: OnUpdate subtracts
  // frame times from it. Each refresh reads it anew, which also corrects what the frame count has
  // drifted.
  remaining_ = static_cast<float>(CommissionMgr::EndTime(*commission_));
  const CommissionState state = commission_->taskState;
  // A claimed commission has no group of its own, so the groups stay as they were.
  if (state == CommissionState::RewardClaimed) return;
  offerGroup->SetActive(state == CommissionState::NotDispatched);
  runningGroup->SetActive(state == CommissionState::Dispatched);
  completedGroup->SetActive(state == CommissionState::Completed);
  if (state == CommissionState::NotDispatched) {
    const std::string time = TimeTool::FormatTimeStr(CommissionMgr::TaskTime(*commission_));
    durationText->SetText(engine::Format(Text(static_cast<int>(LocalizationId::TaskDuration)), time));
  } else if (state == CommissionState::Dispatched) {
    // A task time of 0 would give the bar an empty range, so its maximum is at least 1.
    timeBar->SetMaxValue(static_cast<float>(std::max(1, CommissionMgr::TaskTime(*commission_))));
    ShowRemaining();
  }
}

void CommissionCell::ShowRemaining() {
  timeBar->SetValue(std::max(remaining_, 0.0f));
  // With a negative time the bar shows zero, and the texts and the price keep their last values.
  if (remaining_ < 0) return;
  timeText->SetText(TimeTool::FormatTimeStr(engine::ToInt(remaining_)));
  fastPrice_ = FastPrice(remaining_);
  fastPriceCell->Show(PropsManager::ItemId::Diamond, fastPrice_);
}

void CommissionCell::OnUpdate() {
  if (!commission_ || commission_->taskState != CommissionState::Dispatched) return;
  remaining_ -= engine::Time::DeltaTime();
  if (remaining_ <= 0) {
    remaining_ = 0;
    // The state must change before RefreshUI, which picks the group by it. It also makes the guard
    // above stop the next update, so the event is sent once.
    commission_->taskState = CommissionState::Completed;
    GameData::SetDirty();
    RefreshUI();
    game::event().Send(MsgType::GetCommissionTaskReward);
    return;
  }
  ShowRemaining();
}

void CommissionCell::GetTask() {
  if (!commission_ || commission_->taskState != CommissionState::NotDispatched) return;
  Korvel::UIManager::Instance().Show<CommissionDetailPanel>({.param = commission_});
}

void CommissionCell::GetTaskReward() {
  if (!commission_ || commission_->taskState != CommissionState::Completed) return;
  CommissionMgr::Instance().GetTaskReward(commission_);
}

void CommissionCell::OnFastGetReward() {
  if (!commission_ || commission_->taskState != CommissionState::Dispatched) return;
  PropsManager& items = PropsManager::Instance();
  // The price is worked out from the present time, not taken from the cell, so it can be lower
  // than the one last drawn.
  const int price = FastPrice(std::max(remaining_, 0.0f));
  if (!items.CheckRewardNum(PropsManager::ItemId::Diamond, price, /*isShowTips=*/true)) return;
  items.AddProps(PropsManager::ItemId::Diamond, -price);
  // Completed is the state in which GetTaskReward above also hands the commission over, so both
  // ways reach the manager alike.
  commission_->taskState = CommissionState::Completed;
  CommissionMgr::Instance().GetTaskReward(commission_);
}
