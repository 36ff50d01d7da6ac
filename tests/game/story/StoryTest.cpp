#include "data/config/rows/StoryRows.h"
#include "framework/core/events/EventId.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/tasks/StoryTaskManager.h"
#include "game/progress/triggers/TriggerReceivers.h"
#include "game/roles/GuideRole.h"
#include "game/story/StoryManager.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/story/PlotPanel.h"

namespace {

namespace EventId = Core::Event::EventId;

// Stories made of the steps below, each named after its first step.
constexpr std::string_view kSteps =
    "id,sub_id,nextId,type,roleMoveId,branchStep,cameraMoveId,delayTime\n"
    // A conversation, then a pause beside one that waits a second before its own.
    "1,10011,2,1,,,,\n"
    "2,,0,21,,3,,\n"
    "3,,0,21,,,,1\n"
    // Three conversations straight after each other, the first of them without pages; 10011 and 10012 are the
    // opening's.
    "10,99999,11,1,,,,\n"
    "11,10011,12,1,,,,\n"
    "12,10012,0,1,,,,\n"
    // A choice that is taken from outside, and the two ways on from it.
    "20,,21,2,,,,\n"
    "21,,0,21,,,,\n"
    "22,,0,21,,,,\n"
    // A walk that the camera follows to its end, then a pause.
    "30,,31,25,1,32,,\n"
    "31,,0,21,,,,\n"
    "32,,0,26,1,,1,\n"
    // A choice, then a walk and a camera move.
    "40,,41,2,,,,\n"
    "41,,0,25,1,42,,\n"
    "42,,0,26,1,,1,\n";

class StoryTest : public GameTest, public engine::Object {
 protected:
  void SetUp() override {
    playthrough.Start([] {
      ProvideTable<Korvel::StoryStepConfig>(kSteps);
      ProvideTable<Korvel::StoryGuideConfig>("id,stepId\n7,1\n8,10");
      ProvideTable<Korvel::StoryRoleMoveConfig>("id,moveObj,startPos,endPos\n1,GuideRole,-5.82|-4.82,-3|-5.6");
      ProvideTable<Korvel::StoryCameraMoveConfig>("id,type\n1,2");
    });
    AwaitPlaying();
    GameDebug::Instance().isCloseGuide = true;
    game::event().Add(this, EventId::StoryDialogueSignal, {this, [this] { ++talksEnded; }});
    game::event().Add(this, EventId::StoryMoveSignal, {this, [this] { ++movesEnded; }});
  }

  static StoryManager& Story() { return StoryManager::Instance(); }
  static engine::Ref<PlotPanel> Plot() { return Korvel::UIManager::Instance().FindUI<PlotPanel>(); }
  static int AwaitingStep() { return Core::UI::GetModel<PlotPanelModel>().GuideStepId; }
  // Taps the conversation of the step that the panel shows on to its end.
  void TalkThrough() {
    const int step = AwaitingStep();
    for (int taps = 0; taps < 20 && Plot() && AwaitingStep() == step; ++taps) Tap("PlotPanel/page");
  }

  int talksEnded = 0;
  int movesEnded = 0;
};

TEST_F(StoryTest, TheChainWaitsForTheLastOfAStepAndItsBranches) {
  Core::StoryTriggerManager::Instance().Play(7);
  ASSERT_TRUE(Story().isOpen());
  Await("PlotPanel");
  EXPECT_EQ(AwaitingStep(), 1);

  TalkThrough();
  EXPECT_FALSE(Plot());
  EXPECT_EQ(talksEnded, 1);
  RunFor(1.5f);  // the pause is over, its branch waits one second more
  EXPECT_TRUE(Story().isOpen());
  RunFor(0.6f);
  EXPECT_FALSE(Story().isOpen());

  Story().Play(7, 1);
  EXPECT_TRUE(Story().isOpen()) << "a new story may start once the last has ended";
}

TEST_F(StoryTest, ConversationsThatFollowEachOtherEachEndTheirStep) {
  Core::StoryTriggerManager::Instance().Play(8);
  Await("PlotPanel");
  EXPECT_EQ(talksEnded, 1) << "the conversation without pages ends at once";
  EXPECT_EQ(AwaitingStep(), 11);

  TalkThrough();
  ASSERT_TRUE(Plot()) << "the next conversation opens the panel again";
  EXPECT_EQ(AwaitingStep(), 12);
  EXPECT_EQ(talksEnded, 2);

  TalkThrough();
  EXPECT_FALSE(Plot());
  EXPECT_EQ(talksEnded, 3);
  EXPECT_FALSE(Story().isOpen());
}

TEST_F(StoryTest, TheCharacterWalksWhileTheCameraFollowsAndThenThePauseComes) {
  const engine::Node& guide = StoryTaskManager::Instance().guideRole->GetNode();
  const engine::Vec2 end{-3, -5.6f};
  Story().Play(0, 30);
  EXPECT_TRUE(guide.IsActiveSelf());
  RunFor(0.1f);
  EXPECT_TRUE(Story().mainStep.FindStep(30)) << "the walk goes on until she arrives";
  ASSERT_TRUE(playthrough.WaitUntil([&] { return movesEnded == 2; }, 30));
  EXPECT_LT(glm::distance(engine::Vec2(guide.Position()), end), 0.3f);
  EXPECT_TRUE(Story().mainStep.FindStep(31));
  RunFor(1.1f);
  EXPECT_FALSE(Story().isOpen());
}

TEST_F(StoryTest, AStoryIsPlayedOneAtATimeAndGoesWhereItIsSent) {
  Story().Play(0, 20);
  Story().Play(7, 1);
  RunFor(0.5f);
  EXPECT_FALSE(Plot()) << "a second story waits for the first to end";

  Story().SetChooseStep(22);
  Story().EndStep(20);
  EXPECT_TRUE(Story().mainStep.FindStep(22));
  EXPECT_EQ(Story().mainStep.chooseStepId, 0);
  EXPECT_EQ(Story().mainStep.nextId(), 0);
  RunFor(1.1f);
  EXPECT_FALSE(Story().isOpen());
}

TEST_F(StoryTest, SkippingEndsEveryStepThatCanBeSkipped) {
  Story().Play(7, 1);
  Await("PlotPanel");
  Story().Skip();
  EXPECT_FALSE(Story().isOpen());
  EXPECT_EQ(talksEnded, 1);

  Story().Play(8, 10);
  EXPECT_TRUE(Story().isOpen());
  Story().Close();

  Story().Play(0, 40);
  Story().Skip();
  EXPECT_EQ(movesEnded, 2) << "a walk and a camera move skipped before they began still end as moves";
  EXPECT_FALSE(Story().isOpen());
}

}  // namespace
