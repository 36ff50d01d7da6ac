#include "ui/tasks/TaskPanel.h"

#include <algorithm>
#include <vector>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/TaskRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/sections/SmallSections.h"
#include "engine/core/Time.h"
#include "engine/services/Format.h"
#include "engine/services/Strings.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/controls/TabController.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/GraphicEx.h"
#include "game/guide/GuideManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/features/FunctionOpenId.h"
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
      .Field("dailyTab", &Self::dailyTab)
      .Field("dailyLock", &Self::dailyLock);
}

void TaskPanel::OnEnable() { game::event().Add(this, MsgType::TaskChange, {this, &TaskPanel::OnTaskChange}); }

void TaskPanel::OnDisable() { game::event().RemoveAll(this); }

void TaskPanel::OnShow(const std::any&) {
  // Opened by the player's own hand, not on a lesson's lead: Rosa's lesson on the list need not ask for it to be
  // opened.
  if (!Core::GuideManager::Instance().isOpen()) {
    GameData::Any()->SetInt(Core::Data::AnyDataDefine::FeatureUsed + static_cast<int>(FunctionOpenId::Task), 1);
  }
  if (!std::exchange(wasShown_, true)) {
    // Only now are the lists ready for a selection.
    normalList->Init(0, {this, &TaskPanel::OnItemRender});
    dailyList->Init(0, {this, &TaskPanel::OnItemRender});
    tabs->onSelectedEvent.Add({this, &TaskPanel::OnTagSelected});
  }
  OnTagSelected();
}

void TaskPanel::OnTagSelected() {
  settleIn_ = 0;
  claimedRow_ = -1;
  if (!FillList(/*keepPlace=*/false)) return;
  // Whatever the order of the tab, the list opens at its top, or scrolled just enough to show the first task that
  // waits for its reward, with no task cut at the top.
  const auto ready = std::find_if(taskList.begin(), taskList.end(),
                                  [](const auto& task) { return !task->Complete() && task->CanComplete(); });
  engine::ListView& list = CategoryOf(*tabs) == TaskCategory::Normal ? *normalList : *dailyList;
  if (ready != taskList.end()) list.BringIntoView(static_cast<int>(ready - taskList.begin()));
}

void TaskPanel::OnTaskChange() {
  if (settleIn_ <= 0) {
    FillList(/*keepPlace=*/true);
    return;
  }
  // The rows keep their tasks while a claim settles; each shows how its task stands now, the claimed one as done.
  (CategoryOf(*tabs) == TaskCategory::Normal ? *normalList : *dailyList).Refresh();
  RefreshUI();
}

void TaskPanel::Update() {
  // The claim's reward card holds the list still; a guide's hand or any other window over the panel does not.
  if (settleIn_ <= 0 || Korvel::UIManager::Instance().FindUI("GetEverythingPanel")) return;
  settleIn_ -= engine::Time::DeltaTime();
  if (settleIn_ > 0) return;
  FillList(/*keepPlace=*/true);
  claimedRow_ = -1;
}

namespace {

// The goals to show where the list stands, from those shown (`shown`) and those there are now (`now`): while the panel
// stays open no row moves under the finger. Each row keeps its task; a claimed task keeps its row, marked done, so that
// the player sees each claim go through and a tap that follows it at the same spot finds nothing there to take it, not
// the go of the next task of its group, which would close the panel. That task, and any new to the list, come at its
// end. A row whose task went otherwise takes the next task of its group. The list closes up as it is filled anew, on a
// tab or when the panel opens.
TaskManager::Tasks KeptInPlace(const TaskManager::Tasks& shown, const TaskManager::Tasks& now) {
  TaskManager::Tasks kept;
  std::vector<bool> placed(now.Count(), false);
  const auto take = [&](const auto& fits) -> TaskManager::LiveTask {
    for (int i = 0; i < now.Count(); ++i) {
      if (placed[i] || !fits(*now[i])) continue;
      placed[i] = true;
      return now[i];
    }
    return nullptr;
  };
  for (const auto& task : shown) {
    if (auto same = take([&](const RuntimeTaskData& other) { return other.ID == task->ID; })) {
      kept.push_back(same);
    } else if (task->Complete()) {
      kept.push_back(task);
    } else if (auto next = take([&](const RuntimeTaskData& other) {
                 return other.cfg && task->cfg && other.cfg->sub_id == task->cfg->sub_id &&
                        !shown.Find([&](const auto& s) { return s->ID == other.ID; });
               })) {
      kept.push_back(next);
    }
  }
  for (int i = 0; i < now.Count(); ++i) {
    if (!placed[i]) kept.push_back(now[i]);
  }
  return kept;
}

}  // namespace

