#include <map>

#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/MarketBoxData.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/services/Random.h"
#include "engine/ui/Label.h"
#include "framework/core/Game.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/market/MarketBoxMgr.h"
#include "minigames/market/MarketGameController.h"
#include "minigames/market/MarketGameGlobal.h"
#include "minigames/market/MarketTables.h"
#include "support/ClockWalks.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace {

using engine::List;
using Match = MarketGameController::MatchResult;

constexpr int kPower = 4;
constexpr int kResearch = 10008;

int Owned(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }
void SetOwned(int itemId, int count) { PropsManager::Instance().AddProps(itemId, count - Owned(itemId)); }

// Moves, clears and their pay on a board laid out by hand. Good n pays one research item, plus the level's point.
class MarketPlayTest : public GameTest {
 protected:
  void Prepare() override { ProvideMarketTables(kResearch, capped, boxChance); }

  // Lays out the saved board (position -> stack, front first) before the market first starts.
  MarketGameController& Start(const std::map<int, List<int>>& board, int power = 10) {
    auto saved = engine::MakeShared<engine::OrderedMap<int, SavedList<int>>>();
    for (const auto& [pos, stack] : board) (*saved)[pos] = engine::MakeShared<List<int>>(stack);
    GameData::Instance().SetMarketCellDatas(saved);
    GameData::Instance().SetMarketLevel(1);
    SetOwned(kPower, power);
    return RestartMarket();
  }

  static CellCoordinate At(int pos) { return MarketGameController::GetCoordinateByIdx(pos); }

  static List<int> Live(MarketGameController& market, int pos) {
    List<int> ids;
    if (const auto cell = market.GetCellData(At(pos))) {
      for (const auto& item : cell->items) ids.push_back(item->id);
    }
    return ids;
  }
  static List<int> Saved(MarketGameController& market, int pos) {
    const auto* list = market.CellDatas()->Find(pos);
    return list && *list ? **list : List<int>{};
  }

  std::string capped;
  int boxChance = 0;
};

// Shelf 1 waits for a third 1 from position 3; 4s lie behind.
const std::map<int, List<int>> kOneMoveFromAClear{{0, {1, 4}}, {1, {1, 4}}, {2, {0, 4}}, {3, {1}}, {4, {2}},
                                                  {5, {2}},    {6, {2}},    {7, {3, 3}}, {8, {3}}};

TEST_F(MarketPlayTest, AMoveCompletesAShelfWhichClearsOncePaysOnceAndBringsTheGoodsBehindForward) {
  MarketGameController& market = Start(kOneMoveFromAClear);
  int rewarded = 0;
  game::event().Add(MsgType::MarketAddReward, [&](int item, int num, engine::Ref<MarketUICell>) {
    EXPECT_EQ(item, kResearch);
    rewarded += num;
  });

  // A drop on the good at position 0 lands in the shelf's blank cell.
  const CellCoordinate target = market.DropTarget(At(3), At(0), true);
  EXPECT_EQ(target, At(2));
  EXPECT_EQ(market.DropTarget(At(3), At(4), false), CellCoordinate::Invailid);  // locked shelf
  EXPECT_EQ(market.DropTarget(At(4), At(5), true), CellCoordinate::Invailid);   // a full shelf
  market.MoveLastDataToCell(At(3), target);
  EXPECT_EQ(Saved(market, 2), (List<int>{1, 4}));
  EXPECT_EQ(Saved(market, 3), (List<int>{0}));
  EXPECT_EQ(Live(market, 3), (List<int>{0}));

  ASSERT_EQ(market.CheckShelfMatch(1), Match::Clear);
  // Saved at once, live when the animation ends; no pick meanwhile, and a second check neither saves nor pays.
  EXPECT_EQ(Saved(market, 0), (List<int>{4}));
  EXPECT_EQ(Live(market, 0), (List<int>{1, 4}));
  EXPECT_TRUE(market.IsShelfClosing(1));
  EXPECT_EQ(market.CheckShelfMatch(1), Match::Busy);
  EXPECT_EQ(Saved(market, 0), (List<int>{4}));
  EXPECT_EQ(rewarded, 1 + 5);
  EXPECT_EQ(Owned(kPower), 9);
  EXPECT_EQ(market.MarketCurExp(), MarketGameGlobal::Instance().AddMarketExp);
  EXPECT_EQ(GameData::Instance().GetMarketCount(), 1);

  market.EndShelfClear(1);
  market.EndShelfClear(1);  // a late second end changes nothing
  for (int pos = 0; pos < 3; ++pos) EXPECT_EQ(Live(market, pos), Saved(market, pos)) << pos;
  EXPECT_EQ(std::count(market.itemIds.begin(), market.itemIds.end(), 1), 0);
  EXPECT_EQ(std::count(market.itemIds.begin(), market.itemIds.end(), 4), 3);
  EXPECT_FALSE(market.IsShelfClosing(1));

  // The 4s now at the front clear in their turn.
  EXPECT_EQ(market.CheckShelfMatch(1), Match::Clear);
  EXPECT_EQ(rewarded, 12);
}

