/*
 * Builds the live tasks from config and save, counts progress reports on them, then completes,
 * pays and saves them. Each task is one shared object held by id in tasks, by category in
 * taskDataMap and by type in taskGroup, so a change made through one is seen through all. OnCreate
 * fills these before reports can count; AddTaskData then finds tasks by type and saves what
 * changed. A story task waits in Completed for its end story, while the others are claimed at
 * once.
 */
#include "game/progress/tasks/TaskManager.h"

#include <algorithm>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StoryRows.h"
#include "data/config/rows/TaskRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/SmallSections.h"
#include "engine/services/Random.h"
#include "engine/services/Strings.h"
#include "framework/core/events/MsgType.h"
#include "game/guide/GuideManager.h"
#include "game/merchant/TravellingMerchantShop.h"
#include "game/progress/challenges/BreakingTaskMgr.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/StoryTaskManager.h"
#include "game/roles/GuideRole.h"
#include "online/analytics/Analytics.h"
#include "ui/tasks/BreakingTaskPanel.h"

namespace {

constexpr TaskCategory kCategories[] = {TaskCategory::Normal, TaskCategory::Daily, TaskCategory::Story,
                                        TaskCategory::Breaking};
constexpr int kMerchantTask = 1000028;

int PlayerLevel() { return GameData::Instance().GetPlayerLevel(); }

template <class T>
int RandomIndex(const engine::List<T>& list) {
  return engine::Random::Range(0, list.Count());
}

}  // namespace

// --- Starting ---

void TaskManager::OnCreate() {
  for (const Row row : GameDataHelp::Instance().GetAllTaskConfig()) {
    taskCfgMap[row->id] = row;
    taskCfgGroupMap[static_cast<TaskCategory>(row->task_class)].push_back(row);
  }
  engine::List<TaskCategory> fresh;
  for (const TaskCategory category : kCategories) {
    if (!Restore(category)) fresh.push_back(category);
  }
  InitTaskGroup();
  // Saving sends an event, whose listeners must find every category in place.
  for (const TaskCategory category : fresh) SaveData(category);
}

bool TaskManager::Restore(TaskCategory category) {
  const auto saved = GameData::Instance().GetTaskDatas(category);
  const bool wasSaved = saved && !saved->empty();
  for (const TaskData& data : wasSaved ? *saved : engine::List<TaskData>()) {
    const Row row = taskCfgMap.Get(data.id);
    // A record whose task has left the config or moved to another category is dropped here;
    // AddTask needs the row.
    if (row && row->task_class == static_cast<int>(category)) AddTask(category, data);
  }
  if (category != TaskCategory::Daily) {
    // Saved tasks went in first and AddTask skips ids that are live, so only rows new to the save
    // start afresh: with 1 and 2 saved and 1, 2 and 3 in the config, just 3 is added, at the end
    // of the list.
    for (const Row row : taskCfgGroupMap.Get(category)) AddNewTask(category, row->id);
  } else if (!wasSaved) {
    DrawDailyTasks();
  }
  return wasSaved;
}

void TaskManager::AddTask(TaskCategory category, const TaskData& data) {
  if (tasks.Contains(data.id)) return;
  const auto task = engine::MakeShared<RuntimeTaskData>();
  task->ID = data.id;
  task->cfg = taskCfgMap.At(data.id);
  task->taskCategory = category;
  task->data = data;
  tasks[data.id] = task;
  taskDataMap[category].push_back(task);
}

void TaskManager::AddNewTask(TaskCategory category, int id) {
  AddTask(category,
          {.id = id, .taskState = taskCfgMap.At(id)->auto_ == 0 ? TaskState::Accepted : TaskState::NotAccepted});
}

void TaskManager::InitTaskGroup() {
  taskGroup.clear();
  for (const auto& [id, task] : tasks) taskGroup[task->GetTaskType()].push_back(task);
}

void TaskManager::FormatDailyTask() {
  DrawDailyTasks();
  // The index must follow the draw, or reports would still count on the tasks just dropped.
  InitTaskGroup();
  SaveData(TaskCategory::Daily);
}

