#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/anim/UiFigure.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Random.h"
#include "engine/ui/Label.h"
#include "framework/core/Game.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/RollAndFly.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/world/effects/TipsItemMoveUI.h"
#include "minigames/market/MarketCellData.h"
#include "minigames/market/MarketDragController.h"
#include "minigames/market/MarketGameController.h"
#include "minigames/market/MarketGameGlobal.h"
#include "minigames/market/MarketGridBoard.h"
#include "minigames/market/MarketGridBuilder.h"
#include "minigames/market/MarketGridUIGroup.h"
#include "minigames/market/MarketPanel.h"
#include "minigames/market/MarketTables.h"
#include "minigames/market/MarketUICell.h"
#include "minigames/market/MarketUIItem.h"
#include "online/ads/ADMgr.h"
#include "support/GameTest.h"
#include "ui/food/ResearchPanel.h"

namespace {

using engine::List;

constexpr int kScreenPower = 4;
constexpr int kScreenResearch = 10008;

void FillPower(int count) {
  PropsManager& props = PropsManager::Instance();
  props.AddProps(kScreenPower, count - props.GetPropsCount(kScreenPower));
}

// A stack of a single blank is the same as no stack: the board keeps one in every open cell.
List<int> Normal(List<int> ids) {
  if (ids.Count() == 1 && ids[0] == 0) ids.clear();
  return ids;
}

// The market screen played by the hand, against its model and its save.
class MarketScreenTest : public GameTest {
 protected:
  void Prepare() override {
    ProvideMarketTables(kScreenResearch);
    // The same goods, drawn, as the screen shows them.
    std::string goods = "id,name,icon,getItem,getweight\n";
    const char* icons[] = {"market_loaf",      "market_jam",       "market_banana",   "market_melon",
                           "ingredient_apple", "ingredient_lemon", "market_tin_fish", "market_juice"};
    for (int id = 1; id <= 8; ++id)
      goods += std::to_string(id) + ",0," + icons[id - 1] + "," + std::to_string(id) + ",100\n";
    ProvideTable<Korvel::CommodityConfig>(goods);
  }

  void Open() {
    GameData::Instance().SetMarketLevel(std::max(1, GameData::Instance().GetMarketLevel()));
    FillPower(1000000);
    panel = Korvel::UIManager::Instance().Show<MarketPanel>();
    ASSERT_TRUE(panel);
    Step(2);
    board = panel->Board();
    ASSERT_TRUE(board);
    hand = board->GetComponent<MarketDragController>();
    ASSERT_TRUE(hand);
  }

  MarketGameController& Market() { return MarketGameController::Instance(); }

  // Saves and restores a board on which shelf 1 waits for a third 1 from position 3; behind its fronts lie 5, 6, 5.
  void SaveShelfOneWaitingForAThird() {
    auto saved = engine::MakeShared<engine::OrderedMap<int, SavedList<int>>>();
    const std::map<int, List<int>> layout{{0, {1, 5}}, {1, {1, 6}}, {2, {0, 5}}, {3, {1}},   {4, {2}},
                                          {5, {2, 6}}, {6, {2, 6}}, {7, {3, 3}}, {8, {3, 5}}};
    for (const auto& [pos, stack] : layout) (*saved)[pos] = engine::MakeShared<List<int>>(stack);
    GameData::Instance().SetMarketCellDatas(saved);
    Market().RestoreData();
  }
  engine::Ref<MarketGridBuilder> Builder() { return board->Builder(); }

  List<int> Live(int pos) {
    List<int> ids;
    if (const auto cell = Market().GetCellData(MarketGameController::GetCoordinateByIdx(pos))) {
      for (const auto& item : cell->items) ids.push_back(item->id);
    }
    return ids;
  }
  List<int> Saved(int pos) {
    const auto* list = Market().CellDatas()->Find(pos);
    return list && *list ? **list : List<int>{};
  }

  // The live board, the saved one and the cells on screen tell the same story; every good is there a multiple of
  // three times, as dealt, and the list of ids left agrees.
  void ExpectAgree(const std::string& when) {
    MarketGameController& market = Market();
    std::map<int, int> goods;
    for (int pos = 0; pos < 63; ++pos) {
      const bool closing = market.IsShelfClosing(MarketGameController::ShelfIdOf(pos));
      List<int> live = Live(pos);
      if (closing && !live.empty()) {
        if (live[0] > 0) ++goods[live[0]];
        live.RemoveAt(0);
      }
      ASSERT_EQ(Normal(live), Normal(Saved(pos))) << when << ": position " << pos;
      for (const int id : Saved(pos)) {
        if (id > 0) ++goods[id];
      }
      const auto view = Builder()->CellAt(pos);
      if (!view || !view->CellData()) continue;
      ASSERT_EQ(view->CellData(), market.GetCellData(MarketGameController::GetCoordinateByIdx(pos)))
          << when << ": the cell on screen shows another stack at " << pos;
      // A closing shelf still shows its goods, and a fly-in shows the stacks layer by layer.
      if (closing || board->IsFlyingIn()) continue;
      const auto front = view->CellData()->GetLastOneItem();
      ASSERT_EQ(view->Front()->ItemData(), front) << when << ": front on screen at " << pos;
    }
    std::map<int, int> left;
    for (const int id : market.itemIds) {
      if (id > 0) ++left[id];
    }
    ASSERT_EQ(goods, left) << when;
    for (const auto& [id, count] : goods) ASSERT_EQ(count % 3, 0) << when << ": good " << id;
  }

