/*
 * Plays the pair-matching card game through its panel and checks what a pair earns, when the
 * earnings reach the bag and what the board is told. A pair adds to the panel's running totals at
 * the row its remaining time earns, and the bag changes only when the game ends. The tests
 * therefore read the bag before the end and again after it. Leaving by the exit pays, closing in
 * mid-game does not, and a finished game pays once however it ends.
 */
#include "minigames/cards/CardGamePanel.h"

#include <set>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/EventRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/StreetTables.h"
#include "support/EventEnds.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace {

constexpr int kStreetPoints = 15;
constexpr int kRibbons = 19;

int Held(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }

// Fast pairs pay ribbons and street points; the map's event gold triples the points.
class CardGameTest : public GameTest {
 protected:
  // A reward cell holds item and amount by turns: 15|10|19|1 is ten of item 15 and one of item 19.
  // The rows run from the longest time to the shortest, which a search for the first match relies
  // on.
  void Prepare() override {
    ProvideStreetTables();
    ProvideTable<Korvel::CardConfig>(
        "id,time,reward\n1,150,15|10|19|1\n2,120,15|5\n3,90,15|4\n4,60,15|3\n5,30,15|2\n6,0,15|1\n");
    // No street task, so that nothing spends the ribbons that the game pays.
    ProvideTable<Korvel::StreetTaskConfig>(
        "id,name,icon,picture,type,item,level,time_type,time,bigreward,lottery,"
        "lotterylimit\n");
  }

  // The map is made the open one before the panel shows, and the wait lets the cards appear before
  // a test touches them.
  engine::Ref<CardGamePanel> Open() {
    auto map = MonopolyMapMgr::Instance().GetMonopolyMapData(1);
    MonopolyMapMgr::Instance().SetOpenMapData(map);
    auto panel = Korvel::UIManager::Instance().Show<CardGamePanel>({.layer = 11});
    Await("CardGamePanel/cards");
    return panel;
  }

  // Two cards of the panel that hide the same dish, or two that do not.
  std::pair<engine::Ref<CardGameItem>, engine::Ref<CardGameItem>> Cards(const CardGamePanel& panel, bool same) {
    const auto& cards = panel.Cards();
    for (int i = 0; i < cards.Count(); ++i) {
      for (int j = i + 1; j < cards.Count(); ++j) {
        // Open cards are passed over, so repeated calls move on to new pairs as long as found
        // pairs stay face up.
        if (cards[i]->IsOpen() || cards[j]->IsOpen()) continue;
        if ((cards[i]->Data().foodId == cards[j]->Data().foodId) == same) return {cards[i], cards[j]};
      }
    }
    throw engine::Error("no such pair");
  }

  // The rate and the open map live in shared managers, so they are put back here before the base
  // fixture shuts down.
  void TearDown() override {
    MonopolyManager::Instance().SetRewardRate(1);
    MonopolyMapMgr::Instance().SetOpenMapData(nullptr);
    GameTest::TearDown();
  }
};

TEST_F(CardGameTest, APairEarnsTheFirstRowWhoseTimeTheClockStillBeats) {
  const auto& rows = GameDataHelp::Instance().GetAllCardConfig();
  // The time left must be greater than the row's time, not equal to it. 130 misses 150 but beats
  // 120, so it earns row 2; exactly 120 falls through to row 3; 0.5 beats only the 0 of row 6.
  const std::pair<float, int> cases[] = {{170, 1}, {130, 2}, {120, 3}, {0.5f, 6}};
  for (const auto& [left, row] : cases) {
    const auto found = CardGamePanel::RowFor(rows, left);
    ASSERT_TRUE(found) << left;
    EXPECT_EQ(found->id, row) << left << " s left";
  }
  EXPECT_FALSE(CardGamePanel::RowFor(rows, 0)) << "a pair at the buzzer earns nothing";
  EXPECT_FALSE(CardGamePanel::RowFor(rows, -1));
}