bool TaskPanel::FillList(bool keepPlace) {
  const TaskCategory category = CategoryOf(*tabs);
  TaskManager& tasks = TaskManager::Instance();
  const TaskManager::Tasks shown = taskList;
  // The day's tasks are claimed and stay in the day's list: one that has left it means a new day's tasks were drawn,
  // which come in their own order.
  const auto sameDay = [&] {
    return std::all_of(shown.begin(), shown.end(), [&](const auto& task) {
      return taskList.Find([&](const auto& now) { return now->ID == task->ID; }) != nullptr;
    });
  };
  const auto fill = [&](engine::ListView& list) {
    if (keepPlace && (category == TaskCategory::Normal || sameDay())) {
      // Both tabs alike: while the panel stays open a claimed task keeps its row, done, on the day's tab as on the
      // goals, so that the next claim the player aims at is where they saw it. The day's sort, those to claim first,
      // comes back at the next fill of the tab.
      taskList = KeptInPlace(shown, taskList);
      return list.SetCount(taskList.Count(), /*resetPosition=*/false);
    }
    UtilTool::RefreshListView(list, taskList.Count());
  };
  if (category == TaskCategory::Normal) {
    tasks.GetTaskListByCategory(TaskCategory::Normal, taskList, /*subFilter=*/true);
    fill(*normalList);
  } else if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::DailyTask, /*isShowTips=*/true)) {
    // A tap on the locked tab says what opens it, and the goals stay in view.
    tabs->Selected(0);
    return false;
  } else {
    tasks.GetTaskListByCategory(category, taskList);
    fill(*dailyList);
    weekView->RefreshUI();
  }
  RefreshUI();
  return true;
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
  // While the day's tasks are locked their tab is greyed, and its pill names the level that opens them. The pill goes
  // whole once they open: its label alone would leave its colour behind as a dot beside the tab's badge.
  const bool dailyOpen = FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::DailyTask);
  if (dailyTab) GraphicEx::SetGrayTree(*dailyTab, !dailyOpen);
  if (dailyLock) {
    constexpr int kLevelText = 9042;
    const std::optional<int> level = DailyLockLevel();
    const engine::Ref<engine::Node> pill = dailyLock->GetNode().Parent();
    (pill ? *pill : dailyLock->GetNode()).SetActive(level.has_value());
    if (level) dailyLock->SetText(engine::Format(Korvel::LocalizationManager::GetString(kLevelText), *level));
  }
  normalMark->SetActive(IsClaimable(TaskCategory::Normal));
  dailyMark->SetActive(IsClaimable(TaskCategory::Daily));
}

void TaskPanel::OnItemRender(const engine::ListCell& entry) {
  if (entry.index >= taskList.Count()) return;
  entry.Get<TaskCell>()->UpdateData(taskList[entry.index], {this, &TaskPanel::OnComplete}, {this, &TaskPanel::OnGoto},
                                    /*refilled=*/entry.index == claimedRow_);
}

void TaskPanel::OnComplete(TaskManager::LiveTask task) {
  if (!task->CanComplete()) return;
  // The claim saves the tasks; the list fills again where it stands once the claim has settled, and a task that then
  // takes the claimed one's row, under the finger, as the day's sorted tasks do, waits a moment before it takes a tap.
  claimedRow_ = taskList.IndexOf(task);
  settleIn_ = kClaimSettleSeconds;
  TaskManager::Instance().GetTaskReward(task);
  OnTaskChange();
}

void TaskPanel::OnGoto(TaskManager::LiveTask task) {
  if (TaskManager::Instance().OnGoto(task)) Hide();
}