  int Front(int pos) {
    const List<int> saved = Saved(pos);
    return saved.empty() ? 0 : saved[0];
  }

  // A move that completes a shelf when `need` is 2, or that puts a second good beside its like when it is 1: a shelf
  // with a free cell and `need` equal fronts, and one more of them at the front of another shelf.
  bool ClearingMove(int need) {
    for (int shelf = 0; shelf < 21; ++shelf) {
      const auto view = Builder()->GetMarketGridUIGroup(shelf);
      if (!view || !view->IsUnlock() || view->IsSpecialGrid() || Market().IsShelfClosing(shelf + 1)) continue;
      const int first = shelf * 3;
      for (int free = first; free < first + 3; ++free) {
        if (Front(free) != 0) continue;
        const int a = free == first ? first + 1 : first;
        const int b = free == first + 2 ? first + 1 : first + 2;
        int id = Front(a);
        if (need == 2 && (id == 0 || Front(b) != id)) continue;
        if (need == 1) {
          if ((id == 0) == (Front(b) == 0)) continue;
          id = std::max(id, Front(b));
        }
        for (int pos = 0; pos < 63; ++pos) {
          if (MarketGameController::ShelfIdOf(pos) == shelf + 1 || Front(pos) != id) continue;
          // A player leaves a pair alone, and a full shelf while it clears.
          const int other = (MarketGameController::ShelfIdOf(pos) - 1) * 3;
          if ((Front(other) == id) + (Front(other + 1) == id) + (Front(other + 2) == id) >= 2) continue;
          const auto from = Builder()->CellAt(pos);
          if (!from || !from->CellData() || !hand->PickAt({}, from)) return false;
          hand->DropOn(MarketGameController::GetCoordinateByIdx(free));
          return true;
        }
      }
    }
    return false;
  }

  // One move as a player makes it: often one that clears, else a random good to a random cell, sometimes off the
  // board.
  void RandomMove() {
    if (engine::Random::Range(0, 3) > 0 && (ClearingMove(2) || ClearingMove(1))) return;
    List<int> open;
    for (int p = 0; p < 63; ++p) {
      if (Builder()->CellAt(p) && Builder()->CellAt(p)->CellData()) open.push_back(p);
    }
    // Now and then a press on a locked shelf.
    const auto from = engine::Random::Range(0, 10) == 0
                          ? Builder()->CellList()[engine::Random::Range(0, 63)]
                          : Builder()->CellAt(open[engine::Random::Range(0, open.Count())]);
    if (!hand->PickAt({}, from)) return;
    // Mostly onto an open shelf, now and then onto a locked one or off the board.
    const int pick = engine::Random::Range(-8, open.Count());
    const int pos = pick >= 0 ? open[pick] : pick < -4 ? engine::Random::Range(0, 63) : -1;
    hand->DropOn(pos < 0 ? CellCoordinate(-1, -1) : MarketGameController::GetCoordinateByIdx(pos));
  }

  // Saves and restores a board whose three open shelves are full, none of three alike: no move is left.
  void SaveStuckBoard() {
    auto saved = engine::MakeShared<engine::OrderedMap<int, SavedList<int>>>();
    for (int shelf = 0; shelf < 3; ++shelf) {
      for (int k = 0; k < 3; ++k)
        (*saved)[shelf * 3 + k] = engine::MakeShared<List<int>>(List<int>{(shelf + k) % 3 + 1});
    }
    GameData::Instance().SetMarketCellDatas(saved);
    Market().RestoreData();
  }

  // Uses up the day's ads of each kind named, then opens a stuck board and lets the market see it: the board's word.
  engine::Ref<engine::Node> OpenStuckWithAdsUsedUp(std::initializer_list<ADId> usedUp) {
    for (const ADId id : usedUp) {
      const auto ad = ADMgr::Instance().GetADData(id);
      if (!ad) {
        ADD_FAILURE() << "no ad " << static_cast<int>(id);
        return {};
      }
      while (ad->Limit() > 0) ad->PlayAdOver();
    }
    SaveStuckBoard();
    Open();
    if (HasFatalFailure()) return {};
    Market().CheckSendMarketEnd();
    Step(2);
    return board->GetNode().FindDeep("stuck");
  }