void TaskManager::DrawDailyTasks() {
  // The old tasks must leave the id map too: AddTask skips a live id, so a task drawn twice
  // running would be missing from the new list.
  for (const LiveTask& task : std::exchange(taskDataMap[TaskCategory::Daily], {})) tasks.Remove(task->ID);
  engine::OrderedMap<int, engine::List<Row>> rowsByGroup;
  for (const Row row : taskCfgGroupMap.Get(TaskCategory::Daily)) {
    if (row->level <= PlayerLevel()) rowsByGroup[row->sub_id].push_back(row);
  }
  // Takes one task from each group, the groups in random order. Rows 11 and 12 in group 1 and row
  // 21 in group 2 give two tasks: 21 and either 11 or 12. A group with no row within the player's
  // level gets none.
  for (auto groups = rowsByGroup.Values(); !groups.empty();) {
    const int group = RandomIndex(groups);
    AddNewTask(TaskCategory::Daily, groups[group][RandomIndex(groups[group])]->id);
    groups.RemoveAt(group);
  }
}

// --- Looking up ---

void TaskManager::GetTaskListByCategory(TaskCategory category, Tasks& list, bool subFilter) const {
  list.clear();
  if (category == TaskCategory::Daily) {
    list = GetTaskList(category);
    list.Sort([](const LiveTask& a, const LiveTask& b) { return a->Sort() < b->Sort(); });
  } else if (category == TaskCategory::Normal) {
    list = GetTaskList(category).Where([](const LiveTask& task) { return task->cfg->level <= PlayerLevel(); });
  }
  if (!subFilter) return;
  // TryAdd keeps the first task under a sub_id, so the order of the list decides. If 31 is
  // complete and 32 and 33 are open in one group, 32 is kept; a group with no open task drops out.
  engine::OrderedMap<int, LiveTask> firstOpenOfGroup;
  for (const LiveTask& task : list) {
    if (!task->Complete()) firstOpenOfGroup.TryAdd(task->cfg->sub_id, task);
  }
  list = firstOpenOfGroup.Values();
  list.Sort([](const LiveTask& a, const LiveTask& b) { return a->cfg->sub_id < b->cfg->sub_id; });
}

int TaskManager::AnyTaskCanComplete(TaskCategory taskCategory, bool functionOpenCheck) const {
  // None is taken as Daily; any other category gives -1 without a look at its tasks.
  if (taskCategory != TaskCategory::None && taskCategory != TaskCategory::Daily) return -1;
  if (functionOpenCheck && !FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::DailyTask)) return -1;
  Tasks daily;
  GetTaskListByCategory(TaskCategory::Daily, daily);
  const LiveTask claimable = daily.Find([](const LiveTask& task) { return task->IsClaimable(); });
  return claimable ? claimable->ID : -1;
}

int TaskManager::GetStoryTaskList(int taskId) const {
  int toDo = 0;
  for (const LiveTask& task : GetTaskList(TaskCategory::Story)) {
    if (task->GetTaskState() <= TaskState::StoryPlayed) ++toDo;
    // An id that is not in the list never stops the loop, so every open story task is counted.
    if (task->ID == taskId) break;
  }
  return toDo;
}

// --- Progress ---

void TaskManager::AddTaskData(TaskType taskType, const std::string& param, int num) {
  const std::optional<int> reported = param.empty() ? 0 : engine::ParseInt(param);
  for (const LiveTask& task : taskGroup.Get(taskType)) {
    // Read before Count changes the progress, so that only the report that reaches the target is
    // noted. Where reports add up to a target of 3 and 2 are counted, a report of 1 makes the task
    // completable; a later one finds wasDone true.
    const bool wasDone = task->CanComplete();
    if (!task->Count(reported, num)) continue;
    if (!wasDone) NoteIfDoneAheadOfHer(task);
    Mark(task->taskCategory);
    OnCounted(task);
  }
  SavaData();
}

void TaskManager::NoteIfDoneAheadOfHer(const LiveTask& task) {
  if (task->taskCategory != TaskCategory::Story || !task->IsUntold() || !task->CanComplete()) return;
  // Once the task in hand is done, what follows it (its reward's level, her words' next step) came on her lead; but
  // while her words at its end still wait to be told, what the player does is their own. So is the task in hand
  // itself, done while she is still on her way to ask for it. Kept with the save, so that her words after a restart
  // are the same.
  const LiveTask& inHand = curStoryTaskData;
  if (!inHand) {
    // Between her words at the end of one task and her taking up the next: her own lead, if those words asked for it.
    if (HerLastWordsAskedForTheNext(task)) return;
  } else if (inHand != task) {
    // StoryTaskEnd clears the due mark as it starts the end story, so this holds only until her
    // closing words begin.
    const bool endWaits = inHand->GetTaskState() == TaskState::Completed && IsEndStoryDue();
    if (!endWaits && (inHand->GetTaskState() > TaskState::StoryPlayed || inHand->CanComplete())) return;
  }
  if (Core::GuideManager::Instance().isOpen()) return;
  GameData::Any()->SetInt(Core::Data::AnyDataDefine::DoneAheadOfHer + task->ID, 1);
}