TEST_F(CardGameTest, TheDealTakesEveryDishOnceBeforeAnyTwice) {
  const engine::List<int> menu{11, 12, 13};
  const engine::List<int> eight = CardGamePanel::DrawDishes(menu, 8);
  ASSERT_EQ(eight.Count(), 8) << "a short menu still fills the table";
  // Eight draws from a menu of three make two full rounds, starting at 0 and 3, and two dishes
  // over. Only the full rounds are checked.
  for (int start = 0; start + 3 <= 6; start += 3) {
    const std::set<int> round(eight.begin() + start, eight.begin() + start + 3);
    EXPECT_EQ(round.size(), 3u) << "each round of the menu deals every dish once";
  }
  EXPECT_TRUE(CardGamePanel::DrawDishes({}, 4).empty());

  const auto panel = Open();
  std::map<int, int> perDish;
  for (const auto& card : panel->Cards()) ++perDish[card->Data().foodId];
  EXPECT_EQ(panel->Cards().Count() % 2, 0);
  EXPECT_EQ(static_cast<int>(perDish.size()), panel->Cards().Count() / 2) << "no dish is chosen twice";
  for (const auto& [dish, count] : perDish) EXPECT_EQ(count, 2) << "dish " << dish;
}

TEST_F(CardGameTest, PairsPayAtTheEndScaledByTheStreetAndTheMap) {
  MonopolyManager::Instance().SetRewardRate(2);
  const auto panel = Open();
  const EventEnds ends;
  const int points = Held(kStreetPoints);
  const int ribbons = Held(kRibbons);
  // The first row pays 10 points and a ribbon: 10 x rate 2 x event gold 1 = 20 points, 2 ribbons.
  for (int pair = 0; pair < 2; ++pair) {
    const auto [a, b] = Cards(*panel, true);
    a->OnOpen();
    b->OnOpen();
  }
  EXPECT_EQ(panel->GoldScore(), 40);
  EXPECT_EQ(panel->Score(), 4);
  EXPECT_EQ(Held(kStreetPoints), points) << "nothing is paid while the game runs";

  Tap("CardGamePanel/exit");
  EXPECT_EQ(Held(kStreetPoints), points + 40);
  EXPECT_EQ(Held(kRibbons), ribbons + 4);
  EXPECT_EQ(ends.completed, 1);
  EXPECT_TRUE(play::FindShown("CardGamePanel/cards").empty());
  // A second end, called by hand after the exit has already ended the game, must neither pay nor
  // tell the board again.
  panel->GameEnd();
  EXPECT_EQ(Held(kStreetPoints), points + 40) << "a game pays once";
  EXPECT_EQ(ends.ended, 1);
}

TEST_F(CardGameTest, ClosingLeavesWithoutTheRewardAndTheBoardHearsItFailed) {
  const auto panel = Open();
  const EventEnds ends;
  const int points = Held(kStreetPoints);
  const auto [a, b] = Cards(*panel, true);
  a->OnOpen();
  b->OnOpen();
  Tap("CardGamePanel/close");
  EXPECT_EQ(Held(kStreetPoints), points);
  EXPECT_EQ(ends.ended, 1);
  EXPECT_EQ(ends.completed, 0);
}

TEST_F(CardGameTest, AMissedPairBlocksTapsWhileItShowsThenFoldsBack) {
  const auto panel = Open();
  const auto [a, b] = Cards(*panel, false);
  a->OnOpen();
  b->OnOpen();
  EXPECT_FALSE(panel->CanInteract());
  // A matching pair is picked so that c would be a good move; it stays shut only because the
  // missed pair is still showing.
  const auto [c, d] = Cards(*panel, true);
  c->OnOpen();
  EXPECT_FALSE(c->IsOpen()) << "taps wait while the missed pair shows";
  const float before = panel->TimeLeft();
  // The cards are checked at 2.1 s and the taps at 2.3 s, since folding back and taking taps again
  // need not fall on the same frame.
  RunFor(2.1f);
  EXPECT_LT(panel->TimeLeft(), before - 2) << "the clock keeps running";
  EXPECT_FALSE(a->IsOpen()) << "folded within 0.2 s of the wait";
  EXPECT_FALSE(b->IsOpen());
  RunFor(0.2f);
  EXPECT_TRUE(panel->CanInteract());
}

// A missing node and a node without a label both give "(hidden)", so a failed comparison prints a
// readable text instead of stopping on a null.
std::string Shown(const std::string& name) {
  const auto shown = play::FindShown(name);
  const auto label = shown.empty() ? nullptr : shown[0]->GetComponent<engine::Label>();
  return label ? label->Text() : "(hidden)";
}