  std::string ToastText() const {
    const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
    return toast ? toast->GetNode().GetComponentInChildren<engine::Label>()->Text() : std::string();
  }

  engine::Ref<MarketPanel> panel;
  engine::Ref<MarketGridBoard> board;
  engine::Ref<MarketDragController> hand;
};

// Thousands of moves, cut at random by restarts and by closing the screen, often in the middle of a glide, a landing
// or a clear: the board on screen, the live one and the saved one never part, no good is made or lost, and each clear
// pays once.
TEST_F(MarketScreenTest, ARandomPlayOfTenThousandMovesKeepsTheBoardsTogetherAndPaysEachClearOnce) {
  engine::Random::Seed(20261229);
  Open();
  int paid = 0;
  int rewards = 0;
  const auto count = [&] { rewards += 1; };
  game::event().Add(MsgType::MarketAddReward, [&](int, int, engine::Ref<MarketUICell>) { count(); });
  int clearsBefore = GameData::Instance().GetMarketCount();
  for (int move = 1; move <= 10000; ++move) {
    RandomMove();
    // A stuck or used-up board is dealt again, as the ad or the end of the wait does, with or without the fly-in.
    if (Market().IsMove && (Market().IsBoardDead() || Market().IsClearOver()) && Market().ClosingShelves().empty()) {
      board->OnRefreshAllCell(engine::Random::Range(0, 2) == 0);
    }
    // Sometimes the next move comes at once, sometimes mid-animation, sometimes when all is still.
    Step(engine::Random::Range(0, 4) == 0 ? engine::Random::Range(5, 40) : engine::Random::Range(0, 3));
    ExpectAgree("move " + std::to_string(move));
    if (HasFatalFailure()) return;
    // Each clear pays once, at the moment it is counted.
    ASSERT_EQ(GameData::Instance().GetMarketCount() - clearsBefore + paid, rewards) << "move " << move;
    if (move % 1000 == 0) {
      // A restart in the middle of whatever runs; the save must hold the board the player saw.
      paid += GameData::Instance().GetMarketCount() - clearsBefore;
      std::map<int, List<int>> before;
      for (int pos = 0; pos < 63; ++pos) before[pos] = Normal(Saved(pos));
      Restart();
      game::event().Add(MsgType::MarketAddReward, [&](int, int, engine::Ref<MarketUICell>) { count(); });
      clearsBefore = GameData::Instance().GetMarketCount();
      Open();
      if (HasFatalFailure()) return;
      for (int pos = 0; pos < 63; ++pos) ASSERT_EQ(Normal(Saved(pos)), before[pos]) << "restart at " << move;
      ExpectAgree("after the restart at " + std::to_string(move));
    } else if (move % 137 == 0) {
      // Leaving and coming back while a clear may be running ends it once.
      Korvel::UIManager::Instance().Hide<MarketPanel>();
      Step();
      Open();
      if (HasFatalFailure()) return;
      ExpectAgree("after reopening at " + std::to_string(move));
    }
  }
  paid += GameData::Instance().GetMarketCount() - clearsBefore;
  EXPECT_GT(paid, 100) << "the play cleared shelves";
}

// A clear in mid-animation ends exactly once whichever comes first: the screen closing, a new deal or a rebinding.
TEST_F(MarketScreenTest, ARunningClearEndsOnceWhenTheScreenClosesOrTheBoardIsDealtOrRebound) {
  for (const int cut : {0, 1, 2}) {
    // Shelf 1 waits for a third 1 from position 3; behind its fronts lie 5, 6, 5.
    SaveShelfOneWaitingForAThird();
    Open();
    if (HasFatalFailure()) return;
    const int clears = GameData::Instance().GetMarketCount();
    ASSERT_TRUE(hand->PickAt({}, Builder()->CellAt(3)));
    hand->DropOn(MarketGameController::GetCoordinateByIdx(2));
    Step(30);  // the landing ends in the shelf's check; the clear is being played
    ASSERT_TRUE(Market().IsShelfClosing(1)) << cut;
    ASSERT_TRUE(Builder()->GetMarketGridUIGroup(0)->IsClearing());
    // A pick from the clearing shelf is refused.
    EXPECT_FALSE(hand->PickAt({}, Builder()->CellAt(0)));
    switch (cut) {
      case 0: Korvel::UIManager::Instance().Hide<MarketPanel>(); break;
      case 1: game::event().Send(MsgType::MarketUIShowOnMatch); break;
      case 2: board->OnRefreshAllCell(false); break;
    }
    Step(60);
    EXPECT_FALSE(Market().IsShelfClosing(1)) << cut;
    EXPECT_EQ(GameData::Instance().GetMarketCount(), clears + 1) << cut;
    if (cut != 2) {
      EXPECT_EQ(Live(0), (List<int>{5})) << cut;
      EXPECT_EQ(Saved(0), (List<int>{5})) << cut;
      EXPECT_EQ(Saved(2), (List<int>{5})) << cut;
    }
    if (cut == 0) Open();
    if (HasFatalFailure()) return;
    ExpectAgree("cut " + std::to_string(cut));
    Korvel::UIManager::Instance().Hide<MarketPanel>();
    Step();
  }
}

// A used-up board counts down while the player looks at it and deals again when the wait is over.
TEST_F(MarketScreenTest, AUsedUpBoardCountsDownOnScreenAndDealsAgain) {
  auto saved = engine::MakeShared<engine::OrderedMap<int, SavedList<int>>>();
  (*saved)[0] = engine::MakeShared<List<int>>(List<int>{0});
  GameData::Instance().SetMarketCellDatas(saved);
  GameData::Instance().SetMarketRefreshShopTime(MarketGameController::NowSeconds());
  Market().RestoreData();
  Open();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Market().IsClearOver());
  const float before = board->NowShopTime();
  RunFor(2);
  EXPECT_LT(board->NowShopTime(), before - 1);
  const int refreshes = GameData::Instance().GetReplenishmentCount();
  RunFor(board->NowShopTime() - 1);
  for (int frame = 0; frame < 2000 && GameData::Instance().GetReplenishmentCount() == refreshes; ++frame) Step();
  EXPECT_EQ(GameData::Instance().GetReplenishmentCount(), refreshes + 1);
  EXPECT_FALSE(Market().IsClearOver());
  EXPECT_FALSE(Market().IsMove) << "picks wait while the goods fly in";
  RunFor(10);
  EXPECT_TRUE(Market().IsMove) << "the fly-in hands the board back";
  ExpectAgree("after the deal");
}

