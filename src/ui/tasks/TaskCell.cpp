/*
 * Shows one task in a list row and passes taps on to the callbacks it was given; it claims nothing
 * and goes nowhere itself. UpdateData stores the task and draws it through RefreshUI, while Update
 * runs down the short hold that keeps the buttons from taking a tap after a claim has refilled the
 * row.
 */
#include "ui/tasks/TaskCell.h"

#include "data/config/rows/TaskRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/util/widgets/GraphicEx.h"
#include "ui/widgets/CheckList.h"

void TaskCell::Describe(engine::Type<TaskCell>& type) {
  type.Required("slider", &TaskCell::slider)
      .Required("progressText", &TaskCell::progressText)
      .Required("infoText", &TaskCell::infoText)
      .Required("pointsText", &TaskCell::pointsText)
      .Required("rewards", &TaskCell::rewards)
      .Required("pointsMark", &TaskCell::pointsMark)
      .Required("goBtn", &TaskCell::goBtn)
      .Required("claimBtn", &TaskCell::claimBtn)
      .Required("finishedMark", &TaskCell::finishedMark)
      .Field("readyMark", &TaskCell::readyMark)
      .Field("doneTick", &TaskCell::doneTick)
      .Action("OnClaim", &TaskCell::OnClaim)
      .Action("OnGo", &TaskCell::OnGo);
}

void TaskCell::UpdateData(TaskManager::LiveTask task, Action onComplete, Action onGoto, bool refilled) {
  // The old task must be compared before it is replaced below. A first fill, or the same task
  // again, starts no hold, and a hold already running is not cut short.
  if (refilled && task_ && task_->ID != task->ID) goHeldFor_ = kGoSettleSeconds;
  task_ = std::move(task);
  onComplete_ = std::move(onComplete);
  onGoto_ = std::move(onGoto);
  GetNode().SetName(std::to_string(task_->ID));
  RefreshUI();
}

void TaskCell::RefreshUI() {
  // Needs a task with its config row, so UpdateData has to come first.
  const Korvel::TaskConfig& row = *task_->cfg;
  infoText->SetText(Korvel::LocalizationManager::GetString(row.info));
  // A count of 3 towards 4 gives 0.75. A target of zero or less shows a full bar instead of
  // dividing by it.
  slider->SetValue(row.num > 0 ? static_cast<float>(task_->TaskCount()) / static_cast<float>(row.num) : 1.0f);
  progressText->SetText(task_->ProgressText());
  rewards->Show2(row.reward);
  pointsMark->SetActive(row.active > 0);
  pointsText->SetText(std::to_string(row.active));
  // Exactly one of the three shows: the finished mark once complete, claim when it can be
  // completed but is not yet, go otherwise.
  const bool isReady = !task_->Complete() && task_->CanComplete();
  finishedMark->SetActive(task_->Complete());
  claimBtn->SetActive(isReady);
  if (readyMark) readyMark->SetActive(isReady);
  if (doneTick) doneTick->SetActive(task_->CanComplete() || task_->Complete());
  goBtn->SetActive(!task_->Complete() && !task_->CanComplete());
  // A go into a feature that is still locked looks so, and its tap says what opens it.
  GraphicEx::SetGrayTree(*goBtn, !TaskManager::CanGoto(*task_));
  ShowGoHeld();
}

void TaskCell::Update() {
  if (goHeldFor_ <= 0) return;
  const auto panel = GetComponentInParent<Korvel::BaseUI>();
  // The hold stands still while the panel lacks focus; a cell outside a panel counts on
  // regardless.
  if (panel && !panel->isFocus) return;
  goHeldFor_ -= engine::Time::DeltaTime();
  if (goHeldFor_ <= 0) ShowGoHeld();
}

void TaskCell::ShowGoHeld() {
  // The moment only keeps a tap meant for the row before from landing on it: neither go nor claim is disabled, and
  // neither looks it.
  for (const auto& node : {goBtn, claimBtn}) {
    const auto button = node->GetComponent<engine::Button>();
    if (!button) continue;
    button->greysWhenDisabled = false;
    button->SetInteractable(goHeldFor_ <= 0);
  }
}

void TaskCell::OnClaim() {
  if (task_ && onComplete_) onComplete_(task_);
}

void TaskCell::OnGo() {
  if (task_ && onGoto_) onGoto_(task_);
}