TEST_F(MarketPlayTest, AGameKilledMidClearComesBackWithoutTheClearedGoodsAndPaysNoMore) {
  MarketGameController& market = Start(kOneMoveFromAClear);
  market.MoveLastDataToCell(At(3), At(2));
  ASSERT_EQ(market.CheckShelfMatch(1), Match::Clear);
  const int count = GameData::Instance().GetMarketCount();

  Restart();  // the animation never ended
  MarketGameController& again = MarketGameController::Instance();
  for (int pos = 0; pos < 9; ++pos) EXPECT_EQ(Live(again, pos), Saved(again, pos)) << pos;
  EXPECT_EQ(Live(again, 0), (List<int>{4}));
  EXPECT_EQ(std::count(again.itemIds.begin(), again.itemIds.end(), 1), 0);
  EXPECT_EQ(again.CheckShelfMatch(1), Match::Clear);  // the 4s, not the 1s again
  EXPECT_EQ(GameData::Instance().GetMarketCount(), count + 1);
}

TEST_F(MarketPlayTest, ThreeBlankFrontsBringTheNextLayerForwardWithoutPay) {
  MarketGameController& market = Start({{0, {0, 5}}, {1, {0, 5}}, {2, {0}}, {3, {5}}});
  EXPECT_EQ(market.CheckShelfMatch(1), Match::Blanks);
  EXPECT_EQ(Live(market, 0), (List<int>{5}));
  EXPECT_EQ(Saved(market, 0), (List<int>{5}));
  EXPECT_EQ(Live(market, 2), (List<int>{0}));  // a single blank stays
  EXPECT_EQ(Saved(market, 2), List<int>{});
  EXPECT_EQ(GameData::Instance().GetMarketCount(), 0);
  EXPECT_EQ(Owned(kPower), 10);
}

TEST_F(MarketPlayTest, TheBoardIsDeadWhenNoShelfCanBeCompleted) {
  struct Case {
    std::map<int, List<int>> board;
    bool dead;
    bool specialShelfOpen = false;
  };
  const Case cases[] = {
      // nine goods at the front, none three times
      {{{0, {1}}, {1, {2}}, {2, {3}}, {3, {1}}, {4, {2}}, {5, {3}}, {6, {4}}, {7, {4}}, {8, {5}}}, true},
      // one blank front and three 4s: alive
      {{{0, {1}}, {1, {2}}, {2, {0}}, {3, {4}}, {4, {2}}, {5, {3}}, {6, {4}}, {7, {4}}, {8, {5}}}, false},
      // one blank front and no good three times: dead
      {{{0, {1}}, {1, {2}}, {2, {0}}, {3, {1}}, {4, {2}}, {5, {3}}, {6, {4}}, {7, {4}}, {8, {5}}}, true},
      // three free cells: alive
      {{{0, {1}}, {1, {2}}, {2, {0}}, {3, {1}}, {4, {2}}, {5, {0}}, {6, {4}}, {7, {0}}, {8, {5}}}, false},
      // nine goods, none three times, but the special shelf is open and empty: three free cells, alive
      {{{0, {1}}, {1, {2}}, {2, {3}}, {3, {1}}, {4, {2}}, {5, {3}}, {6, {4}}, {7, {4}}, {8, {5}}}, false, true},
      // the same with a good on the open special shelf and no good three times: dead
      {{{0, {1}}, {1, {2}}, {2, {3}}, {3, {1}}, {4, {2}}, {5, {3}}, {6, {4}}, {7, {4}}, {8, {5}}, {60, {5}}},
       true,
       true},
  };
  for (const Case& c : cases) {
    GameData::MarketData()->SetIsUnlockSpecialGrid(c.specialShelfOpen);
    MarketGameController& market = Start(c.board);
    EXPECT_EQ(market.IsBoardDead(), c.dead);
    market.CheckSendMarketEnd();
    EXPECT_EQ(GameData::MarketData()->GetIsDead(), c.dead);
    GameData::MarketData()->SetIsDead(false);
    Restart();
  }
}