// Three blank fronts that were the last of the board start the wait of a used-up board, however long ago the last
// deal was.
TEST_F(MarketScreenTest, ClearingTheLastBlanksStartsTheWaitOfAUsedUpBoard) {
  auto saved = engine::MakeShared<engine::OrderedMap<int, SavedList<int>>>();
  for (const int pos : {0, 1, 2}) (*saved)[pos] = engine::MakeShared<List<int>>(List<int>{0});
  (*saved)[3] = engine::MakeShared<List<int>>(List<int>{5});
  GameData::Instance().SetMarketCellDatas(saved);
  GameData::Instance().SetMarketRefreshShopTime(MarketGameController::NowSeconds() - 100000);
  Market().RestoreData();
  Open();
  if (HasFatalFailure()) return;
  ASSERT_FALSE(Market().IsClearOver());
  const int refreshes = GameData::Instance().GetReplenishmentCount();
  game::event().Send(MsgType::MarketCheckMatch);
  Step(3);
  ASSERT_TRUE(Market().IsClearOver());
  EXPECT_EQ(GameData::Instance().GetReplenishmentCount(), refreshes) << "no deal before the wait";
  EXPECT_GT(board->NowShopTime(), MarketGameGlobal::Instance().AutoRefreshShopTime - 5);
  EXPECT_GE(GameData::Instance().GetMarketRefreshShopTime(), MarketGameController::NowSeconds() - 1);
}

// The clear that fills the level opens the next level's shelves at once, while it is still being played.
TEST_F(MarketScreenTest, ALevelUpOpensItsShelvesAtOnce) {
  SaveShelfOneWaitingForAThird();
  Open();
  if (HasFatalFailure()) return;
  const auto row = Market().SuperLevelCfg();
  ASSERT_TRUE(row);
  Market().SetMarketCurExp(row->exp - MarketGameGlobal::Instance().AddMarketExp);
  const auto shelf4 = Builder()->GetMarketGridUIGroup(3);
  ASSERT_FALSE(shelf4->IsUnlock());
  ASSERT_TRUE(hand->PickAt({}, Builder()->CellAt(3)));
  hand->DropOn(MarketGameController::GetCoordinateByIdx(2));
  for (int frame = 0; frame < 120 && !Market().IsShelfClosing(1); ++frame) Step();
  ASSERT_TRUE(Market().IsShelfClosing(1));
  EXPECT_EQ(Market().Level(), 2);
  EXPECT_TRUE(shelf4->IsUnlock());
  EXPECT_TRUE(shelf4->GetNode().Find("goods")->IsActiveSelf());
}