bool TaskManager::WasDoneAheadOfHer(int taskId) const {
  return GameData::Any()->GetInt(Core::Data::AnyDataDefine::DoneAheadOfHer + taskId) != 0;
}

bool TaskManager::HerLastWordsAskedForTheNext(const LiveTask& task) const {
  LiveTask before;
  for (const LiveTask& story : GetTaskList(TaskCategory::Story)) {
    // Stopping at the task itself leaves in before the one ahead of it in saved order, or null
    // when the task is the first.
    if (story == task) break;
    before = story;
  }
  if (!before || before->GetTaskState() != TaskState::RewardClaimed) return false;
  Korvel::RowList<Korvel::StoryConfig> words;
  GameDataHelp::Instance().GetStoryConfigsBySubId(before->cfg->end_story, words);
  return std::ranges::any_of(words, [](const auto& page) { return StoryTaskManager::AsksForAStep(*page); });
}

void TaskManager::OnCounted(const LiveTask& task) {
  if (task->taskCategory == TaskCategory::Breaking) {
    game::event().Send(MsgType::BreakingTaskValChange);
    if (task->CanComplete() && BreakingTaskMgr::Instance().CurrentTask() == task) BreakingTaskPanel::Open();
  } else if (task->taskCategory == TaskCategory::Story && task->GetTaskState() == TaskState::StoryPlayed) {
    game::event().Send(MsgType::StoryTaskValChange);
    // GetTaskReward returns at once until the task is claimable, so it can follow each count. An
    // untold task does not get here: its progress is kept, and GetStoryReward completes it once
    // its start story is told.
    GetTaskReward(task);
  }
}

void TaskManager::CompleteTask(int id) {
  const LiveTask task = GetTaskData(id);
  if (task && task->CanComplete()) SetTaskComplete(task);
}

void TaskManager::SetTaskComplete(LiveTask task) {
  task->CompleteTask();
  Mark(task->taskCategory);
  // A story task stays Completed until OnGetStoryTaskReward pays and finishes it. Saved in that
  // state, it is picked up again by CheckStoryTaskGet after a restart.
  if (task->taskCategory != TaskCategory::Story) Finish(*task);
  SavaData();
}

void TaskManager::Finish(RuntimeTaskData& task) {
  // The state changes first, so that the feature check and the listeners find the task claimed.
  task.SetTaskState(TaskState::RewardClaimed);
  FunctionMgr::Instance().CheckFunctionOpen();
  game::event().Send(MsgType::TaskFinish, task.ID);
  game::event().Send(MsgType::RestBtnState);
}

void TaskManager::GetTaskReward(LiveTask task) {
  // A screen may still hold a task that is paid, or one of yesterday's.
  if (!task->IsClaimable() || task != GetTaskData(task->ID)) return;
  // Completing comes before paying, so that a second call for the same task stops at the check
  // above.
  CompleteTask(task->ID);
  if (task->taskCategory == TaskCategory::Story) {
    MarkEndStoryDue();
    SaveData(TaskCategory::Story);
    if (const auto guide = StoryTaskManager::Instance().guideRole) guide->PlayHappy();
  } else if (!task->cfg->reward.empty()) {
    PropsManager::Instance().ShowGetEverythingPanel(task->cfg->reward);
  }
  Analytics::game_task(task->ID);
}

void TaskManager::CheckTaskAddEvent() {
  const LiveTask task = GetTaskData(kMerchantTask);
  if (!task || (task->GetTaskState() != TaskState::Accepted && task->GetTaskState() != TaskState::StoryPlayed)) return;
  TravellingMerchantShop::Instance().AddEvent();
}

// --- Saving ---

void TaskManager::SaveData(TaskCategory category) {
  // Writes the whole category in list order, which Restore brings back and the story lookups
  // depend on. An empty list counts as nothing saved at the next start.
  const auto records = engine::MakeShared<engine::List<TaskData>>();
  for (const LiveTask& task : taskDataMap[category]) records->push_back(task->data);
  GameData::Instance().SetTaskDatas(category, records);
}

void TaskManager::SavaData() {
  for (const TaskCategory category : kCategories) {
    // The bits stay set, so a category that changed once is written at each later call as well.
    if (modify & BitOf(category)) SaveData(category);
  }
}
