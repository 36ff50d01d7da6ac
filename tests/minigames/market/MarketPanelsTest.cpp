#include <map>
#include <string>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/MarketRows.h"
#include "data/save/GameData.h"
#include "data/save/records/MarketBoxData.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Templates.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "framework/core/Game.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/market/MarketGameController.h"
#include "minigames/market/MarketGridBoard.h"
#include "minigames/market/MarketGridBuilder.h"
#include "minigames/market/MarketPanel.h"
#include "minigames/market/MarketTables.h"
#include "minigames/market/panels/MarketBagPanel.h"
#include "minigames/market/panels/MarketBoxUI.h"
#include "minigames/market/panels/MarketLevelPanels.h"
#include "minigames/market/panels/MarketSlotsPanel.h"
#include "minigames/market/panels/OnekeyPanelUI.h"
#include "minigames/slots/FruitSlots.h"
#include "support/GameTest.h"
#include "ui/food/ResearchPanel.h"

namespace market_panels_test {

using engine::List;

constexpr int kPower = 4;
constexpr int kReplenish = 35;
constexpr int kDiamond = 2;
constexpr int kEgg = 30001;    // an ingredient
constexpr int kCookie = 14;    // not one
constexpr float kOneDraw = 9;  // seconds for the light to run round, stop, blink and pay

Korvel::UIManager& Panels() { return Korvel::UIManager::Instance(); }
int Owned(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }
void SetOwned(int itemId, int count) { PropsManager::Instance().AddProps(itemId, count - Owned(itemId)); }

// The market's side windows, on the game's own tables.
class MarketPanelsTest : public GameTest {
 protected:
  // Starts the market on a saved board (position -> stack, front first).
  MarketGameController& StartMarket(const std::map<int, List<int>>& board, int level = 1) {
    auto saved = engine::MakeShared<engine::OrderedMap<int, SavedList<int>>>();
    for (const auto& [pos, stack] : board) (*saved)[pos] = engine::MakeShared<List<int>>(stack);
    GameData::Instance().SetMarketCellDatas(saved);
    GameData::Instance().SetMarketLevel(level);
    GameData::Instance().SetMarketRefreshShopTime(MarketGameController::NowSeconds());
    return RestartMarket();
  }

  engine::Ref<OnekeyPanelUI> OneKey() {
    const auto node = engine::Templates::Instantiate("OnekeyPanelUI");
    Step();
    return node->GetComponentInChildren<OnekeyPanelUI>(true);
  }

  engine::Ref<MarketBoxRewardUI> OpeningView() {
    const auto panel = Panels().FindUI<MarketPanel>();
    return panel ? panel->GetComponentInChildren<MarketBoxRewardUI>(true) : nullptr;
  }

