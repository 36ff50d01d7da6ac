#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/world/input/HandRest.h"
#include "support/GameTest.h"

namespace {

using engine::Input;

class HandRestTest : public GameTest {
 protected:
  // Asks on every frame for that long, tapping beside the screen, where nothing answers, at the given moments.
  // Gives the first moment at which the beat may come, if it came.
  std::optional<double> AskFor(double seconds, std::vector<double> taps = {}) {
    const double start = engine::Time::RealNow();
    const engine::Vec2 beside{-50, -50};
    std::optional<double> came;
    for (double now = 0; now < seconds; now = engine::Time::RealNow() - start) {
      if (!taps.empty() && now >= taps.front()) {
        taps.erase(taps.begin());
        Input::Press(beside);
        Step();
        EXPECT_FALSE(HandRest::MayBeat()) << "no beat while a finger is down, at " << now;
        Input::Release(beside);
      }
      Step();
      if (HandRest::MayBeat() && !came) came = now;
    }
    return came;
  }
};

TEST_F(HandRestTest, ABeatWaitsForTheHandToRestForAMoment) {
  RunFor(HandRest::kRestSeconds);
  const auto came = AskFor(HandRest::kLongestWaitSeconds - 0.5, {0});
  ASSERT_TRUE(came);
  EXPECT_GE(*came, HandRest::kRestSeconds);
  EXPECT_LT(*came, HandRest::kRestSeconds + 0.1);
  EXPECT_EQ(AskFor(0.1), 0.0) << "a hand that has rested lets the next come at once";
}

TEST_F(HandRestTest, ABusyHandHoldsABeatBackOnlySoLong) {
  RunFor(2 * HandRest::kRestSeconds);
  std::vector<double> taps;
  for (double at = 0; at < 8; at += 0.5) taps.push_back(at);
  const auto came = AskFor(8, taps);
  ASSERT_TRUE(came);
  EXPECT_GE(*came, HandRest::kLongestWaitSeconds);
  EXPECT_LT(*came, HandRest::kLongestWaitSeconds + 0.5);
  // Even then it never comes just after a tap, where it would be taken for the tap's answer.
  const double sinceTap = *came - std::floor(*came / 0.5) * 0.5;
  EXPECT_GE(sinceTap, HandRest::kStillSeconds - 0.02);
}

// A mouse on its way across the screen is a hand about to tap: the beat waits until the pointer has kept still as long
// as it waits after a touch.
TEST_F(HandRestTest, APointerThatMovesKeepsABeatBackAsATouchDoes) {
  RunFor(2 * HandRest::kRestSeconds);
  const double start = engine::Time::RealNow();
  const double movingFor = HandRest::kLongestWaitSeconds - HandRest::kRestSeconds - 0.5;
  std::optional<double> came;
  for (double now = 0; now < movingFor + 2 * HandRest::kRestSeconds; now = engine::Time::RealNow() - start) {
    if (now < movingFor) Input::Move({100 + 200 * now, 900});
    Step();
    if (HandRest::MayBeat() && !came) came = now;
  }
  ASSERT_TRUE(came);
  EXPECT_GE(*came, movingFor + HandRest::kRestSeconds - 0.05) << "it came under a moving pointer";
  EXPECT_LT(*came, movingFor + HandRest::kRestSeconds + 0.1) << "a pointer kept still lets it come";
}

// One that never keeps still gets it at last, as a finger that never keeps still does.
TEST_F(HandRestTest, APointerThatNeverKeepsStillHoldsABeatBackOnlySoLong) {
  RunFor(2 * HandRest::kRestSeconds);
  const double start = engine::Time::RealNow();
  std::optional<double> came;
  for (double now = 0; now < 2 * HandRest::kRestlessSeconds && !came; now = engine::Time::RealNow() - start) {
    Input::Move({100 + 50 * now, 900});
    Step();
    if (HandRest::MayBeat()) came = now;
  }
  ASSERT_TRUE(came) << "a restless pointer holds it back for ever";
  EXPECT_GE(*came, HandRest::kRestlessSeconds - 0.05);
}

// Whoever plays for the player sees that a beat waits for the hand, and a still hand lets it come.
TEST_F(HandRestTest, ABeatThatWaitsForTheHandSaysSoUntilItComes) {
  RunFor(2 * HandRest::kRestSeconds);
  EXPECT_FALSE(HandRest::IsWaiting()) << "nothing asked";
  playthrough.Tap({-50, -50});
  ASSERT_FALSE(HandRest::MayBeat());
  EXPECT_TRUE(HandRest::IsWaiting());
  double waited = 0;
  for (; !HandRest::MayBeat() && waited < HandRest::kRestSeconds + 0.5; waited += 1.0 / 60) Step();
  EXPECT_LE(waited, HandRest::kRestSeconds + 0.05) << "a hand kept still lets it come";
  Step();
  EXPECT_FALSE(HandRest::IsWaiting()) << "it came";
  playthrough.Tap({-50, -50});
  RunFor(0.1f);
  EXPECT_FALSE(HandRest::IsWaiting()) << "a beat that is no longer asked for waits no more";
}

// Rosa's words that come by themselves leave a breather after her last ones, in which the restaurant goes on and the
// player may act; the other beats, such as the view gliding back, do not wait for it.
TEST_F(HandRestTest, RosasNextWordsLeaveABreatherAfterHerLast) {
  RunFor(2 * HandRest::kRestSeconds);
  ASSERT_TRUE(HandRest::MayTalk()) << "nothing said yet";
  HandRest::NoteTalkOver();
  EXPECT_TRUE(HandRest::MayBeat());
  EXPECT_FALSE(HandRest::MayTalk());
  RunFor(HandRest::kBreatherSeconds - 0.1);
  EXPECT_FALSE(HandRest::MayTalk());
  RunFor(0.2f);
  EXPECT_TRUE(HandRest::MayTalk());
}

// Her words that come by themselves come at a calm moment: as the player looks at what their tap did, or once the hand
// has rested so long that it is not on its way to the next tap. A hand that has rested some seconds is the one of a
// player who looked and is about to tap, and a hand that has only just lifted has its tap answered by what comes.
TEST_F(HandRestTest, RosasWordsComeAsThePlayerLooksAtWhatTheirTapDidOrLongAfter) {
  const struct {
    double afterTap;
    bool talks;
    const char* why;
  } cases[] = {
      {0.2, false, "the tap's own answer"},
      {0.6, true, "the player looks at what the tap did"},
      {3.0, false, "a hand at rest a few seconds is on its way to its next tap"},
      {HandRest::kCalmSeconds - 1, false, "still about to tap"},
      {HandRest::kCalmSeconds + 0.2, true, "a hand at rest so long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    RunFor(HandRest::kBreatherSeconds);
    playthrough.Tap({-50, -50});
    RunFor(static_cast<float>(c.afterTap));
    EXPECT_EQ(HandRest::MayTalk(), c.talks) << c.afterTap << " s after a tap";
    if (c.talks) {
      EXPECT_TRUE(HandRest::MayBeat()) << "the glide to her comes with her words";
    }
  }
}

// Nor do they come as the view glides, or just after, nor just after a panel over the home screen closed, nor while a
// finger is down: only what has waited very long comes then, and never under a finger.
TEST_F(HandRestTest, RosasWordsWaitForTheViewAndTheScreenToSettle) {
  RunFor(static_cast<float>(HandRest::kCalmSeconds) + 1);
  ASSERT_TRUE(HandRest::IsCalm(0));
  HandRest::NoteViewGliding();
  EXPECT_FALSE(HandRest::IsCalm(0)) << "the view glides";
  RunFor(static_cast<float>(HandRest::kViewSettleSeconds) + 0.1f);
  EXPECT_TRUE(HandRest::IsCalm(0)) << "the view has come to rest";
  HandRest::NoteHomeCovered();
  RunFor(static_cast<float>(HandRest::kPanelSettleSeconds) - 0.2f);
  EXPECT_FALSE(HandRest::IsCalm(0)) << "a panel has just closed";
  EXPECT_TRUE(HandRest::IsCalm(2 * HandRest::kTalkRestlessSeconds)) << "what waited very long";
  RunFor(0.3f);
  EXPECT_TRUE(HandRest::IsCalm(0)) << "the home screen has been alone a moment";
  engine::Input::Press({-50, -50});
  Step();
  EXPECT_FALSE(HandRest::IsCalm(2 * HandRest::kTalkRestlessSeconds)) << "a finger is down";
  engine::Input::Release({-50, -50});
  Step();
}

}  // namespace
