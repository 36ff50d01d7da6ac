/*
 * Drives an event-driven dot through a small subclass whose answer the tests set by hand. Enabling
 * the component or sending an event it hears makes it ask IsLit, and the answer switches the shown
 * node. The looks counter tells a dot that stayed dark unasked from one that asked and got false.
 */
#include "framework/reddot/EventDot.h"

#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace {

constexpr Core::EventKey<> kChange{990001};
constexpr Core::EventKey<int> kItemCount{990002};
constexpr int kWatchedItem = 7;

// Lit while `lit` holds. It counts how often it looks.
class TestDot : public EventDot {
 public:
  void Show(engine::Ref<engine::Node> shown) { dot = shown; }

  bool lit = false;
  mutable int looks = 0;

 protected:
  bool IsLit() const override {
    ++looks;
    return lit;
  }
  void HearEvents() override {
    Hear(kChange);
    Hear(kItemCount, [](int item) { return item == kWatchedItem; });
  }
};

class EventDotTest : public EngineTest {
 protected:
  EventDotTest() {
    // Enabling looks at once, so the holder stays inactive until Show has supplied the node to
    // switch.
    holder->SetActive(false);
    testDot = holder->AddComponent<TestDot>();
    testDot->Show(shown);
    holder->SetActive(true);
  }

  const engine::Ref<engine::Node> holder = engine::Node::Create("button");
  // Declared after holder, since its initialiser uses holder as the parent.
  const engine::Ref<engine::Node> shown = engine::Node::Create("dot", holder);
  engine::Ref<TestDot> testDot;
};

TEST_F(EventDotTest, LooksWhenEnabledAndOnEachEventItHears) {
  EXPECT_EQ(testDot->looks, 1);
  EXPECT_FALSE(shown->IsActiveSelf());
  testDot->lit = true;
  Step();
  EXPECT_FALSE(shown->IsActiveSelf()) << "nothing was sent";
  game::event().Send(kChange);
  EXPECT_TRUE(shown->IsActiveSelf());
  testDot->lit = false;
  game::event().Send(kItemCount, kWatchedItem);
  EXPECT_FALSE(shown->IsActiveSelf());
  EXPECT_EQ(testDot->looks, 3);
}

TEST_F(EventDotTest, PassesOverTheSendsThatDoNotMatter) {
  testDot->lit = true;
  // Item 8 fails the filter for 7, so IsLit is not asked and looks stays 1.
  game::event().Send(kItemCount, kWatchedItem + 1);
  EXPECT_FALSE(shown->IsActiveSelf());
  EXPECT_EQ(testDot->looks, 1);
}

TEST_F(EventDotTest, HearsNothingWhileDisabledAndLooksAgainOnceEnabled) {
  testDot->SetEnabled(false);
  testDot->lit = true;
  game::event().Send(kChange);
  EXPECT_FALSE(shown->IsActiveSelf());
  EXPECT_EQ(testDot->looks, 1);
  testDot->SetEnabled(true);
  EXPECT_TRUE(shown->IsActiveSelf());
  game::event().Send(kChange);
  // One look at construction, one on re-enabling, one for this send; a leftover second listener
  // would make it 4.
  EXPECT_EQ(testDot->looks, 3) << "one listener for each event, however often it was enabled";
}

}  // namespace