TEST_F(MarketPlayTest, PowerRegeneratesFromItsAnchorAndAGrantHeardByTheCounterGrantsNothingTwice) {
  MarketGameController& market = Start(kOneMoveFromAClear);
  const MarketGameGlobal& global = MarketGameGlobal::Instance();
  const int cap = global.ShoppingCouponLimit;
  const int step = global.ShoppingCouponTime;
  ASSERT_GT(step, 0);
  const int64_t now = MarketGameController::NowSeconds();
  SetOwned(kPower, cap - 3);
  GameData::Instance().SetMarketRefreshItemTime(now - 2 * step - 50);
  // From here the counter calls it again on every change of the count, as the market screen does.
  int calls = 0;
  game::event().Add(MsgType::ItemNumChange, [&](int) {
    if (++calls < 5) market.RefreshGoodItem();
  });
  MarketGameController::PowerState state = market.RefreshGoodItem();
  EXPECT_EQ(Owned(kPower), cap - 1);
  EXPECT_EQ(GameData::Instance().GetMarketRefreshItemTime(), now - 50);
  EXPECT_TRUE(state.isAddGoodItem);
  EXPECT_EQ(state.nowTime, step - 50);

  EXPECT_GT(calls, 0);

  // Two steps due with one missing: it fills to the cap, the anchor follows now and the countdown stops.
  GameData::Instance().SetMarketRefreshItemTime(now - 2 * step - 50);
  state = market.RefreshGoodItem();
  EXPECT_EQ(Owned(kPower), cap);
  EXPECT_EQ(GameData::Instance().GetMarketRefreshItemTime(), now);
  EXPECT_FALSE(state.isAddGoodItem);

  // Above the cap: nothing granted, and the anchor follows now.
  SetOwned(kPower, cap + 5);
  GameData::Instance().SetMarketRefreshItemTime(now - 10 * step);
  state = market.RefreshGoodItem();
  EXPECT_EQ(Owned(kPower), cap + 5);
  EXPECT_EQ(GameData::Instance().GetMarketRefreshItemTime(), now);
}

// Seeded walks of the clock across midnight, New Year, a year either way and 2038, with the market opened at each move
// and again after a while: the power comes for the whole intervals between, never past the cap, its next step is never
// more than an interval away, and the wait of a used-up board never outlasts its length.
TEST_F(MarketPlayTest, SeededClockWalksPayThePowerOnceAndNeverStopTheTimers) {
  MarketGameController& market = Start(kOneMoveFromAClear);
  const MarketGameGlobal& global = MarketGameGlobal::Instance();
  const int cap = global.ShoppingCouponLimit;
  const int step = global.ShoppingCouponTime;
  const int each = global.ShoppingCouponAutoNum;
  const int wait = global.AutoRefreshShopTime;
  ASSERT_GT(step, 0);
  ASSERT_GT(cap, each);
  WalkTheClock(150, 4.0 * step, step + 1.0, [&](const ClockMove& move) {
    ClockWalk::SetClocks(move.utc);
    SetOwned(kPower, std::min(Owned(kPower), cap / 2));  // spent
    ASSERT_LE(market.RefreshGoodItem().nowTime, step) << move.name;
    const int left = market.RefreshShopTimeLeft();
    ASSERT_LE(left, wait) << move.name;
    const int held = Owned(kPower);
    ClockWalk::Play(move.playedSeconds);
    market.RefreshGoodItem();
    const int intervals = static_cast<int>(move.playedSeconds / step);
    ASSERT_GE(Owned(kPower), std::min(cap, held + intervals * each)) << move.name << " paid too little";
    ASSERT_LE(Owned(kPower), std::min(cap, held + (intervals + 1) * each)) << move.name << " paid too much";
    ASSERT_LE(market.RefreshShopTimeLeft(), std::max(0, left - static_cast<int>(move.playedSeconds)) + 1)
        << move.name << ": the board's wait stood still";
    if (market.RefreshShopTimeLeft() <= 0) market.RestRefreshShopTime();  // dealt again
  });
}

class MarketCappedTest : public MarketPlayTest {
 protected:
  MarketCappedTest() { capped = "1|2|3|4|5|6|7|8"; }
};