// The builder can also make a cell for every stack from its cell template, in place, and reuses them the next time.
TEST_F(MarketScreenTest, SpawnedCellsStandOnTheirStacksAndAreReused) {
  Open();
  if (HasFatalFailure()) return;
  int stacks = 0;
  for (int pos = 0; pos < 63; ++pos)
    stacks += Market().GetCellData(MarketGameController::GetCoordinateByIdx(pos)) ? 1 : 0;
  ASSERT_GT(stacks, 0);
  Builder()->UpdateAllCell();
  const int children = Builder()->GetNode().ChildCount();
  ASSERT_EQ(Builder()->SpawnedCells().Count(), stacks);
  for (const auto& cell : Builder()->SpawnedCells()) {
    const int pos = cell->CellData()->pos;
    EXPECT_EQ(cell->CellData(), Market().GetCellData(MarketGameController::GetCoordinateByIdx(pos)));
    const engine::Vec2 at = Builder()->CellToLocalPos(pos % 9, pos / 9);
    EXPECT_NEAR(cell->GetNode().LocalPosition().x, at.x, 0.01f) << pos;
    EXPECT_NEAR(cell->GetNode().LocalPosition().y, at.y, 0.01f) << pos;
  }
  EXPECT_FLOAT_EQ(Builder()->CellToLocalPos(0, 0).x, -4 * Builder()->CellWidth());
  Builder()->UpdateAllCell();
  EXPECT_EQ(Builder()->GetNode().ChildCount(), children);
  Builder()->ClearAllCell();
  EXPECT_TRUE(Builder()->SpawnedCells().empty());
}

// The "+" of the power plays the power ad, and a watched ad fills the power once.
TEST_F(MarketScreenTest, ThePlusOfThePowerPlaysItsAdAndPaysTheRefillOnce) {
  Open();
  if (HasFatalFailure()) return;
  const int before = PropsManager::Instance().GetPropsCount(kScreenPower);
  Tap("MarketPanel/power/add");
  Await("HouseAdScreen");
  RunFor(7);
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(kScreenPower),
            before + MarketGameGlobal::Instance().ShoppingCouponLimit);
}

// A locked shelf shows its lock and the level that opens it; the special shelf stands on the board only while the
// board is stuck, and says that an ad opens it.
TEST_F(MarketScreenTest, ALockedShelfShowsItsLockAndTheWayToOpenItAndHidesItsGoods) {
  Open();
  if (HasFatalFailure()) return;
  const auto shelf = Builder()->GetMarketGridUIGroup(3);  // shelf 4 opens at level 2
  ASSERT_FALSE(shelf->IsUnlock());
  const engine::Node& node = shelf->GetNode();
  EXPECT_TRUE(node.Find("lock")->IsActiveSelf());
  EXPECT_FALSE(node.Find("goods")->IsActiveSelf());
  EXPECT_FALSE(node.Find("frame")->IsActiveSelf());
  EXPECT_EQ(node.Find("lock/lockText")->GetComponent<engine::Label>()->Text(), Market().UnlockStr(4));
  EXPECT_NE(Market().UnlockStr(4).find('2'), std::string::npos);
  shelf->SetUnlockState(true);
  EXPECT_FALSE(node.Find("lock")->IsActiveSelf());
  EXPECT_TRUE(node.Find("goods")->IsActiveSelf());
  EXPECT_TRUE(shelf->IsUnlock());

  const auto special = Builder()->GetMarketGridUIGroup(20);
  ASSERT_TRUE(special->IsSpecialGrid());
  EXPECT_FALSE(special->GetNode().IsActiveSelf());
  GameData::MarketData()->SetIsDead(true);
  game::event().Send(MsgType::MarketUIShowOnMatch);
  EXPECT_TRUE(special->GetNode().IsActiveSelf());
  EXPECT_FALSE(special->IsUnlock());
  EXPECT_EQ(special->GetNode().Find("lock/lockText")->GetComponent<engine::Label>()->Text(),
            Korvel::LocalizationManager::GetString(816));

  // The board says it is stuck and offers the shelf; once the ad has opened it, the offer no longer covers its goods.
  const auto offer = board->GetNode().FindDeep("adNode");
  GameData::MarketData()->SetIsDead(false);
  game::event().Send(MsgType::MarketUIShowOnMatch);
  ASSERT_FALSE(special->GetNode().IsActiveSelf());
  GameData::MarketData()->SetIsDead(true);
  game::event().Send(MsgType::MarketDead);
  EXPECT_TRUE(offer->IsActiveSelf());
  EXPECT_TRUE(special->GetNode().IsActiveSelf()) << "the shelf that the offer opens stands under it at once";
  GameData::MarketData()->SetIsUnlockSpecialGrid(true);
  game::event().Send(MsgType::MarketUIShowOnMatch);
  EXPECT_TRUE(special->IsUnlock());
  EXPECT_FALSE(offer->IsActiveSelf());
}

