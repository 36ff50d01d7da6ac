/*
 * Feeds small task tables to the task manager, reports play through TaskUtil::Send, and checks the
 * counts, states, rewards and lists that result. A row's type number decides which reports reach
 * it. The story tests reuse the same helpers but move their tasks on by opening stories. Destroy
 * plays the part of a restart, after which progress has to come from the save.
 */
#include "ProgressTest.h"
#include "game/progress/tasks/StoryTaskManager.h"
#include "game/progress/tasks/TaskUtil.h"

namespace {

class TasksTest : public ProgressTest {
 protected:
  static engine::List<int> Ids(const TaskManager::Tasks& tasks) {
    engine::List<int> ids;
    for (const auto& task : tasks) ids.push_back(task->ID);
    return ids;
  }
  static engine::List<int> Listed(TaskCategory category, bool subFilter = false) {
    TaskManager::Tasks list;
    Tasks().GetTaskListByCategory(category, list, subFilter);
    return Ids(list);
  }
  static TaskState StateOf(int id) { return Tasks().GetTaskData(id)->GetTaskState(); }
};

TEST_F(TasksTest, EachTypeCountsInItsOwnWay) {
  ProvideTable<Korvel::TaskConfig>(
      "id,task_class,type,param,num,auto\n"
      "1,1,9,,1000,\n2,1,34,,1000,\n3,1,3,5,9,\n4,1,7,5,9,\n5,1,5,8,9,\n6,1,11,1,3,\n7,1,4,,9,1\n8,1,27,,9,\n9,1,1,x,"
      "9,");
  // Steps run in order, so a count builds on the task's step before. Gold adds up and stops at the
  // target: 300 plus INT32_MAX gives 1000. A score is not added to the old count and may pass the
  // target, as 1500 does. Staff counts are replaced, so 3 can fall to 2. A level past the row's 5
  // counts, while a facility must match it exactly, and "five" is ignored.
  const struct {
    int task;
    Report report;
    int count;
  } steps[] = {
      {1, {TaskType::GetGold, "", 300}, 300},          {1, {TaskType::GetGold, "", INT32_MAX}, 1000},
      {2, {TaskType::StoreScore, "", 400}, 400},       {2, {TaskType::StoreScore, "", 1500}, 1500},
      {3, {TaskType::UpToLevel, "4", 1}, 0},           {3, {TaskType::UpToLevel, "7", 1}, 1},
      {4, {TaskType::UnlockFacility, "7", 1}, 0},      {4, {TaskType::UnlockFacility, "five", 1}, 0},
      {4, {TaskType::UnlockFacility, "5", 1}, 1},      {5, {TaskType::UnlockFoodByCategory, "8", 1}, 9},
      {6, {TaskType::StaffWorkCountByJob, "1", 5}, 3}, {6, {TaskType::StaffWorkCountByJob, "1", 2}, 2},
      {7, {TaskType::ServeTable, "", 1}, 0},           {8, {TaskType::GetTheItem, "soup", 1}, 1},
      {9, {TaskType::UnlockRegion, "x", 1}, 0},
  };
  for (const auto& [task, report, count] : steps) {
    TaskUtil::Send(report.type, report.param, report.value);
    EXPECT_EQ(Tasks().GetTaskData(task)->TaskCount(), count) << "task " << task << " after " << report.value;
  }
}

TEST_F(TasksTest, ATaskPaysOnceAndOnlyWhenItIsDone) {
  ProvideTable<Korvel::TaskConfig>(
      "id,sub_id,task_class,type,num,reward,active\n1,2,1,4,1,1|50,7\n2,2,1,4,5,,\n3,1,1,4,5,,");
  const auto task = Tasks().GetTaskData(1);
  Tasks().GetTaskReward(task);
  EXPECT_EQ(Save().GetGold(), 0);
  // With the sub filter each sub_id shows one task: group 1 gives 3, and group 2 gives 1 until its
  // reward is claimed, then 2.
  EXPECT_THAT(Listed(TaskCategory::Normal, true), ElementsAre(3, 1));

  TaskUtil::Send(TaskType::ServeTable);
  Tasks().GetTaskReward(task);
  Tasks().GetTaskReward(task);
  EXPECT_EQ(Save().GetGold(), 50);
  EXPECT_EQ(Save().GetWeekTaskPoint(), 7);
  EXPECT_EQ(StateOf(1), TaskState::RewardClaimed);
  EXPECT_THAT(Listed(TaskCategory::Normal, true), ElementsAre(3, 2));
}

TEST_F(TasksTest, TheSaveIsMergedWithAnUpdatedTable) {
  ProvideTable<Korvel::TaskConfig>("id,sub_id,task_class,type,num\n1,,1,4,9\n2,,1,4,9\n3,1,2,4,9\n4,2,2,4,9");
  const auto saved = [](engine::List<TaskData> records) { return engine::MakeShared<engine::List<TaskData>>(records); };
  // Record 99 has no row and 4 is now a daily task, so both drop out of the normal list; row 1,
  // which the save lacks, joins after the saved 2.
  Save().SetTaskDatas(TaskCategory::Normal, saved({{2, 5, 0, TaskState::Accepted}, {99}, {4}}));
  Save().SetTaskDatas(TaskCategory::Daily, saved({{3, 1, 0, TaskState::Accepted}}));
  EXPECT_THAT(Ids(Tasks().GetTaskList(TaskCategory::Normal)), ElementsAre(2, 1));
  EXPECT_THAT(Ids(Tasks().GetTaskList(TaskCategory::Daily)), ElementsAre(3));

  // Adds one to the saved 5; the 6 must then be read back after Destroy.
  TaskUtil::Send(TaskType::ServeTable);
  Tasks().Destroy();
  EXPECT_EQ(Tasks().GetTaskData(2)->TaskCount(), 6);
}

TEST_F(TasksTest, ADayDrawsOneTaskFromEachGroupWithinReach) {
  ProvideTable<Korvel::TaskConfig>(
      "id,sub_id,task_class,type,num,level\n1,1,2,4,1,1\n2,1,2,4,1,1\n3,2,2,4,1,10\n4,3,2,9,1,1");
  // Tasks 1 and 2 share a group, so either may be drawn; 3 asks for level 10 and stays out.
  EXPECT_THAT(Listed(TaskCategory::Daily), ElementsAre(::testing::AnyOf(1, 2), 4));
  TaskUtil::Send(TaskType::GetGold);
  EXPECT_EQ(Listed(TaskCategory::Daily).front(), 4);
  EXPECT_EQ(Tasks().AnyTaskCanComplete(TaskCategory::None, false), 4);

  // A new draw forgets that 4 was finished, so nothing can be claimed until gold comes in again.
  Tasks().FormatDailyTask();
  EXPECT_EQ(Tasks().AnyTaskCanComplete(TaskCategory::None, false), -1);
  TaskUtil::Send(TaskType::GetGold);
  EXPECT_EQ(Tasks().AnyTaskCanComplete(TaskCategory::None, false), 4);
}

// Stories 1 to 6 have no pages, so each takes effect as it is opened.
class StoryTasksTest : public TasksTest {
 protected:
  StoryTasksTest() {
    ProvideTable<Korvel::TaskConfig>(
        "id,task_class,type,num,reward,start_story,end_story,level,position,done\n"
        "1,3,4,1,,1,2,5,0|0,\n2,3,15,1,1|30,3,4,1,0|0,\n3,3,16,1,1|5,5,6,1,0|0,1");
    // Row 1 asks for level 5, so row 2 becomes the current task.
    Tasks().CheckStoryTaskGet();
  }
  static void Tell(int storyId) { StoryTaskManager::Instance().OnOpenTaskStory(storyId); }
};

TEST_F(StoryTasksTest, TheRewardWaitsForTheEndStoryEvenOverARestart) {
  ASSERT_EQ(Tasks().curStoryTaskData->ID, 2);
  Tell(3);
  EXPECT_EQ(StateOf(2), TaskState::StoryPlayed);
  TaskUtil::Send(TaskType::ManualBill);
  EXPECT_EQ(StateOf(2), TaskState::Completed);
  EXPECT_EQ(Save().GetGold(), 0);

  Tasks().Destroy();
  Tasks().CheckStoryTaskGet();
  Tasks().StoryTaskEnd();
  Tell(4);
  EXPECT_EQ(StateOf(2), TaskState::RewardClaimed);
  EXPECT_EQ(Save().GetGold(), 30);
  EXPECT_FALSE(Tasks().curStoryTaskData);
}

TEST_F(StoryTasksTest, WorkDoneEarlyCountsAndABubbleTaskWaitsForItsTap) {
  TaskUtil::Send(TaskType::ManualBill);
  TaskUtil::Send(TaskType::ManualOrder);
  // The early bill is kept, but the task stays Accepted until its start story, 3, is told.
  EXPECT_EQ(StateOf(2), TaskState::Accepted);
  Tell(3);
  Tasks().StoryTaskEnd();

  Tasks().CheckStoryTaskGet();
  Tell(5);
  Tell(6);
  EXPECT_EQ(StateOf(3), TaskState::Completed);
  // The argument is the end story of task 3, not its task id. Gold is then 30 from task 2 plus 5.
  Tasks().OnGetStoryTaskReward(6);
  EXPECT_EQ(Save().GetGold(), 35);
  EXPECT_FALSE(Tasks().IsEndStoryDue());
}

}  // namespace