TEST_F(MarketCappedTest, ACappedGoodStillCountsItsClearAndADealOfCappedGoodsIsOnlyBlanks) {
  MarketGameController& market = Start(kOneMoveFromAClear);
  int rewarded = 0;
  game::event().Add(MsgType::MarketAddReward, [&](int, int num, engine::Ref<MarketUICell>) { rewarded += num; });
  market.MoveLastDataToCell(At(3), At(2));
  ASSERT_EQ(market.CheckShelfMatch(1), Match::Clear);
  EXPECT_EQ(rewarded, 6);
  EXPECT_EQ(market.GetLimitMax(1), 0);
  market.EndShelfClear(1);
  // The day's single reward of 4... is still there; a second good 1 would pay nothing.
  market.itemIds.insert(market.itemIds.end(), {1, 1, 1});
  market.AddCellData(0, 0);
  rewarded = 0;
  market.OnGetReward(1, {}, true);
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(GameData::Instance().GetMarketCount(), 2);
  EXPECT_EQ(Owned(kPower), 8);

  // With every reward capped, a deal draws no good at all and ends at once.
  for (int id = 1; id <= 8; ++id) {
    if (market.GetLimitMax(id) > 0) market.SetLimitMax(id);
  }
  market.RefreshItem();
  EXPECT_FALSE(market.itemIds.Any([](int id) { return id > 0; }));
  EXPECT_FALSE(market.IsClearOver());  // blanks count, as the board is built

  market.RestCraftMap();
  EXPECT_EQ(market.GetLimitMax(1), 1);
  market.RefreshItem();
  EXPECT_TRUE(market.itemIds.Any([](int id) { return id > 0; }));
}

// The board marks a good whose clear may pay inspiration: it may while one of its rewards pays it and is left today.
TEST_F(MarketCappedTest, AGoodMayPayInspirationUntilItsRewardIsUsedUpForTheDay) {
  MarketGameController& market = Start(kOneMoveFromAClear);
  EXPECT_TRUE(market.MayPayResearch(1));
  market.SetLimitMax(1);
  EXPECT_FALSE(market.MayPayResearch(1));
  EXPECT_TRUE(market.MayPayResearch(2));
  EXPECT_FALSE(market.MayPayResearch(99)) << "no such good";
  market.RestCraftMap();
  EXPECT_TRUE(market.MayPayResearch(1));
}

// The clear that pays the day's last inspiration says so; one that leaves some to pay says nothing.
TEST_F(MarketCappedTest, TheDaysLastInspirationIsSaidWhereItIsPaid) {
  MarketGameController& market = Start(kOneMoveFromAClear);
  const auto toastText = [] {
    const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
    return toast ? toast->GetNode().GetComponentInChildren<engine::Label>()->Text() : std::string();
  };
  for (int row = 3; row <= 8; ++row) market.SetLimitMax(row);
  market.MoveLastDataToCell(At(3), At(2));
  ASSERT_EQ(market.CheckShelfMatch(1), Match::Clear);
  EXPECT_FALSE(market.IsResearchCapReached()) << "good 2 still pays";
  EXPECT_NE(toastText(), Korvel::LocalizationManager::GetString(2150018));
  market.SetLimitMax(2);
  ASSERT_TRUE(market.IsResearchCapReached());

  MarketGameController& again = Start(kOneMoveFromAClear);
  for (int row = 2; row <= 8; ++row) again.SetLimitMax(row);
  *GameData::Instance().GetRestCraftMap()->Find(1) = 1;  // one inspiration left today
  ASSERT_FALSE(again.IsResearchCapReached());
  again.MoveLastDataToCell(At(3), At(2));
  ASSERT_EQ(again.CheckShelfMatch(1), Match::Clear);
  EXPECT_TRUE(again.IsResearchCapReached());
  EXPECT_EQ(toastText(), Korvel::LocalizationManager::GetString(2150018));
}

TEST_F(MarketPlayTest, TheCompoundClearsGoodsAcrossTheBoardWhilePowerLastsAndDoesNothingOnAnEmptyBoard) {
  MarketGameController& market = Start(kOneMoveFromAClear, 2);
  EXPECT_TRUE(market.OnCompoundAllItem());
  EXPECT_EQ(Owned(kPower), 0);
  EXPECT_EQ(GameData::Instance().GetMarketCount(), 2);
  // Two kinds went: three 1s and then the 4s behind them (the first good found at the least depth).
  EXPECT_EQ(std::count(market.itemIds.begin(), market.itemIds.end(), 1), 0);
  for (const auto& [pos, list] : *market.CellDatas()) {
    // A cell whose last good went keeps a blank that is not saved.
    EXPECT_EQ(Live(market, pos), list->empty() ? List<int>{0} : *list) << pos;
  }

  // A board with nothing on it spends nothing.
  for (const auto& [pos, list] : *market.CellDatas()) {
    for (int& id : *list) id = 0;
    for (const auto& item : market.GetCellData(At(pos))->items) item->SetId(0);
  }
  SetOwned(kPower, 3);
  const int clears = GameData::Instance().GetMarketCount();
  EXPECT_FALSE(market.OnCompoundAllItem());
  EXPECT_EQ(Owned(kPower), 3);
  EXPECT_EQ(GameData::Instance().GetMarketCount(), clears);
}