// The first visit's word on how the shelves play stands under the shelves, open and locked, and goes with the first
// clear, which shows that the player knows how they play; a later visit does not bring it back.
TEST_F(MarketScreenTest, TheFirstVisitsWordCoversNoShelfAndGoesWithTheFirstClear) {
  SaveShelfOneWaitingForAThird();
  Open();
  if (HasFatalFailure()) return;
  const auto strip = panel->GetNode().FindDeep("howTo");
  ASSERT_TRUE(strip);
  Step(2);
  ASSERT_TRUE(strip->IsActiveInHierarchy());
  const engine::Rect word = strip->GetComponent<engine::RectTransform>()->WorldRect();
  for (int shelf = 1; shelf <= 20; ++shelf) {
    const auto rect = Builder()->GetMarketGridUIGroup(shelf - 1)->GetNode().GetComponent<engine::RectTransform>();
    EXPECT_FALSE(word.Overlaps(rect->WorldRect())) << "shelf " << shelf;
  }

  ASSERT_TRUE(hand->PickAt({}, Builder()->CellAt(3)));
  hand->DropOn(MarketGameController::GetCoordinateByIdx(2));
  for (int frame = 0; frame < 240 && strip->IsActiveInHierarchy(); ++frame) Step();
  EXPECT_FALSE(strip->IsActiveInHierarchy()) << "the first clear ends the lesson";

  Korvel::UIManager::Instance().Hide<MarketPanel>();
  Step(2);
  Open();
  if (HasFatalFailure()) return;
  Step(2);
  EXPECT_FALSE(panel->GetNode().FindDeep("howTo")->IsActiveInHierarchy());
}

// Half a minute without a touch on a board with a free cell and a good at three fronts: those three pulse, and the
// next pick stops them and starts the wait again.
TEST_F(MarketScreenTest, AfterHalfAMinuteWithoutInputThreeGoodsThatGoTogetherPulseUntilTheNextPick) {
  SaveShelfOneWaitingForAThird();
  Open();
  if (HasFatalFailure()) return;
  RunFor(29);
  EXPECT_TRUE(board->TipsIds().empty());
  RunFor(2);
  ASSERT_EQ(board->TipsIds(), (List<int>{0, 1, 3}));
  for (const int pos : {0, 1, 3}) EXPECT_TRUE(Builder()->CellAt(pos)->Front()->IsAnimPlaying()) << pos;
  EXPECT_FALSE(Builder()->CellAt(4)->Front()->IsAnimPlaying());
  ASSERT_TRUE(hand->PickAt({}, Builder()->CellAt(4)));
  EXPECT_TRUE(board->TipsIds().empty());
  for (const int pos : {0, 1, 3}) EXPECT_FALSE(Builder()->CellAt(pos)->Front()->IsAnimPlaying()) << pos;
  hand->DropOn(CellCoordinate(-1, -1));
  RunFor(20);
  EXPECT_TRUE(board->TipsIds().empty()) << "the wait starts again with each touch";
}

// A full replenish bar sends its gift to the draw; the board takes no pick until the draw is open.
TEST_F(MarketScreenTest, AFullReplenishBarOpensTheDrawAndTheBoardWaitsForIt) {
  Open();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Market().IsMove);
  PropsManager::Instance().AddProps(35, 1);  // the fixture's levels ask for one point
  Step();
  EXPECT_FALSE(Market().IsMove);
  EXPECT_FALSE(hand->PickAt({}, Builder()->CellAt(0)));
  RunFor(1);
  EXPECT_FALSE(Market().IsMove) << "the gift is still playing";
  const auto grocer = panel->GetNode().FindDeep("grocer");
  ASSERT_TRUE(grocer);
  EXPECT_TRUE(grocer->IsActiveInHierarchy());
  EXPECT_EQ(grocer->GetComponent<engine::UiFigure>()->AnimationName(), "idle");
  for (int frame = 0; frame < 300 && !Market().IsMove; ++frame) Step();
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI("MarketSlotsPanel"));
  EXPECT_TRUE(Market().IsMove);
  EXPECT_FALSE(grocer->IsActiveInHierarchy());
}

// Research items that come without a flight to the counter, as a box's prize does, show at once: on the market's
// counter, and on the research panel that waits under the market.
TEST_F(MarketScreenTest, TheResearchCountIsOneValueShownAtOnceEverywhere) {
  const auto research = Korvel::UIManager::Instance().Show<ResearchPanel>();
  Open();
  if (HasFatalFailure()) return;
  PropsManager& props = PropsManager::Instance();
  props.AddProps(kScreenResearch, 24 - props.GetPropsCount(kScreenResearch));
  Step(2);

  EXPECT_EQ(panel->GetNode().FindDeep("research")->GetComponent<RollAndFly>()->CurValue(), 24);
  EXPECT_EQ(research->GetNode().FindDeep("owned")->Find("text")->GetComponent<engine::Label>()->Text(), "24");
  EXPECT_TRUE(panel->GetNode().FindDeep("researchReady")->IsActiveSelf()) << "a full bar says what it pays for";
  // The bar reads as the research's own does: what it holds toward the next research, at most full, over the need.
  const auto barText = [&] {
    const auto text = [&](const char* name) {
      return panel->GetNode().FindDeep(name)->GetComponent<engine::Label>()->Text();
    };
    return text("researchHeld") + text("researchNeed");
  };
  const auto row = MarketGameController::Instance().SuperLevelCfg();
  ASSERT_TRUE(row && row->research_need.Count() > 1);
  const int need = row->research_need[1];
  ASSERT_LT(need, 24);
  EXPECT_EQ(barText(), fmt::format("{0}/{0}", need));
  props.AddProps(kScreenResearch, -24);
  Step(2);
  EXPECT_EQ(panel->GetNode().FindDeep("research")->GetComponent<RollAndFly>()->CurValue(), 0);
  EXPECT_FALSE(panel->GetNode().FindDeep("researchReady")->IsActiveSelf());
  EXPECT_EQ(barText(), fmt::format("0/{}", need));
}

