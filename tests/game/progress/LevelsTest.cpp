/*
 * Checks how the player's level rises and what a rise opens. The level tests run on a four-row
 * table of their own and read the results from LevelManager, from the task reports that the base
 * fixture records, and from the gains kept here. The feature tests raise a level or finish a story
 * task, then compare the two feature registries with the announcements that the base fixture
 * collected.
 */
#include "ProgressTest.h"
#include "data/config/GameDataHelp.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FuncManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/features/SkipMgr.h"
#include "game/progress/levels/LevelManager.h"

namespace {

class LevelsTest : public ProgressTest {
 protected:
  LevelsTest() {
    // A row's exp is the cost of leaving that level, and build and food are the scores that level
    // asks for. Level 4 is the last row, so its 0 leads nowhere.
    ProvideTable<Korvel::PlayerLevelConfig>("id,exp,build,food\n1,100,10,20\n2,200,,\n3,300,,\n4,0,,");
    game::event().Add(this, MsgType::PlayerExpChange, {this, &LevelsTest::OnExp});
  }
  void OnExp(engine::Vec3, int gained) { gains.push_back(gained); }

  static LevelManager& Levels() { return LevelManager::Instance(); }

  engine::List<int> gains;
};

// Each level's cost is taken off and the rest carried over: 250 - 100 leaves 150 at level 2, then
// 1150 - 200 - 300 leaves 650 at level 4. Each call reports only the level it ends on, so level 3
// gets no report.
TEST_F(LevelsTest, ExperienceRaisesAsManyLevelsAsItReachesInOneStep) {
  Levels().AddPlayerExp(250);
  EXPECT_EQ(Levels().PlayerLevel(), 2);
  EXPECT_EQ(Levels().PlayerExp(), 150);
  Levels().AddPlayerExp(1000);
  EXPECT_EQ(Levels().PlayerLevel(), 4);
  EXPECT_EQ(Levels().PlayerExp(), 650);
  EXPECT_THAT(ReportsOf(TaskType::UpToLevel),
              ElementsAre(Report{TaskType::UpToLevel, "2", 1}, Report{TaskType::UpToLevel, "4", 1}));
}

TEST_F(LevelsTest, NoExperienceIsNotShownAsALevelUp) {
  Levels().AddPlayerExp(0);
  Levels().AddPlayerExp(60);
  // This brings the total to 110 and passes level 1's cost of 100, yet the event must carry the 50
  // gained, not the 10 left over.
  Levels().AddPlayerExp(50);
  EXPECT_THAT(gains, ElementsAre(60, 50));
}

TEST_F(LevelsTest, ScoresOfferEveryLevelButOneBeyondTheLast) {
  Levels().SetLevelScore(ScoreType::Decor, 10);
  Levels().AddLevelScore(ScoreType::Recipe, 19);
  EXPECT_FALSE(Levels().IsCheckUpLevel());
  // SetLevelScore is expected to add to the score: 19 + 1 meets the 20 that level 1 asks for.
  Levels().SetLevelScore(ScoreType::Recipe, 1);
  EXPECT_TRUE(Levels().IsCheckUpLevel());
  EXPECT_EQ(ReportsOf(TaskType::FoodScore).back().value, 20);

  // IsLock turns true once the level is reached: false for 4 at level 1, true at level 4.
  EXPECT_FALSE(Levels().IsLock({4}));
  Levels().SetPlayerLevel(99);
  EXPECT_EQ(Levels().PlayerLevel(), 4);
  EXPECT_TRUE(Levels().IsLock({4}));
  EXPECT_FALSE(Levels().IsCheckUpLevel());
}

// These go by the game's own feature table.
using FeaturesTest = ProgressTest;

TEST_F(FeaturesTest, ALevelOpensItsFeaturesOnceInBothRegistries) {
  FuncManager::Instance().Init();
  const auto rows = GameDataHelp::Instance().GetAllFunctionConfig().Where([](auto row) {
    return row->type == static_cast<int>(FunctionOpenType::StoreLevel) && row->param > 1 && row->param <= 10;
  });
  ASSERT_GT(rows.Count(), 1);
  for (const auto row : rows) EXPECT_FALSE(FunctionMgr::Instance().IsOpen(row->id)) << row->id;

  // Only this list is emptied, so the firstWords counts below also cover anything announced during
  // Init.
  openedFeatures.clear();
  LevelManager::Instance().SetPlayerLevel(10);
  // The repeat must announce nothing, which keeps the count at two, one from each registry.
  LevelManager::Instance().SetPlayerLevel(10);
  for (const auto row : rows) {
    EXPECT_TRUE(FunctionMgr::Instance().IsOpen(row->id) && FuncManager::Instance().IsOpen(row->id)) << row->id;
    EXPECT_EQ(std::ranges::count(openedFeatures, row->id), 2) << row->id;
    EXPECT_EQ(std::ranges::count(firstWords, row->id), 1) << "one of the two is the other's echo: " << row->id;
  }
}

// A done story task opens the saved entry at the next task that finishes, and the other registry only once its own end
// story is told: the second word is the echo of the first, so that a guide, a window or a pop-up that follows the
// opening comes once.
TEST_F(FeaturesTest, AStoryTasksFeatureIsNewsOnceAlthoughBothRegistriesTellOfIt) {
  FuncManager::Instance().Init();
  const auto row = GameDataHelp::Instance().GetAllFunctionConfig().Find(
      [](auto row) { return row->type == static_cast<int>(FunctionOpenType::TaskId); });
  ASSERT_TRUE(row);
  const auto task = Tasks().GetTaskData(row->param);
  ASSERT_TRUE(task && task->taskCategory == TaskCategory::Story);
  openedFeatures.clear();

  Tasks().SetTaskComplete(task);
  game::event().Send(MsgType::TaskFinish, 0);  // some other task
  EXPECT_TRUE(FuncManager::Instance().IsOpen(row->id));
  EXPECT_FALSE(FunctionMgr::Instance().IsOpen(row->id)) << "its end story is still to come";
  EXPECT_THAT(firstWords, testing::Contains(row->id));

  // Setting the state by hand stands in for telling the end story, so the registry has to be asked
  // to check again.
  task->SetTaskState(TaskState::RewardClaimed);
  FunctionMgr::Instance().CheckFunctionOpen();
  EXPECT_TRUE(FunctionMgr::Instance().IsOpen(row->id));
  EXPECT_EQ(std::ranges::count(openedFeatures, row->id), 2);
  EXPECT_EQ(std::ranges::count(firstWords, row->id), 1);
}

TEST_F(FeaturesTest, ALockedJumpSaysHowManyStoryTasksAreLeft) {
  engine::Templates::Instantiate("UIRoot");
  const auto row = GameDataHelp::Instance().GetFunctionConfigById(static_cast<int>(FunctionOpenId::Recruit));
  ASSERT_EQ(row->type, static_cast<int>(FunctionOpenType::TaskId));
  const auto story = Tasks().GetTaskList(TaskCategory::Story);
  const int place = story.IndexOf(Tasks().GetTaskData(row->param));
  // Leaves three tasks unclaimed, the target included: with place 5, tasks 0 to 2 are claimed and
  // 3, 4 and 5 remain.
  for (int i = 0; i < place - 2; ++i) story[i]->SetTaskState(TaskState::RewardClaimed);

  EXPECT_FALSE(SkipMgr::Instance().OpenPanel(SkipEnumId::Recruit));
  const auto line = Korvel::UIManager::Instance().FindUI<Toast>()->GetNode().GetComponentInChildren<engine::Label>();
  EXPECT_THAT(line->Text(), ::testing::EndsWith("3"));
}

}  // namespace