TEST_F(CardGameTest, TheGameEndsWhenTheClockRunsOut) {
  const auto panel = Open();
  const EventEnds ends;
  // Half a second past the clock's end the panel is finishing, with its closing line on show; the
  // game itself ends within the next two seconds.
  RunFor(180.5f);
  EXPECT_TRUE(panel->IsFinishing());
  EXPECT_EQ(Shown("CardGamePanel/end"), Korvel::LocalizationManager::GetString(2140004)) << "Time's up!";
  RunFor(2);
  EXPECT_TRUE(panel->IsGameEnd());
  EXPECT_EQ(ends.completed, 1) << "running out of time still ends the game as played";
}

// The last pair found: the table stays a moment with both its cards face up, the final count and a line that says the
// game is won, before the board moves on. The game then ends by itself, or at once by the exit or the close control,
// and pays once either way.
TEST_F(CardGameTest, TheLastPairStaysInViewWithWhatTheGameEarnedBeforeItEnds) {
  EventEnds ends;
  for (const std::string ending : {"", "CardGamePanel/exit", "CardGamePanel/close"}) {
    SCOPED_TRACE(ending.empty() ? "by itself" : ending);
    // One counter serves all three endings, so it starts from zero each time. The points are read
    // afresh too, because the earlier rounds have already paid into the bag.
    ends.Reset();
    const auto panel = Open();
    const int points = Held(kStreetPoints);
    engine::Ref<CardGameItem> last;
    for (int pair = panel->Cards().Count() / 2; pair > 0; --pair) {
      const auto [a, b] = Cards(*panel, true);
      a->OnOpen();
      b->OnOpen();
      last = b;
    }
    ASSERT_TRUE(panel->IsFinishing());
    EXPECT_FALSE(panel->IsGameEnd());
    EXPECT_FALSE(panel->CanInteract());
    RunFor(1);
    EXPECT_TRUE(last->IsOpen()) << "the last pair is still in view";
    EXPECT_EQ(Shown("CardGamePanel/end"), Korvel::LocalizationManager::GetString(2220097));
    EXPECT_EQ(Shown("CardGamePanel/gold/text"), std::to_string(panel->GoldScore())) << "with the final count";
    EXPECT_GT(panel->GoldScore(), 0);
    EXPECT_EQ(Held(kStreetPoints), points) << "paid as the game ends";
    EXPECT_EQ(ends.ended, 0) << "the board waits for the game";
    const float left = panel->TimeLeft();
    if (ending.empty()) {
      // With the second already run, this makes 2.5 s since the last pair, enough for the game to
      // end without a tap.
      RunFor(1.5f);
    } else {
      // The close control pays here, unlike in mid-game, because every pair has been found.
      Tap(ending);
    }
    EXPECT_EQ(panel->TimeLeft(), left) << "the clock stopped with the last pair";
    EXPECT_TRUE(play::FindShown("CardGamePanel/cards").empty());
    EXPECT_EQ(Held(kStreetPoints), points + panel->GoldScore());
    EXPECT_EQ(ends.ended, 1);
    EXPECT_EQ(ends.completed, 1);
  }
}

TEST_F(CardGameTest, AGameCutShortByAKillPaysNothingAndAFinishedOnePaysOnceForGood) {
  const int points = Held(kStreetPoints);
  auto panel = Open();
  auto [a, b] = Cards(*panel, true);
  a->OnOpen();
  b->OnOpen();
  Restart();
  EXPECT_EQ(Held(kStreetPoints), points) << "what a game earns is paid only when it ends";
  EXPECT_TRUE(play::FindShown("CardGamePanel/cards").empty()) << "nothing opens it again";

  // The restart took the old panel away, so the panel and both cards are fetched anew before play
  // goes on.
  panel = Open();
  std::tie(a, b) = Cards(*panel, true);
  a->OnOpen();
  b->OnOpen();
  Tap("CardGamePanel/exit");
  // Read before the second restart, so that the last check catches both a lost payment and a
  // repeated one.
  const int paid = Held(kStreetPoints);
  EXPECT_GT(paid, points);
  Restart();
  EXPECT_EQ(Held(kStreetPoints), paid) << "kept once, and not paid again";
}

}  // namespace