  static int DrawsLeft(MarketSlotsPanel& panel) { return panel.GetComponentInChildren<FruitSlots>()->RemainingDraws(); }
};

TEST_F(MarketPanelsTest, AVisitSpinsOnceFreeThenOncePerFurtherRowAtThatRowsPriceAndEachSpinEmptiesTheBar) {
  SetOwned(kReplenish, 140);
  const auto panel = Panels().Show<MarketSlotsPanel>();
  Step();
  const auto wheel = panel->GetComponentInChildren<FruitSlots>();
  // The very first draw of a save lands on the lamp that the settings force.
  EXPECT_EQ(wheel->SlotsState(), FruitSlots::State::Rolling);
  EXPECT_EQ(wheel->Target(), 1);
  EXPECT_FALSE(GameData::Instance().GetIsFirstMarketLottery());
  RunFor(kOneDraw);
  EXPECT_EQ(wheel->SlotsState(), FruitSlots::State::Idle);
  EXPECT_EQ(Owned(kReplenish), 0);  // 140 held, 40 needed: the bar empties all the same
  EXPECT_EQ(panel->LotteryCount(), 1);
  EXPECT_EQ(DrawsLeft(*panel), 2);
  // The count is said in words, under the wheel and clear of the prizes won so far.
  engine::Ref<engine::Label> remain, wonTitle;
  for (const auto& label : panel->GetNode().GetComponentsInChildren<engine::Label>()) {
    if (label->GetNode().Name() == "remain") remain = label;
    if (label->Text() == "Won this visit") wonTitle = label;
  }
  ASSERT_TRUE(remain && wonTitle);
  EXPECT_EQ(remain->Text(), "Spins left: 2");
  const engine::Rect well = wonTitle->GetNode().ParentNode()->GetRect()->WorldRect();
  EXPECT_FALSE(remain->GetNode().GetRect()->WorldRect().Overlaps(well));

  // The second spin costs the second row's 20 diamonds, the third the third row's 40.
  GameData::Instance().AddDiamond(60);
  for (const int price : {20, 40}) {
    const int before = Owned(kDiamond);
    wheel->OnDiamondRotate();
    EXPECT_EQ(before - Owned(kDiamond), price);
    RunFor(kOneDraw);
  }
  EXPECT_EQ(DrawsLeft(*panel), 0);
  GameData::Instance().AddDiamond(100);
  const int before = Owned(kDiamond);
  wheel->OnDiamondRotate();
  EXPECT_EQ(Owned(kDiamond), before);
  EXPECT_EQ(wheel->SlotsState(), FruitSlots::State::Idle);
}

struct OneKeyCase {
  std::string name;
  std::map<int, List<int>> board;
  int usedBefore;      // one-key compounds of the save so far
  int started;         // times the screen's collecting mode started
  int freeLeft;        // free uses after the tap
  int power;           // of 10
  int firstGoodAfter;  // GetFirstItemIdPosId(1) after the tap
};

const OneKeyCase kOneKeyCases[] = {
    // A board without goods starts no flight that would end the collecting mode, and spends no use.
    {"OnABoardWithoutGoodsOnlyCloses", {{0, {0}}, {1, {0}}}, 0, 0, 2, 10, 0},
    // Two clears at one power each: the three 1s at the front, then the three 2s behind them.
    {"ClearsTheBoardOnAFreeUse", {{0, {1, 2}}, {1, {1, 2}}, {2, {0, 2}}, {3, {1}}, {4, {0}}, {5, {0}}}, 0, 1, 1, 8, 0},
    // After the two free uses, without the privilege, it offers the month card and leaves the board.
    {"AfterTwoFreeUsesNeedsThePrivilege", {{0, {1}}, {1, {1}}, {2, {1}}, {3, {0}}}, 2, 0, 0, 10, 1},
};

class MarketOneKeyTest : public MarketPanelsTest, public testing::WithParamInterface<OneKeyCase> {};

TEST_P(MarketOneKeyTest, TapsTheButtonOnce) {
  const OneKeyCase& step = GetParam();
  MarketGameController& market = StartMarket(step.board);
  for (int used = 0; used < step.usedBefore; ++used) GameData::MarketData()->SetMarketCompoundCount();
  SetOwned(kPower, 10);
  const auto window = OneKey();
  int started = 0;
  window->OnShow([&] { ++started; });
  window->OnKey();
  EXPECT_EQ(started, step.started);
  EXPECT_EQ(window->FreeUsesLeft(), step.freeLeft);
  EXPECT_EQ(Owned(kPower), step.power);
  EXPECT_EQ(market.GetFirstItemIdPosId(1), step.firstGoodAfter);
  EXPECT_TRUE(market.IsMove);
  EXPECT_FALSE(window->GetNode().IsActiveSelf());  // the window closes in every case
}

INSTANTIATE_TEST_SUITE_P(Market, MarketOneKeyTest, testing::ValuesIn(kOneKeyCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(MarketPanelsTest, TheLevelWindowsShowTheDishesOfTheNextLevelOrOfTheLevelReached) {
  const struct {
    int level;
    int shown;
    int dishes;
  } cases[] = {{1, 2, 2}, {3, 4, 2}, {10, 10, 1}};  // the highest level shows its own
  MarketGameController& market = StartMarket({});
  for (const auto& step : cases) {
    if (market.Level() != step.level) market.SetLevel(step.level);
    if (const auto levelUp = Panels().FindUI<MarketLevelUpPanel>()) levelUp->Hide();
    const auto panel = Panels().Show<MarketLevelPanel>();
    Step();
    EXPECT_EQ(panel->ShownLevel(), step.shown) << "level " << step.level;
    EXPECT_EQ(panel->GetComponentInChildren<UnLockFoodUI>()->Count(), step.dishes) << "level " << step.level;
    panel->Hide();
    Step();
  }

  // A level gained opens the level-up window with that level's dishes.
  market.SetLevel(2);
  Step();
  const auto levelUp = Panels().FindUI<MarketLevelUpPanel>();
  ASSERT_TRUE(levelUp);
  EXPECT_EQ(levelUp->GetComponentInChildren<UnLockFoodUI>()->Count(), 2);
  // Levels 1 and 2 pay the same research per match: the card leaves that line out rather than show "+2 -> +2".
  EXPECT_TRUE(play::FindShown("MarketLevelUpPanel/old/research/points").empty());
  EXPECT_TRUE(play::FindShown("MarketLevelUpPanel/new/research/points").empty());
  levelUp->Hide();
  Step();
  market.SetLevel(3);
  Step();
  ASSERT_FALSE(play::FindShown("MarketLevelUpPanel/new/research/points").empty());
  EXPECT_EQ(play::FindShown("MarketLevelUpPanel/old/research/points/text")[0]->GetComponent<engine::Label>()->Text(),
            "+2");
  EXPECT_EQ(play::FindShown("MarketLevelUpPanel/new/research/points/text")[0]->GetComponent<engine::Label>()->Text(),
            "+3");
}

// A match that fills the level: the research panel, open under the market, reads the new level's experience, as the
// market's own bar does, not the old level's count against the new level's need.
TEST_F(MarketPanelsTest, ALevelGainedShowsOneCountOnEveryScreen) {
  FunctionMgr::Instance().OpenAllFunction();
  MarketGameController& market = StartMarket({});
  const int need = GameDataHelp::Instance().GetSupermarketLevelById(1)->exp;
  market.SetMarketCurExp(need - 1);
  Panels().Show<ResearchPanel>();
  Step();
  ASSERT_FALSE(play::FindShown("ResearchPanel/marketExp/text").empty());
  market.AddMarketExp();
  Step();
  ASSERT_EQ(market.Level(), 2);
  ASSERT_EQ(market.MarketCurExp(), 0);
  const auto shown = play::FindShown("ResearchPanel/marketExp/text");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0]->GetComponent<engine::Label>()->Text(),
            fmt::format("0/{}", GameDataHelp::Instance().GetSupermarketLevelById(2)->exp));
  EXPECT_EQ(GameData::Instance().GetMarketCurExp(), 0);
}

// The level-up card reads from the level left to the level reached, as the restaurant's own does: old, arrow, new,
// left to right, each side clear of the other.
TEST_F(MarketPanelsTest, TheLevelUpCardReadsFromTheOldLevelToTheNew) {
  MarketGameController& market = StartMarket({});
  for (const int level : {2, 3}) {  // without and with the research line
    market.SetLevel(level);
    Step(2);
    ASSERT_TRUE(Panels().FindUI<MarketLevelUpPanel>());
    const auto rectOf = [](const std::string& name) {
      const auto shown = play::FindShown(name);
      return shown.empty() ? engine::Rect{} : shown[0]->GetComponent<engine::RectTransform>()->WorldRect();
    };
    const engine::Rect old = rectOf("MarketLevelUpPanel/levels/Row/old");
    const engine::Rect arrow = rectOf("MarketLevelUpPanel/levels/Row/arrow");
    const engine::Rect reached = rectOf("MarketLevelUpPanel/levels/Row/new");
    ASSERT_GT(old.Width(), 0) << "level " << level;
    EXPECT_LE(old.max.x, arrow.min.x) << "level " << level;
    EXPECT_LE(arrow.max.x, reached.min.x) << "level " << level;
    EXPECT_EQ(play::FindShown("MarketLevelUpPanel/old/level")[0]->GetComponent<engine::Label>()->Text(),
              std::to_string(level - 1));
    EXPECT_EQ(play::FindShown("MarketLevelUpPanel/new/level")[0]->GetComponent<engine::Label>()->Text(),
              std::to_string(level));
    Panels().FindUI<MarketLevelUpPanel>()->Hide();
    Step();
  }
}

TEST_F(MarketPanelsTest, TheBagListsHeldIngredientsOnly) {
  SetOwned(kEgg, 5);
  SetOwned(kCookie, 7);
  const auto bag = Panels().Show<MarketBagPanel>();
  Step();
  EXPECT_EQ(bag->CellCount(), 1);
  // A tap on the cell opens the ingredient's details.
  Tap("MarketBagPanel/bag/cell0");
  RunFor(0.5f);
  EXPECT_TRUE(Panels().FindUI("ItemDetailPanel"));
  SetOwned(kEgg, 0);
  bag->RefreshUI();
  EXPECT_EQ(bag->CellCount(), 0);
}

TEST_F(MarketPanelsTest, ABoxOpensForItsPriceOnlyWhenThePriceIsHeld) {
  StartMarket({});
  auto box = engine::MakeShared<MarketBoxData>();
  box->cfgId = 2;  // 2000 gold and 5 cookies for 10 diamonds
  box->endTime = MarketGameController::NowSeconds() + 600;
  GameData::MarketData()->SetMarketBoxData(box);
  const int cookies = Owned(kCookie);

  ASSERT_TRUE(Panels().Show<MarketPanel>());
  Tap("MarketBoxUI/box");
  const auto view = OpeningView();
  ASSERT_TRUE(view && view->IsShown());
  view->GetItemReward();
  Step();
  EXPECT_TRUE(view->IsShown());
  EXPECT_EQ(Owned(kCookie), cookies);
  EXPECT_GT(GameData::MarketData()->GetMarketBoxData()->endTime, 0);

  GameData::Instance().AddDiamond(15);
  view->GetItemReward();
  Step();
  EXPECT_FALSE(view->IsShown());
  EXPECT_EQ(Owned(kDiamond), 5);
  EXPECT_EQ(Owned(kCookie), cookies + 5);
  EXPECT_EQ(GameData::MarketData()->GetMarketBoxData()->endTime, 0);
}

TEST_F(MarketPanelsTest, TheBackKeyClosesEachWindowAndASpinCutShortIsPaidOnce) {
  StartMarket({});
  const int research = Owned(10008);
  for (const std::string name : {"MarketBagPanel", "MarketLevelPanel", "MarketLevelUpPanel", "MarketSlotsPanel"}) {
    Panels().Show(name);
    RunFor(0.5f);
    ASSERT_TRUE(Panels().FindUI(name)) << name;
    engine::Input::PressKey(engine::Key::Back);
    Step(2);
    EXPECT_FALSE(Panels().FindUI(name)) << name;
  }
  // The slots draw's free first spin was running: closing hands out its 10 research items, once.
  RunFor(kOneDraw);
  EXPECT_EQ(Owned(10008), research + 10);
}

// Beside its clock the small box's time read as a time of day: it says that it counts down to the box's end.
TEST_F(MarketPanelsTest, TheSmallBoxsTimeReadsAsACountdown) {
  StartMarket({});
  auto waiting = engine::MakeShared<MarketBoxData>();
  waiting->cfgId = 1;
  waiting->endTime = MarketGameController::NowSeconds() + 9 * 60 + 16;  // within the box's 10 minutes
  GameData::MarketData()->SetMarketBoxData(waiting);
  const auto panel = Panels().Show<MarketPanel>();
  ASSERT_TRUE(panel);
  Step(2);
  const auto small = panel->GetComponentInChildren<MarketBoxUI>(true);
  ASSERT_TRUE(small);
  const auto label = small->GetNode().FindDeep("time")->GetComponentInChildren<engine::Label>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->Text(), engine::Format(engine::Texts::Get(2160031), "09:16"));
}