// Gold that a shelf pays flies from the shelf to the market's own gold counter, which also follows the bills that the
// restaurant takes meanwhile: gold won here is seen coming in, rather than found on coming back.
TEST_F(MarketScreenTest, GoldWonOnTheShelvesFliesToTheGoldCounter) {
  Open();
  if (HasFatalFailure()) return;
  const auto counter = panel->GetNode().FindDeep("gold")->GetComponent<RollAndFly>();
  ASSERT_TRUE(counter);
  Step(2);
  const int before = GameData::Instance().GetGold();
  EXPECT_EQ(counter->CurValue(), before);
  const auto cells = board->GetNode().GetComponentsInChildren<MarketUICell>();
  ASSERT_FALSE(cells.empty());
  game::event().Send(MsgType::MarketAddReward, static_cast<int>(PropsManager::ItemId::Cash), 40, cells[0]);
  Step();
  EXPECT_EQ(GameData::Instance().GetGold(), before + 40);
  EXPECT_TRUE(counter->IsFlying()) << "the coins fly from the shelf";
  RunFor(3);
  EXPECT_EQ(counter->CurValue(), before + 40);
  GameData::Instance().AddGold(25);
  Step(2);
  EXPECT_EQ(counter->CurValue(), before + 65);
}

// Diamonds that a shelf pays have no counter on the market screen to fly to: a label with their number rises from the
// shelf, so that diamonds found later in the restaurant's bar have been seen coming in.
TEST_F(MarketScreenTest, DiamondsWonOnTheShelvesSayHowManyWhereTheyArePaid) {
  Open();
  if (HasFatalFailure()) return;
  Step(2);
  const int before = GameData::Instance().GetDiamond();
  const auto cells = board->GetNode().GetComponentsInChildren<MarketUICell>();
  ASSERT_FALSE(cells.empty());
  const auto labels = [&] {
    std::vector<std::string> texts;
    for (const auto& tip : panel->GetNode().GetComponentsInChildren<TipsItemMoveUI>()) {
      if (!tip->GetNode().IsActiveInHierarchy()) continue;
      for (const auto& label : tip->GetNode().GetComponentsInChildren<engine::Label>()) texts.push_back(label->Text());
    }
    return texts;
  };
  ASSERT_TRUE(labels().empty());
  game::event().Send(MsgType::MarketAddReward, static_cast<int>(PropsManager::ItemId::Diamond), 5, cells[0]);
  RunFor(0.5f);
  EXPECT_EQ(GameData::Instance().GetDiamond(), before + 5);
  EXPECT_THAT(labels(), ::testing::Contains("+5")) << "the diamonds came in without a word";
}
}  // namespace

