#include "ProgressTest.h"
#include "engine/services/Clock.h"
#include "game/progress/challenges/BreakingTaskMgr.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/tasks/TaskUtil.h"
#include "support/ClockWalks.h"

namespace {

using Counter = EnumBreakingTaskGlobal;
constexpr int kServeTwo = 1, kGreetFive = 2;

// Offers come 600 seconds after the last ended or after three praise gains, last 300 seconds, two a day.
class BreakingTasksTest : public ProgressTest {
 protected:
  BreakingTasksTest() {
    Provide();
    FunctionMgr::Instance().OpenAllFunction();
  }

  static void Provide(const std::string& settings = "id,param\n1,3\n2,600\n3,2\n4,300",
                      const std::string& tasks = "id,task_class,type,num,reward,auto\n1,4,4,2,2|10,1\n2,4,6,5,2|20,1") {
    engine::Clock::Freeze(engine::DateTime::Parse("2026-01-05T09:00:00Z"));
    ProvideTable<Korvel::BreakingtaskConfig>(settings);
    ProvideTable<Korvel::TaskConfig>(tasks);
  }
  // A new run on a new save, with these tables.
  void Again(const std::string& settings, const std::string& tasks, const std::string& levels = {}) {
    Restart();
    if (!levels.empty()) ProvideTable<Korvel::PlayerLevelConfig>(levels);
    Provide(settings, tasks);
    Save().LoadGameData("player");
    FunctionMgr::Instance().OpenAllFunction();
  }