// The screen shows a waiting box and hides it when its time runs out. A clear that wins a new box flies it from the
// shelf to its place, and its view opens; clears while it waits roll nothing.
TEST_F(MarketPanelsTest, AWonBoxFliesInAndOpensOnItsOwnTapAndTheSmallBoxHidesWhenItsTimeRunsOut) {
  StartMarket({});
  auto waiting = engine::MakeShared<MarketBoxData>();
  waiting->cfgId = 1;
  waiting->endTime = MarketGameController::NowSeconds() + 2;
  GameData::MarketData()->SetMarketBoxData(waiting);
  const auto panel = Panels().Show<MarketPanel>();
  ASSERT_TRUE(panel);
  Step(2);
  const auto small = panel->GetComponentInChildren<MarketBoxUI>(true);
  ASSERT_TRUE(small);
  const auto box = small->GetNode().Find("box");
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->IsActiveSelf());
  EXPECT_FALSE(OpeningView()->IsShown()) << "a box that waits opens when it is tapped";
  RunFor(3);
  EXPECT_FALSE(box->IsActiveSelf());

  // Once it has gone, clears roll again (level 1: 15 in 100) until one wins a box.
  const auto cell = panel->Board()->Builder()->CellAt(4);
  const auto flyer = panel->GetNode().FindDeep("boxFlyer");
  ASSERT_TRUE(flyer);
  for (int clear = 0; clear < 200 && !flyer->IsActiveSelf(); ++clear) game::event().Send(MsgType::MarketCompound, cell);
  ASSERT_TRUE(flyer->IsActiveSelf());
  EXPECT_FALSE(box->IsActiveSelf()) << "the small box shows when the flight lands";
  const MarketBoxData won = *GameData::MarketData()->GetMarketBoxData();
  EXPECT_NE(won.cfgId, 0);
  for (int clear = 0; clear < 50; ++clear) game::event().Send(MsgType::MarketCompound, cell);
  RunFor(2.2f);
  EXPECT_FALSE(flyer->IsActiveSelf());
  EXPECT_TRUE(box->IsActiveSelf());
  // The view waits for the box's own tap: a good dropped meanwhile lands on its shelf, not on a pop-up.
  EXPECT_FALSE(OpeningView()->IsShown());
  Tap("MarketBoxUI/box");
  Step(2);
  EXPECT_TRUE(OpeningView()->IsShown());
  EXPECT_EQ(GameData::MarketData()->GetMarketBoxData()->cfgId, won.cfgId);
  EXPECT_EQ(GameData::MarketData()->GetMarketBoxData()->endTime, won.endTime);
  // The back key closes the view before it leaves the market.
  engine::Input::PressKey(engine::Key::Back);
  Step(2);
  EXPECT_FALSE(OpeningView()->IsShown());
  EXPECT_TRUE(Panels().FindUI<MarketPanel>());
}

}  // namespace market_panels_test
