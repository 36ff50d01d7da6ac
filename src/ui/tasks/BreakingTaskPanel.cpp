/*
 * Runs a timed task's panel and the home screen button that leads to it. Both read the task from
 * BreakingTaskMgr; the panel keeps only its own countdown, taken from the manager when it shows,
 * and a flag that the time has been settled. The button hands over an expired task by opening the
 * panel, whose first check settles it. A reward is claimed through OnGetReward, or through the
 * manager's time-end call once the clock runs out.
 */
#include "ui/tasks/BreakingTaskPanel.h"

#include "data/config/rows/TaskRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeTool.h"
#include "game/progress/challenges/BreakingTaskMgr.h"
#include "game/progress/features/FunctionMgr.h"
#include "ui/widgets/CheckList.h"

namespace {

BreakingTaskMgr& Breaking() { return BreakingTaskMgr::Instance(); }

}  // namespace

void BreakingTaskPanel::Describe(engine::Type<BreakingTaskPanel>& type) {
  using Self = BreakingTaskPanel;
  type.Base<BaseUI>()
      .Required("infoText", &Self::infoText)
      .Required("progressText", &Self::progressText)
      .Required("timeText", &Self::timeText)
      .Required("slider", &Self::slider)
      .Required("rewards", &Self::rewards)
      .Required("claimMark", &Self::claimMark)
      .Required("notDoneMark", &Self::notDoneMark)
      .Required("noTimeMark", &Self::noTimeMark)
      .Action("OnGetReward", &Self::OnGetReward);
}

void BreakingTaskPanel::Open() {
  // Tasks are also counted where no screen is up, as when the game is not showing yet.
  if (Korvel::UIManager::Find()) Korvel::UIManager::Instance().Show<BreakingTaskPanel>();
}

void BreakingTaskPanel::OnEnable() {
  game::event().Add(this, MsgType::BreakingTaskValChange, {this, &BreakingTaskPanel::RefreshUI});
}

void BreakingTaskPanel::OnDisable() { game::event().RemoveAll(this); }

void BreakingTaskPanel::OnShow(const std::any&) {
  game::update().Add(this);
  endTime = static_cast<float>(Breaking().EndTime());
  isEnd = false;
  RefreshUI();
  // An expired task arrives here with its end time already below zero, and is then settled within
  // this call, before the first countdown step. The flag has to be cleared first, or a panel shown
  // a second time would never settle.
  CheckEnd();
}

void BreakingTaskPanel::OnHide() { game::update().Remove(this); }

void BreakingTaskPanel::RefreshUI() {
  const TaskManager::LiveTask task = Breaking().CurrentTask();
  noTimeMark->SetActive(!task);
  claimMark->SetActive(task && task->CanComplete());
  notDoneMark->SetActive(task && !task->CanComplete());
  // With no task only the marks and the clock change; the slider, texts and rewards keep what they
  // last showed.
  if (!task) {
    timeText->SetText(TimeTool::FormatTimeStr(0));
    return;
  }
  const Korvel::TaskConfig& row = *task->cfg;
  // A target of 0 still gives a range of 1, so the slider's span is never empty.
  slider->SetMaxValue(static_cast<float>(std::max(row.num, 1)));
  slider->SetValue(static_cast<float>(task->TaskCount()));
  progressText->SetText(task->ProgressText());
  infoText->SetTextId(row.info);
  rewards->Show2(row.reward);
}

void BreakingTaskPanel::OnUpdate() {
  if (isEnd) return;
  endTime -= engine::Time::DeltaTime();
  // Cut to whole seconds: 2.7 left reads as 2, and the last fraction reads as 0 while the task is
  // still open.
  timeText->SetText(TimeTool::FormatTimeStr(std::max(static_cast<int>(endTime), 0)));
  CheckEnd();
}

void BreakingTaskPanel::CheckEnd() {
  if (endTime > 0 || isEnd) return;
  isEnd = true;
  const TaskManager::LiveTask task = Breaking().CurrentTask();
  // Read before the time-end call, since the manager may hold another task, or none, after it. A
  // reached task closes the panel; otherwise it stays up and redraws from what the manager then
  // holds.
  const bool reached = task && task->CanComplete();
  Breaking().BreakingTaskTimeEnd();
  if (reached) return Hide();
  RefreshUI();
}

void BreakingTaskPanel::OnGetReward() {
  const TaskManager::LiveTask task = Breaking().CurrentTask();
  if (!task || !task->CanComplete()) return;
  Breaking().GetBreakingTaskReward();
  Hide();
}

// --- The home screen's button ---

void BreakingTaskButton::Describe(engine::Type<BreakingTaskButton>& type) {
  type.Base<engine::Component>()
      .Required("timeText", &BreakingTaskButton::timeText)
      .Action("OnOpenBreakingTaskPanel", &BreakingTaskButton::OnOpenBreakingTaskPanel);
}

void BreakingTaskButton::OnEnable() { game::update().Add(this); }

void BreakingTaskButton::OnDisable() { game::update().Remove(this); }

void BreakingTaskButton::OnShow() {
  // OnUpdate can turn the node off, and this is the way back on, while there is an offer. A node
  // that is already on is left to OnUpdate.
  if (!GetNode().IsActiveSelf()) GetNode().SetActive(Breaking().IsOffer());
}

void BreakingTaskButton::OnUpdate() {
  BreakingTaskMgr& breaking = Breaking();
  if (!breaking.IsOffer()) return GetNode().SetActive(false);
  if (!breaking.CurrentTask()) return timeText->SetText({});
  // Zero still counts as time left: 0 is shown as a clock, and -1 opens the panel.
  const int left = breaking.EndTime();
  if (left >= 0) return timeText->SetText(TimeTool::FormatTimeStr(left));
  // The time is up: the panel settles the task, claimed or lost.
  timeText->SetText(TimeTool::FormatTimeStr(0));
  GetNode().SetActive(false);
  BreakingTaskPanel::Open();
}

void BreakingTaskButton::OnOpenBreakingTaskPanel() {
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::BreakingTask, /*isShowTips=*/true)) return;
  BreakingTaskMgr& breaking = Breaking();
  if (!breaking.IsOffer()) return;
  if (!breaking.CurrentTask()) breaking.GetBreakingTask();
  // Asked again because the draw just above may have left no task, and then nothing opens.
  if (breaking.CurrentTask()) BreakingTaskPanel::Open();
}
