#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "game/world/InteractiveChecker.h"
#include "support/RestaurantTest.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/TipsHudItem.h"

namespace {

using MsgKind = InteractiveChecker::InteractiveMsgType;

class TipsHudTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    spot = engine::Node::Create("spot");
    tip = HudManager::Instance().AddHud<TipsHudItem>(spot, /*follow=*/false, /*dontActive=*/true);
    tip->GetNode().SetActive(true);
  }

  void ShowTip(MsgKind kind) {
    tip->Init(engine::MakeShared<InteractiveMsg>(InteractiveMsg{.tipStr = "Table 1 waits", .msgType = kind}));
    RunFor(4.1f);
  }

  bool IsShown(const std::string& name) const { return !play::FindShown("TipsHudItem/" + name).empty(); }

  engine::Ref<engine::Node> spot;
  engine::Ref<TipsHudItem> tip;
};

TEST_F(TipsHudTest, AnOpenedTipShowsItsWordsForItsTimeThenRestartsTheIdleCount) {
  ShowTip(MsgKind::CheckpointSettle);
  EXPECT_TRUE(IsShown("group/icon"));
  EXPECT_FALSE(IsShown("content"));
  tip->OnClick();
  EXPECT_TRUE(tip->IsHudSwitch());
  EXPECT_EQ(play::FindShown("TipsHudItem/content/text").front()->GetComponent<engine::Label>()->Text(),
            "Table 1 waits");
  RunFor(1.9f);
  EXPECT_TRUE(tip->GetNode().IsActiveSelf());
  RunFor(0.2f);
  EXPECT_FALSE(tip->GetNode().IsActiveSelf());
  EXPECT_FALSE(tip->IsHudSwitch());
  EXPECT_FALSE(InteractiveChecker::Instance().IsInteractiveOutTime(InteractiveChecker::InteractiveType::Any));
}

TEST_F(TipsHudTest, ATipOfWorkThatIsDoneHidesButAnEventOneStays) {
  ShowTip(MsgKind::DishMade);  // no dish waits at the pass
  EXPECT_FALSE(tip->GetNode().IsActiveSelf());

  tip->GetNode().SetActive(true);
  ShowTip(MsgKind::Event);
  RunFor(1);
  EXPECT_TRUE(tip->GetNode().IsActiveSelf());
  EXPECT_TRUE(IsShown("ring"));  // an event has no icon of its own
  EXPECT_FALSE(IsShown("group/icon"));
  tip->OnClick();
  EXPECT_FALSE(tip->GetNode().IsActiveSelf());
}

TEST_F(TipsHudTest, ATapDuringTheDelayDoesNothing) {
  tip->Init(engine::MakeShared<InteractiveMsg>(InteractiveMsg{.msgType = MsgKind::Event}));
  tip->OnClick();
  EXPECT_TRUE(tip->IsHide());
  EXPECT_TRUE(tip->GetNode().IsActiveSelf());
}

using IdleTipTest = RestaurantTest;

TEST_F(IdleTipTest, TheHomeScreenPointsAtGuestsWhoWaitAfterAWhileAlone) {
  Korvel::UIManager::Instance().Show("HomePanel", {.useMask = false});
  AwaitOrderState(OrderState::AwaitOrder);
  Tap("OrderHudItem/bubble");
  // Nobody carries the cooked dishes; after half a minute the tip points at them. The dish at the pass already has a
  // bubble of its own, which has said why for a while, so the tip gives way to it and the dish shows one bubble.
  RunFor(20);
  EXPECT_TRUE(play::FindShown("TipsHudItem/group").empty());
  Await([] { return !play::FindShown("TipsHudItem/group/icon").empty(); }, 20);
  RunFor(0.2f);
  EXPECT_FALSE(engine::UiQuery::IsVisible(*play::FindShown("TipsHudItem/group").front()));
  ASSERT_FALSE(play::FindShown("FoodHudItem/why").empty());
  EXPECT_TRUE(engine::UiQuery::IsVisible(*play::FindShown("FoodHudItem/why").front()));
}

}  // namespace
