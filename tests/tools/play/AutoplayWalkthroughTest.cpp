// Rosa's walkthroughs come wherever the autoplayer's errands have taken it. One that comes while a panel it did not
// lead to shows waits behind that panel; the autoplayer, as a player would, is done there and closes it, and then
// follows her to her end.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/config/GameConstant.h"
#include "data/config/rows/AllRows.h"
#include "data/save/GameData.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "play/Autoplay.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/guide/ParallelGuides.h"
#include "ui/home/handbook/HandbookPanel.h"
#include "ui/home/praise/PraisePanel.h"

namespace play {
namespace {

constexpr int kNamingWalkthrough = 8;   // due once the daily tasks open, at level 4
constexpr int kReviewsWalkthrough = 4;  // due at the same level, after it
constexpr float kNamingMinutes = 2;

struct Cover {
  const char* panel;
  void (*show)();
};

std::ostream& operator<<(std::ostream& out, const Cover& cover) { return out << cover.panel; }

// The walkthroughs switched on, and no tutorial guide to cover them.
class AutoplayWalkthroughTest : public GameTest {
 protected:
  AutoplayWalkthroughTest() { closesGuides = false; }

  void Prepare() override {
    ProvideTable<Korvel::FuncTriggerConfig>("id,type,value,funcCfgId");
    ProvideTable<Korvel::GuideTriggerConfig>("id,type,value,triggerGuideId,battleEndId,itemNum");
  }
};

// With a panel that her talk stands aside for.
class AutoplayWalkthroughAsideTest : public AutoplayWalkthroughTest, public ::testing::WithParamInterface<Cover> {};

TEST_P(AutoplayWalkthroughAsideTest, ItClosesThePanelThatTheNamingTalkStandsAsideForAndGivesTheName) {
  Await("HomePanel/features");
  GameData& save = GameData::Instance();
  save.SetPlayerLevel(4);
  TaskManager::Instance().RestStoryTask();  // her turn comes between two story tasks
  GuideManager::Instance().OnUpdate();
  Await("GuiPanel/talk");
  ASSERT_EQ(GuideManager::Instance().CurrentId(), kNamingWalkthrough);
  GetParam().show();
  RunFor(0.5f);
  ASSERT_TRUE(FindShown("GuiPanel/talk").empty()) << "her talk stands aside for " << GetParam().panel;
  ASSERT_TRUE(GuideManager::Instance().IsRunning());

  std::ostringstream output;
  const double start = playthrough.Seconds();
  Autoplayer(playthrough, output).Play(kNamingMinutes, [&] {
    return save.GetRecordParallelGuideIdList().Contains(kNamingWalkthrough);
  });

  ASSERT_TRUE(save.GetRecordParallelGuideIdList().Contains(kNamingWalkthrough))
      << "still held after " << playthrough.Seconds() - start << " s:\n"
      << output.str();
  EXPECT_NE(save.GetRestaurantTitle(), GameConstant::InitName()) << "named by taps";
  EXPECT_FALSE(Korvel::UIManager::Instance().FindUI(GetParam().panel)) << "closed, as her talk waited for";
}

INSTANTIATE_TEST_SUITE_P(
    Panels, AutoplayWalkthroughAsideTest,
    ::testing::Values(Cover{"PraisePanel", [] { Korvel::UIManager::Instance().Show<PraisePanel>(); }},
                      Cover{"HandbookPanel", [] { Korvel::UIManager::Instance().Show<HandbookPanel>(); }}),
    [](const auto& info) { return std::string(info.param.panel); });

// Her own walk through the reviews leads on to the handbook: nothing is claimed, spun or closed under her.
TEST_F(AutoplayWalkthroughTest, ItFollowsHerWalkThroughTheReviewsToTheHandbook) {
  Await("HomePanel/features");
  GameData& save = GameData::Instance();
  save.RecordParallelGuideId(kNamingWalkthrough);
  GuideManager::Instance().UpdateParallelGuidePool();
  save.SetPlayerLevel(4);
  TaskManager::Instance().RestStoryTask();
  GuideManager::Instance().OnUpdate();
  Await("GuiPanel/talk");
  ASSERT_EQ(GuideManager::Instance().CurrentId(), kReviewsWalkthrough);

  std::ostringstream output;
  Autoplayer(playthrough, output).Play(kNamingMinutes, [&] {
    return save.GetRecordParallelGuideIdList().Contains(kReviewsWalkthrough);
  });

  EXPECT_TRUE(save.GetRecordParallelGuideIdList().Contains(kReviewsWalkthrough)) << output.str();
}

}  // namespace
}  // namespace play
