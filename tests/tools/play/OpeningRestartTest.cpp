// The opening as a new player taps through it, broken off after its steps by quitting the game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>

#include <set>

#include "data/config/ConfigTables.h"
#include "data/config/rows/GuideRows.h"
#include "data/save/GameData.h"
#include "framework/core/Game.h"
#include "game/guide/GuideManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "play/Autoplay.h"
#include "play/Runner.h"
#include "ui/guide/ParallelGuides.h"

namespace play {
namespace {

constexpr int kTicketItem = 8;
constexpr float kLoginSeconds = 30;
// From any point of the opening, time enough for the player to reach level 2 with a waiter at work.
constexpr float kCarryOnMinutes = 6;

// What the player owns.
struct Purse {
  int64_t gold = 0;
  int64_t diamonds = 0;
  int tickets = 0;

  bool operator==(const Purse&) const = default;
  friend void PrintTo(const Purse& purse, std::ostream* out) {
    *out << "gold " << purse.gold << ", diamonds " << purse.diamonds << ", tickets " << purse.tickets;
  }
};

Purse InPurse() {
  GameData& save = GameData::Instance();
  return {save.GetGold(), save.GetDiamond(), PropsManager::Instance().GetPropsCount(kTicketItem)};
}

// The story task in hand and how far it has got; 0 between two tasks.
std::pair<int, TaskState> StoryTask() {
  const auto task = TaskManager::Instance().curStoryTaskData;
  return task ? std::pair(task->ID, task->GetTaskState()) : std::pair(0, TaskState::NotAccepted);
}

bool IsOpeningDone() {
  return GameData::Instance().GetPlayerLevel() >= 2 && StaffManager::Instance().GetAllWorkStaffNum() >= 1;
}

// The tutorial guides whose last step is saved as ended, and the walkthroughs on record.
struct FinishedGuides {
  std::set<int> tutorials, walkthroughs;
};

FinishedGuides Finished() {
  FinishedGuides finished;
  const Core::GuideManager& guide = Core::GuideManager::Instance();
  for (const auto& row : game::cfg().GuideConfig().DataList()) {
    auto step = game::cfg().GuideStepConfig()[row->stepId];
    while (step && step->nextId > 0) step = game::cfg().GuideStepConfig()[step->nextId];
    if (step && guide.GetStepState(row->id, step->id) == Core::EGuideStepState::End) finished.tutorials.insert(row->id);
  }
  for (const int id : GameData::Instance().GetRecordParallelGuideIdList()) finished.walkthroughs.insert(id);
  return finished;
}

// Notes each guide that runs.
void NoteRunning(FinishedGuides& ran) {
  if (Core::GuideManager::Instance().isOpen()) ran.tutorials.insert(Core::GuideManager::Instance().GuideId());
  const engine::Ref<GuideManager> walkthroughs = GuideManager::Find();
  if (walkthroughs && walkthroughs->IsRunning()) ran.walkthroughs.insert(walkthroughs->CurrentId());
}

std::vector<int> Among(const std::set<int>& these, const std::set<int>& those) {
  std::vector<int> both;
  std::set_intersection(these.begin(), these.end(), those.begin(), those.end(), std::back_inserter(both));
  return both;
}

Script Opening() { return Script::Load(TEST_CONTENT_DIR "/../play/opening.play"); }

// The steps after which the test quits: every tap but those that turn a page within a story.
bool EndsAStep(const Script& script, size_t index) {
  const Step& step = script.steps[index];
  if (step.command != "tap") return false;
  if (step.arguments[0] != "PlotPanel/page") return true;
  return index + 1 == script.steps.size() || script.steps[index + 1].command == "gone";
}

TEST(OpeningRestartTest, TheScriptReachesLevelTwoWithAWaiterAtWork) {
  std::ostringstream output;
  Runner runner({}, output);
  EXPECT_NO_THROW(runner.Run(Opening()));
}

// Each quit replays the opening from a new save, so the quits are dealt out over a few tests that run side by side.
constexpr int kQuitShares = 4;

class OpeningRestartAfterTest : public testing::TestWithParam<int> {};

// A quit right after a tap is the hardest on the save: whatever the tap began is cut short.
TEST_P(OpeningRestartAfterTest, AnyStepLosesNothingPaysNothingTwiceAndBlocksNothing) {
  const Script opening = Opening();
  int quits = 0;
  for (size_t last = 0; last < opening.steps.size(); ++last) {
    if (!EndsAStep(opening, last) || quits++ % kQuitShares != GetParam()) continue;
    SCOPED_TRACE("quit after line " + std::to_string(opening.steps[last].line));
    std::ostringstream output;
    Runner runner({}, output);
    runner.Game().Start();
    for (size_t step = 0; step <= last; ++step) runner.Take(opening.steps[step]);

    const Purse purse = InPurse();
    const auto task = StoryTask();
    const int level = GameData::Instance().GetPlayerLevel();
    const FinishedGuides finished = Finished();
    FinishedGuides ran;
    runner.Game().Restart();
    ASSERT_TRUE(runner.Game().WaitUntil(
        [&] {
          NoteRunning(ran);
          return game::state() == GameState::Playing;
        },
        kLoginSeconds));
    EXPECT_EQ(InPurse(), purse);
    // A level whose scores are met is taken at the login, without its panel.
    EXPECT_GE(GameData::Instance().GetPlayerLevel(), level);
    // Between two tasks the next is picked at the login, or once a guide that the login started has ended.
    if (task.first != 0 && !Core::GuideManager::Instance().isOpen()) {
      EXPECT_EQ(StoryTask(), task);
    }
    const int taskAtRestart = StoryTask().first;

    Autoplayer(runner.Game(), output).Play(kCarryOnMinutes, [&] {
      NoteRunning(ran);
      return IsOpeningDone();
    });
    EXPECT_TRUE(IsOpeningDone());
    EXPECT_THAT(Among(ran.tutorials, finished.tutorials), testing::IsEmpty()) << "a finished guide ran again";
    EXPECT_THAT(Among(ran.walkthroughs, finished.walkthroughs), testing::IsEmpty()) << "a walkthrough ran again";
    EXPECT_GE(StoryTask().first, taskAtRestart);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryQuit, OpeningRestartAfterTest, testing::Range(0, kQuitShares));

}  // namespace
}  // namespace play