namespace {

// A stuck board says so for as long as it is stuck and names the way out; a shelf that turns a good away says why.
TEST_F(MarketScreenTest, AStuckBoardSaysSoUntilAWayOutIsTakenAndARefusedDropAnswers) {
  SaveStuckBoard();
  Open();
  if (HasFatalFailure()) return;
  const auto stuck = board->GetNode().FindDeep("stuck");
  ASSERT_TRUE(stuck);
  EXPECT_FALSE(stuck->IsActiveSelf());
  Market().CheckSendMarketEnd();
  ASSERT_TRUE(GameData::MarketData()->GetIsDead());
  Step(2);
  EXPECT_TRUE(stuck->IsActiveSelf());
  EXPECT_EQ(stuck->Find("text")->GetComponent<engine::Label>()->Text(),
            Korvel::LocalizationManager::GetString(2150012));
  EXPECT_TRUE(stuck->Find("arrow")->IsActiveSelf());

  // A good dropped on a full shelf goes back with a word; one dropped off the board just goes back.
  ASSERT_TRUE(hand->PickAt({}, Builder()->CellAt(0)));
  hand->DropOn(MarketGameController::GetCoordinateByIdx(4));
  EXPECT_EQ(ToastText(), Korvel::LocalizationManager::GetString(2150016));
  EXPECT_EQ(Front(0), 1);
  EXPECT_EQ(Front(4), 3);
  RunFor(3);
  ASSERT_TRUE(hand->PickAt({}, Builder()->CellAt(0)));
  hand->DropOn(MarketGameController::GetCoordinateByIdx(9));  // shelf 4, locked at this level
  EXPECT_EQ(ToastText(), Korvel::LocalizationManager::GetString(2150017));
  RunFor(3);
  ExpectAgree("after the refused drops");

  // The special shelf opened by its ad frees the board: the word goes.
  GameData::MarketData()->SetIsUnlockSpecialGrid(true);
  game::event().Send(MsgType::MarketUIShowOnMatch);
  EXPECT_FALSE(stuck->IsActiveSelf());
}

// The extra shelf that an ad opens is for the board it opened on: the offer says so, and new goods close it with a
// word rather than take it away unseen. New goods on a board without it say nothing of a shelf.
TEST_F(MarketScreenTest, TheExtraShelfLastsUntilNewGoodsAndItsClosingIsTold) {
  SaveStuckBoard();
  Open();
  if (HasFatalFailure()) return;
  Market().CheckSendMarketEnd();
  Step(2);
  const std::string closed = Korvel::LocalizationManager::GetString(2150020);
  // Whether a toast line on the screen says that the shelf has closed.
  const auto toldClosed = [&closed] {
    const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
    if (!toast) return false;
    for (const auto& line : toast->GetNode().GetComponentsInChildren<engine::Label>()) {
      if (line->Text() == closed) return true;
    }
    return false;
  };
  EXPECT_EQ(board->GetNode().FindDeep("stuck")->Find("text")->GetComponent<engine::Label>()->Text(),
            Korvel::LocalizationManager::GetString(2150012));
  Tap("adNode/open");
  Await("HouseAdScreen");
  RunFor(7);
  const auto special = Builder()->GetMarketGridUIGroup(20);
  ASSERT_TRUE(special->IsUnlock()) << "the ad opens the shelf";
  RunFor(5);
  EXPECT_FALSE(toldClosed());

  game::event().Send(MsgType::MarketRefresh);
  Step();
  EXPECT_TRUE(toldClosed());
  EXPECT_FALSE(special->IsUnlock());
  EXPECT_FALSE(GameData::MarketData()->GetIsUnlockSpecialGrid());

  RunFor(8);
  ASSERT_FALSE(toldClosed()) << "the word has gone by now";
  game::event().Send(MsgType::MarketRefresh);
  Step();
  EXPECT_FALSE(toldClosed()) << "no shelf was open to close";
}

// With the day's new goods used up but not its extra shelf, the word names only the shelf: the greyed deal button
// is no way out.
TEST_F(MarketScreenTest, AStuckBoardWithoutNewGoodsLeftPointsOnlyToTheShelf) {
  const auto stuck = OpenStuckWithAdsUsedUp({ADId::ShelfRefresh});
  ASSERT_TRUE(stuck && stuck->IsActiveSelf());
  EXPECT_EQ(stuck->Find("text")->GetComponent<engine::Label>()->Text(),
            Korvel::LocalizationManager::GetString(2150019));
  EXPECT_FALSE(board->GetNode().FindDeep("wait")->IsActiveSelf()) << "the shelf is still a way out today";
}

// With the day's ads used up, a stuck board is no dead end: it waits for new goods as a used-up board does.
TEST_F(MarketScreenTest, AStuckBoardWithNoAdLeftWaitsForNewGoods) {
  const auto stuck = OpenStuckWithAdsUsedUp({ADId::ShelfRefresh, ADId::FreeShelf});
  ASSERT_TRUE(stuck && stuck->IsActiveSelf());
  EXPECT_EQ(stuck->Find("text")->GetComponent<engine::Label>()->Text(),
            Korvel::LocalizationManager::GetString(2150015));
  EXPECT_TRUE(board->GetNode().FindDeep("wait")->IsActiveSelf()) << "the wait for new goods shows";
  EXPECT_FALSE(stuck->Find("arrow")->IsActiveSelf()) << "no button below frees the board today";
  const int refreshes = GameData::Instance().GetReplenishmentCount();
  RunFor(board->NowShopTime() + 1);
  for (int frame = 0; frame < 2000 && GameData::Instance().GetReplenishmentCount() == refreshes; ++frame) Step();
  EXPECT_EQ(GameData::Instance().GetReplenishmentCount(), refreshes + 1);
  EXPECT_FALSE(GameData::MarketData()->GetIsDead());
  RunFor(10);
  EXPECT_FALSE(stuck->IsActiveSelf());
  EXPECT_TRUE(Market().IsMove);
}

}  // namespace