class MarketBoxTest : public MarketPlayTest {
 protected:
  MarketBoxTest() { boxChance = 10000; }
};

TEST_F(MarketBoxTest, ABoxWaitsAloneUntilOpenedAndOpensOnce) {
  Start(kOneMoveFromAClear);
  MarketBoxMgr& boxes = MarketBoxMgr::Instance();
  EXPECT_FALSE(boxes.IsShowBox(false));
  ASSERT_TRUE(boxes.IsShowBox(true));
  const MarketBoxData first = *MarketBoxMgr::Box();
  EXPECT_EQ(first.cfgId, 1);  // the second row weighs nothing
  EXPECT_GT(MarketBoxMgr::EndTime(first), 0);
  EXPECT_TRUE(boxes.IsShowBox(true));
  EXPECT_EQ(MarketBoxMgr::Box()->endTime, first.endTime);

  const int gold = Owned(1);
  boxes.GetReward();
  boxes.GetReward();
  EXPECT_EQ(Owned(1), gold + 50);
  EXPECT_EQ(MarketBoxMgr::Box()->endTime, 0);
  EXPECT_FALSE(boxes.IsShowBox(false));

  // A box for a price that is not held grants and takes nothing.
  auto priced = engine::MakeShared<MarketBoxData>();
  priced->cfgId = 2;
  priced->endTime = MarketGameController::NowSeconds() + 100;
  GameData::MarketData()->SetMarketBoxData(priced);
  const int diamonds = Owned(2);
  EXPECT_FALSE(boxes.PayAndOpen());
  EXPECT_EQ(Owned(1), gold + 50);
  EXPECT_EQ(Owned(2), diamonds);
  EXPECT_GT(MarketBoxMgr::Box()->endTime, 0);
}

// A box that came on a clock set back since waits no longer than it lasts, and then goes.
TEST_F(MarketBoxTest, ABoxFromBeforeAClockSetBackWaitsNoLongerThanItLasts) {
  Start(kOneMoveFromAClear);
  MarketBoxMgr& boxes = MarketBoxMgr::Instance();
  ASSERT_TRUE(boxes.IsShowBox(true));
  const int lasts = MarketBoxMgr::EndTime(*MarketBoxMgr::Box());
  ClockWalk::SetClocks(engine::Clock::UtcNow() - engine::TimeSpan::FromDays(365));
  EXPECT_TRUE(boxes.IsShowBox(false));
  EXPECT_LE(MarketBoxMgr::EndTime(*MarketBoxMgr::Box()), lasts);
  ClockWalk::Play(lasts + 1);
  EXPECT_FALSE(boxes.IsShowBox(false));
}

// Every good pays a hamper, a box that is opened at once, with replenishment points beside it.
class MarketOpenedBoxTest : public MarketPlayTest {
 protected:
  void Prepare() override {
    MarketPlayTest::Prepare();
    std::string rewards = "id,getItem,getNum,limitmax,reward\n";
    for (int id = 1; id <= 8; ++id) rewards += std::to_string(id) + ",10004,1|1,0,35|3|1\n";
    ProvideTable<Korvel::SupermarketConfig>(rewards);
  }
};

// A box opened by the clear is not sent on to be granted a second time; the reward beside it still comes.
TEST_F(MarketOpenedBoxTest, AClearThatOpensABoxGrantsItOnceAndStillPaysTheExtraReward) {
  MarketGameController& market = Start(kOneMoveFromAClear);
  int sentOn = 0;
  int flown = 0;
  game::event().Add(MsgType::MarketAddReward, [&](int, int, engine::Ref<MarketUICell>) { ++sentOn; });
  game::event().Add(MsgType::MarketSpecialRewardFly, [&](int item, engine::Ref<MarketUICell>) { flown += item == 35; });
  const int points = Owned(35);
  market.MoveLastDataToCell(At(3), At(2));
  ASSERT_EQ(market.CheckShelfMatch(1), Match::Clear);
  EXPECT_EQ(sentOn, 0);
  EXPECT_EQ(Owned(35), points + 3);
  EXPECT_EQ(flown, 1);
  EXPECT_EQ(Owned(10004), 0);  // opened, not kept
}

}  // namespace
