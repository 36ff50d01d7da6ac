#include "ui/tasks/TaskPanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/TaskRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/services/Format.h"
#include "engine/services/Strings.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/controls/TabController.h"
#include "framework/util/UtilTool.h"
#include "game/progress/features/FunctionMgr.h"
#include "ui/tasks/TaskCell.h"
#include "ui/tasks/TaskWeekView.h"

namespace {

TaskCategory CategoryOf(const TabController& tabs) {
  return static_cast<TaskCategory>(engine::ParseInt(tabs.SelectedItemTag()).value_or(1));
}

// A task of the category waits to be claimed, and the tasks are open.
bool IsClaimable(TaskCategory category) {
  return FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Task) &&
         TaskManager::Instance().AnyTaskCanComplete(category) > 0;
}

}  // namespace

void TaskPanel::Describe(engine::Type<TaskPanel>& type) {
  using Self = TaskPanel;
  type.Base<BaseUI>()
      .Required("tabs", &Self::tabs)
      .Required("normalList", &Self::normalList)
      .Required("dailyList", &Self::dailyList)
      .Required("weekView", &Self::weekView)
      .Required("normalMark", &Self::normalMark)
      .Required("dailyMark", &Self::dailyMark)
      .Field("dailyLock", &Self::dailyLock);
}

void TaskPanel::OnEnable() { game::event().Add(this, MsgType::TaskChange, {this, &TaskPanel::OnTagSelected}); }

void TaskPanel::OnDisable() { game::event().RemoveAll(this); }

void TaskPanel::OnShow(const std::any&) {
  if (!std::exchange(wasShown_, true)) {
    // Only now are the lists ready for a selection.
    normalList->Init(0, {this, &TaskPanel::OnItemRender});
    dailyList->Init(0, {this, &TaskPanel::OnItemRender});
    tabs->onSelectedEvent.Add({this, &TaskPanel::OnTagSelected});
  }
  OnTagSelected();
}

void TaskPanel::OnTagSelected() {
  const TaskCategory category = CategoryOf(*tabs);
  TaskManager& tasks = TaskManager::Instance();
  if (category == TaskCategory::Normal) {
    tasks.GetTaskListByCategory(TaskCategory::Normal, taskList, /*subFilter=*/true);
    UtilTool::RefreshListView(*normalList, taskList.Count());
  } else if (!FunctionMgr::Instance().GetFunctionOpenState(
                 FunctionOpenId::DailyTask, /*isShowTips=*/!dailyLock || !dailyLock->GetNode().IsActiveSelf())) {
    return tabs->Selected(0);
  } else {
    tasks.GetTaskListByCategory(category, taskList);
    UtilTool::RefreshListView(*dailyList, taskList.Count());
    weekView->RefreshUI();
  }
  RefreshUI();
}

namespace {

// The level that opens the day's tasks, when a level is what opens them and they are not open yet.
std::optional<int> DailyLockLevel() {
  if (FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::DailyTask)) return {};
  constexpr int kLevelKind = 1;
  for (const auto& row : GameDataHelp::Instance().GetAllFunctionConfig()) {
    if (row->function == static_cast<int>(FunctionOpenId::DailyTask) && row->type == kLevelKind) return row->param;
  }
  return {};
}

}  // namespace

void TaskPanel::RefreshUI() {
  if (dailyLock) {
    constexpr int kLevelText = 9042;
    const std::optional<int> level = DailyLockLevel();
    dailyLock->GetNode().SetActive(level.has_value());
    if (level) dailyLock->SetText(engine::Format(Korvel::LocalizationManager::GetString(kLevelText), *level));
  }
  normalMark->SetActive(IsClaimable(TaskCategory::Normal));
  dailyMark->SetActive(IsClaimable(TaskCategory::Daily));
}

void TaskPanel::OnItemRender(const engine::ListCell& entry) {
  if (entry.index >= taskList.Count()) return;
  entry.Get<TaskCell>()->UpdateData(taskList[entry.index], {this, &TaskPanel::OnComplete}, {this, &TaskPanel::OnGoto},
                                    /*refilled=*/claiming_);
}

void TaskPanel::OnComplete(TaskManager::LiveTask task) {
  if (!task->CanComplete()) return;
  // The claim saves the tasks, and the list fills again at once.
  claiming_ = true;
  TaskManager::Instance().GetTaskReward(task);
  claiming_ = false;
}

void TaskPanel::OnGoto(TaskManager::LiveTask task) {
  if (TaskManager::Instance().OnGoto(task)) Hide();
}
