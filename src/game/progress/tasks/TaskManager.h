#pragma once

#include <string_view>

#include "framework/core/singletons/Singleton.h"
#include "game/progress/tasks/RuntimeTaskData.h"

class FacilityInstance;
struct InteractiveMsg;

// The live tasks of all categories. It counts reports against them, completes, pays and saves them, keeps track of the
// story task in hand, and takes the player to where a task can be done.
class TaskManager : public Korvel::Singleton<TaskManager> {
 public:
  using LiveTask = engine::Shared<RuntimeTaskData>;
  using Tasks = engine::List<LiveTask>;
  using Pairs = engine::List<int>;  // item id, amount, ...

  // --- Looking up ---

  LiveTask GetTaskData(int taskId) const { return tasks.Get(taskId); }
  // In saved order.
  Tasks GetTaskList(TaskCategory category) const { return taskDataMap.Get(category); }
  // Refills `list` with the daily or normal tasks that the player sees; with `subFilter`, one open task per group.
  void GetTaskListByCategory(TaskCategory category, Tasks& list, bool subFilter = false) const;
  // The id of the first daily task that can be claimed, or -1.
  int AnyTaskCanComplete(TaskCategory taskCategory = TaskCategory::None, bool functionOpenCheck = true) const;
  // How many story tasks are still to do, up to and including this one.
  int GetStoryTaskList(int taskId) const;

  // --- Progress ---

  // Counts one report. The game makes them with TaskUtil::Send.
  void AddTaskData(TaskType taskType, const std::string& param = {}, int num = 1);
  // The story task was done by the player's own hand before Rosa came to it: while she was busy with another task
  // that was still to do, and no lesson led them. A task done on her last words, in a lesson, or on the way to the
  // step she asked for was not. It is kept in the save, so that a restart between the step and her words about it
  // changes nothing.
  bool WasDoneAheadOfHer(int taskId) const;
  // The first completes a task that has reached its target, the second any task. Neither pays.
  void CompleteTask(int id);
  void SetTaskComplete(LiveTask task);
  // Completes and pays a claimable task. A story task is paid after its end story.
  void GetTaskReward(LiveTask task);
  // Draws the day's tasks anew.
  void FormatDailyTask();
  // Brings the travelling merchant while the task that introduces him is open.
  void CheckTaskAddEvent();

  void SaveData(TaskCategory category);
  // Saves every category that has changed in this run.
  void SavaData();
  void OnSaveBreakingTask() { SaveData(TaskCategory::Breaking); }

  // --- Going there (TaskGoto.cpp) ---

  // False when nothing happened.
  bool OnGoto(LiveTask task);
  // Whether the place that the task's go leads to is open; a go that leads to a locked feature says so when tapped.
  static bool CanGoto(const RuntimeTaskData& task);
  // Looks at the facility that the message names.
  void OnTabGo(const engine::Shared<InteractiveMsg>& message);
  // The slot of the world that the task asks the player to see to while it is still to do: where the furnishing to buy
  // goes, or the table or counter where a chore of its kind waits. Null for a task with no such place.
  static engine::Ref<FacilityInstance> WorldTargetOf(const RuntimeTaskData& task);
  // The name of the home screen's button that opens where the task is done while it is still to do, such as the
  // Menu's for a dish's star or the Store's for a table to buy; empty for a task done elsewhere.
  static std::string_view ButtonOf(const RuntimeTaskData& task);
  // A tap on the world at `screen` (screen pixels) that lands on the spot where the story task in hand has something
  // to buy, such as the spare chairs where its table will stand, where its bubble's arrow and trail lead: it opens the
  // store there, as the task's "go" does. False for a tap elsewhere.
  bool OnTapWorld(engine::Vec2 screen);

  // --- The story task in hand (TaskStory.cpp) ---

  // Picks one when there is none.
  void CheckStoryTaskGet();
  // Whether its start story is due.
  bool IsGetStoryTask() const;
  // Sends the guide character to it, if that is still to do.
  void GoGetStoryTask();
  // Plays its end story, if that is due.
  void StoryTaskEnd();
  // Its end story, when `storyId` is that, could not be told to its end (a screen covered it or took it away): it is
  // due again, and told once the home screen is back.
  void RetellStoryTaskEnd(int storyId);
  // A dialogue is over; `rewards` are those of the choices made in it.
  void GetStoryReward(int storyId, const Pairs& rewards = {});
  // Pays and finishes it, when `storyId` is its end story.
  void OnGetStoryTaskReward(int storyId);
  // Grants a task's rewards from where the guide character stands; `taskText` names the task on the card of a dish
  // among them.
  void OnAddReward(const Pairs& rewards, int taskText = 0);
  // Lets the first bubble that the task is about show its pointing finger.
  void CheckShowFingerHud(LiveTask task);
  void RestStoryTask() { curStoryTaskData = nullptr; }
  bool IsNoStoryTask() const;
  void InitStoryTaskEnd();
  // Where the end story of the task in hand stands.
  enum class EndStory {
    None,
    Due,  // it is done, and its end story is due
    // It was done before its start story was told: its end story goes on from those words at once, as one talk.
    FollowsStart,
  };

  // Its end story is due and waits for the lessons and the player's hand to leave room for it, as her words that come
  // by themselves do. The end of a task done before she asked for it waits for nothing: it goes on from her words
  // before it.
  bool EndStoryAwaitsCalm() const { return endStory == EndStory::Due && curStoryTaskData; }
  bool IsEndStoryDue() const { return endStory != EndStory::None; }
  // Its end story is due, unless it is due already: one that follows the start story keeps doing so.
  void MarkEndStoryDue() {
    if (endStory == EndStory::None) endStory = EndStory::Due;
  }

  LiveTask curStoryTaskData;
  bool isGoStoryPos = false;  // the guide character has yet to walk to it
  EndStory endStory = EndStory::None;

 protected:
  void OnCreate() override;

 private:
  using Row = engine::Ptr<const Korvel::TaskConfig>;

  // False when the save held nothing of the category.
  bool Restore(TaskCategory category);
  // These two leave a task that is already live alone.
  void AddTask(TaskCategory category, const TaskData& data);
  void AddNewTask(TaskCategory category, int id);
  void DrawDailyTasks();
  void InitTaskGroup();
  void OnCounted(const LiveTask& task);
  // Whether her words at the end of the story task before this one, told already, asked for the step it counts.
  bool HerLastWordsAskedForTheNext(const LiveTask& task) const;
  void NoteIfDoneAheadOfHer(const LiveTask& task);
  void Mark(TaskCategory category) { modify |= BitOf(category); }
  static int BitOf(TaskCategory category) { return 1 << static_cast<int>(category); }
  static void Finish(RuntimeTaskData& task);

  engine::OrderedMap<int, LiveTask> tasks;
  engine::OrderedMap<TaskType, Tasks> taskGroup;
  engine::OrderedMap<TaskCategory, Tasks> taskDataMap;
  engine::OrderedMap<int, Row> taskCfgMap;
  engine::OrderedMap<TaskCategory, engine::List<Row>> taskCfgGroupMap;
  int modify = 0;  // a bit for each category that has changed
};