  static BreakingTaskMgr& Breaking() { return BreakingTaskMgr::Instance(); }
  static void Pass(int seconds) { engine::Clock::Advance(engine::TimeSpan::FromSeconds(seconds)); }
  // Draws the offer's task and lets its time run out, its target met or not.
  static void PlayOffer(bool meetTarget) {
    ASSERT_TRUE(Breaking().IsShowBreakTaskData());
    Breaking().GetBreakingTask();
    const auto task = Breaking().CurrentTask();
    ASSERT_TRUE(task);
    if (meetTarget) TaskUtil::Send(task->GetTaskType(), {}, task->cfg->num);
    Pass(301);
    ASSERT_LT(Breaking().EndTime(), 0);
    Breaking().BreakingTaskTimeEnd();
  }
};

TEST_F(BreakingTasksTest, AnOfferComesAfterItsRestOrSoonerWithPraise) {
  PlayOffer(false);
  Pass(599);
  EXPECT_FALSE(Breaking().IsShowBreakTaskData());
  Pass(1);
  EXPECT_TRUE(Breaking().IsShowBreakTaskData());

  PlayOffer(false);
  for (int gain = 0; gain < 2; ++gain) Breaking().AddPraiseCount();
  EXPECT_FALSE(Breaking().IsShowBreakTaskData());
  Breaking().AddPraiseCount();
  EXPECT_TRUE(Breaking().IsShowBreakTaskData());
}

TEST_F(BreakingTasksTest, ATaskDoneInTimeIsPaidOnceAndTheDayHasItsLimit) {
  PlayOffer(true);
  EXPECT_EQ(Breaking().GetBreakingTaskCount(), 1);
  const int diamonds = Save().GetDiamond();
  EXPECT_TRUE(diamonds == 10 || diamonds == 20) << diamonds;
  EXPECT_FALSE(Breaking().CurrentTask());
  Breaking().GetBreakingTaskReward();
  Breaking().BreakingTaskTimeEnd();
  EXPECT_EQ(Save().GetDiamond(), diamonds);

  // A lost one does not count towards the day's two.
  Pass(600);
  PlayOffer(false);
  EXPECT_EQ(Breaking().GetBreakingTaskCount(), 1);
  EXPECT_EQ(Save().GetDiamond(), diamonds);
  Pass(600);
  PlayOffer(true);
  EXPECT_EQ(Breaking().GetBreakingTaskCount(), 2);
  Pass(6000);
  EXPECT_FALSE(Breaking().IsShowBreakTaskData());
  Breaking().RestBreakingTaskCount();
  EXPECT_TRUE(Breaking().IsShowBreakTaskData());
}

TEST_F(BreakingTasksTest, TheTaskInHandAndTheCountersOutliveARestart) {
  ASSERT_TRUE(Breaking().IsShowBreakTaskData());
  Breaking().GetBreakingTask();
  const int id = Breaking().CurrentTask()->ID;
  const int endsIn = Breaking().EndTime();
  Breaking().Destroy();
  Tasks().Destroy();
  ASSERT_TRUE(Breaking().CurrentTask());
  EXPECT_EQ(Breaking().CurrentTask()->ID, id);
  EXPECT_EQ(Breaking().EndTime(), endsIn);
  EXPECT_TRUE(Breaking().IsShowBreakTaskData());
}

// Seeded walks of the clock across midnight, New Year, a year either way and 2038, with the game started at each move
// and again after a while: an offer in hand never lasts longer than its 300 seconds, and with none in hand the next
// comes within the 600 seconds of rest.
TEST_F(BreakingTasksTest, SeededClockWalksNeverLengthenTheRestOrAnOffer) {
  Again("id,param\n1,3\n2,600\n3,100000\n4,300", "id,task_class,type,num,reward,auto\n1,4,4,2,2|10,1");
  const auto start = [] {
    Breaking().Destroy();
    Tasks().Destroy();
  };
  WalkTheClock(150, 900, 0, [&](const ClockMove& move) {
    engine::Clock::SetUtcNow(move.utc);
    start();
    if (Breaking().CurrentTask()) {
      ASSERT_LE(Breaking().EndTime(), 300) << move.name << ": an offer in hand";
    }
    Pass(static_cast<int>(move.playedSeconds));
    start();
    if (Breaking().CurrentTask() && Breaking().EndTime() <= 0) Breaking().BreakingTaskTimeEnd();
    if (!Breaking().CurrentTask()) {
      Pass(600);
      ASSERT_TRUE(Breaking().IsShowBreakTaskData()) << move.name << ": the rest outlasted its 600 seconds";
      Breaking().GetBreakingTask();
    }
  });
}

// A level's pairs draw by weight; pairs of tasks that are gone, or none at all, fall back to any breaking task.
TEST_F(BreakingTasksTest, TheDrawFollowsTheLevelAndFallsBackToAnyTask) {
  const std::string settings = "id,param\n1,3\n2,600\n3,2\n4,300";
  const std::string tasks = "id,task_class,type,num,auto\n1,4,4,2,1\n2,4,6,5,1";
  for (const auto& [pairs, allowed] : std::vector<std::pair<std::string, std::set<int>>>{
           {"2|100", {kGreetFive}}, {"99|100", {kServeTwo, kGreetFive}}, {"", {kServeTwo, kGreetFive}}}) {
    Again(settings, tasks, "id,exp,breaking,queue\n1,0," + pairs + ",1");
    ASSERT_TRUE(Breaking().IsShowBreakTaskData()) << pairs;
    Breaking().GetBreakingTask();
    ASSERT_TRUE(Breaking().CurrentTask()) << pairs;
    EXPECT_TRUE(allowed.contains(Breaking().CurrentTask()->ID)) << pairs;
  }
}

// Without all four settings, or without a breaking task, there is never an offer.
TEST_F(BreakingTasksTest, WithoutSettingsOrTasksNoOfferTurnsOn) {
  Again("id,param\n1,3\n2,600\n3,2", "id,task_class,type,num,auto\n1,4,4,2,1");
  EXPECT_FALSE(Breaking().IsShowBreakTaskData());
  Again("id,param\n1,3\n2,600\n3,2\n4,300", "id,task_class,type,num\n1,1,4,2");
  EXPECT_FALSE(Breaking().IsShowBreakTaskData());
  Breaking().GetBreakingTask();
  EXPECT_FALSE(Breaking().CurrentTask());
}

}  // namespace
