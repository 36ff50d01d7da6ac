// The market, as an attentive player uses it: a visit when the power is full or when research waits for the market's
// item, moves that clear shelves for as long as the power lasts, and back to the restaurant. It also gives scripts
// the board: `market FROM TO` drags the good at the front of one board position onto another.

#include <map>
#include <vector>

#include "data/save/GameData.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/market/MarketCellData.h"
#include "minigames/market/MarketDragController.h"
#include "minigames/market/MarketGameController.h"
#include "minigames/market/MarketGameGlobal.h"
#include "minigames/market/MarketGridBoard.h"
#include "minigames/market/MarketGridBuilder.h"
#include "minigames/market/MarketGridUIGroup.h"
#include "minigames/market/MarketPanel.h"
#include "minigames/market/MarketUICell.h"
#include "online/ads/ADMgr.h"
#include "play/Autoplay.h"
#include "play/Commands.h"
#include "play/Runner.h"
#include "play/Script.h"
#include "ui/food/ResearchPanel.h"

namespace play {

using namespace engine;

namespace {

constexpr double kMarketSeconds = 4 * 60;  // between looks at whether the market wants a visit
constexpr int kMostMovesAVisit = 80;
constexpr int kMostMovesWithoutAClear = 24;  // then the board is taken as stuck
constexpr int kShelves = 21;
constexpr int kCells = 63;
constexpr float kSettleSeconds = 0.7f;  // for a good to land and its shelf to clear

bool MarketOpen() { return FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Supermarket); }

int Power() { return PropsManager::Instance().GetPropsCount(MarketGameGlobal::Instance().ShopItemId); }

// The power that the screen will show on opening: what is held and what has come back since, up to the cap.
int PowerOnOpening() {
  const MarketGameGlobal& global = MarketGameGlobal::Instance();
  const int held = Power();
  if (held >= global.ShoppingCouponLimit || global.ShoppingCouponTime <= 0) return held;
  const int64_t elapsed = MarketGameController::NowSeconds() - GameData::Instance().GetMarketRefreshItemTime();
  const int64_t back = std::max<int64_t>(0, elapsed / global.ShoppingCouponTime) * global.ShoppingCouponAutoNum;
  return static_cast<int>(std::min<int64_t>(global.ShoppingCouponLimit, held + back));
}

bool PowerFull() {
  return PowerOnOpening() > 0 && PowerOnOpening() >= MarketGameGlobal::Instance().ShoppingCouponLimit;
}

bool ResearchShort() {
  return PropsManager::Instance().GetPropsCount(ResearchPanel::ResearchItemId()) < ResearchPanel::CostPerResearch();
}

// The board on the shown market screen, or null.
Ref<MarketGridBuilder> ShownBoard() {
  const auto panel = Korvel::UIManager::Instance().FindUI<MarketPanel>();
  if (!panel || !panel->Board()) return nullptr;
  return panel->Board()->Builder();
}

// The good at the front of a position as the screen shows it; 0 for a blank, -1 for a cell that is closed.
int FrontAt(const MarketGridBuilder& board, int pos) {
  const auto cell = board.CellAt(pos);
  if (!cell || !cell->CellData()) return -1;
  const auto front = cell->CellData()->GetLastOneItem();
  return front ? front->id : 0;
}

int BehindAt(const MarketGridBuilder& board, int pos) {
  const auto cell = board.CellAt(pos);
  if (!cell || !cell->CellData()) return -1;
  const auto behind = cell->CellData()->GetSecondLastItem();
  return behind ? behind->id : 0;
}

bool Clearing(const MarketGridBuilder& board, int pos) {
  const auto shelf = board.GetMarketGridUIGroup(pos / 3);
  return shelf && shelf->IsClearing();
}

struct Move {
  int from = -1;
  int to = -1;
};

// What a player looking at the shelves would do next: finish a shelf that waits for one good, pair a good with its
// like beside a free cell, uncover the good that a pair waits for, and else move any good to a free cell.
std::optional<Move> ChooseMove(const MarketGridBuilder& board, RandomStream& chance) {
  const auto count = [&](int shelf, int id) {
    int n = 0;
    for (int k = 0; k < 3; ++k) n += FrontAt(board, shelf * 3 + k) == id;
    return n;
  };
  const auto freeCell = [&](int shelf) {
    for (int k = 0; k < 3; ++k) {
      if (FrontAt(board, shelf * 3 + k) == 0) return shelf * 3 + k;
    }
    return -1;
  };
  const auto source = [&](int id, int notShelf) {
    for (int pos = 0; pos < kCells; ++pos) {
      if (pos / 3 == notShelf || FrontAt(board, pos) != id || Clearing(board, pos)) continue;
      // A good that already has its like beside it stays.
      if (count(pos / 3, id) >= 2) continue;
      return pos;
    }
    return -1;
  };
  for (const int need : {2, 1}) {
    for (int shelf = 0; shelf < kShelves; ++shelf) {
      const int free = freeCell(shelf);
      if (free < 0 || Clearing(board, free)) continue;
      for (int k = 0; k < 3; ++k) {
        const int id = FrontAt(board, shelf * 3 + k);
        if (id <= 0 || count(shelf, id) != need) continue;
        if (const int from = source(id, shelf); from >= 0) return Move{from, free};
      }
    }
  }
  // A pair waits for a good that lies behind another: that one moves aside.
  for (int shelf = 0; shelf < kShelves; ++shelf) {
    if (freeCell(shelf) < 0) continue;
    for (int k = 0; k < 3; ++k) {
      const int id = FrontAt(board, shelf * 3 + k);
      if (id <= 0 || count(shelf, id) != 2) continue;
      for (int pos = 0; pos < kCells; ++pos) {
        if (pos / 3 == shelf || BehindAt(board, pos) != id || FrontAt(board, pos) <= 0 || Clearing(board, pos))
          continue;
        for (int other = 0; other < kShelves; ++other) {
          const int free = freeCell(other);
          if (other != shelf && other != pos / 3 && free >= 0) return Move{pos, free};
        }
      }
    }
  }
  std::vector<int> goods, frees;
  for (int pos = 0; pos < kCells; ++pos) {
    const int id = FrontAt(board, pos);
    if (id > 0 && !Clearing(board, pos)) goods.push_back(pos);
    if (id == 0) frees.push_back(pos);
  }
  for (int tries = 0; tries < 8 && !goods.empty() && !frees.empty(); ++tries) {
    const Move move{goods[chance.Range(0, static_cast<int>(goods.size()))],
                    frees[chance.Range(0, static_cast<int>(frees.size()))]};
    if (move.from / 3 != move.to / 3) return move;
  }
  return std::nullopt;
}

std::optional<Vec2> CellPoint(const MarketGridBuilder& board, int pos) {
  const auto cell = board.CellAt(pos);
  if (!cell) return std::nullopt;
  return UiQuery::TapPoint(cell->GetNode());
}

void DragGood(Playthrough& playthrough, const Step& step) {
  const auto board = ShownBoard();
  if (!board) throw engine::Error("the market is not on the screen");
  const int from = static_cast<int>(step.Number(0));
  const int to = static_cast<int>(step.Number(1));
  const auto start = CellPoint(*board, from);
  if (!start) throw engine::Error("the board has no position " + std::to_string(from));
  // A position off the board lets go beside it.
  const auto end = to < 0 ? std::optional<Vec2>(FlipY({540, 40})) : CellPoint(*board, to);
  if (!end) throw engine::Error("the board has no position " + std::to_string(to));
  playthrough.Drag(*start, *end);
  playthrough.Wait(kSettleSeconds);
}

// A busy hand on the shown board: moves chosen as a player would, some at once and some while the last one still
// lands or clears, and now and then a fresh deal, with or without the goods flying in.
void PlayMoves(Playthrough& playthrough, const Step& step) {
  const int moves = static_cast<int>(step.Number(0));
  RandomStream& chance = playthrough.Random();
  for (int move = 0; move < moves; ++move) {
    const auto board = ShownBoard();
    if (!board) throw engine::Error("the market is not on the screen");
    const auto panel = Korvel::UIManager::Instance().FindUI<MarketPanel>();
    const auto hand = panel->Board()->GetComponent<MarketDragController>();
    const auto market = MarketGameController::Find();
    if (market && market->IsMove && (market->IsClearOver() || market->IsBoardDead()) &&
        market->ClosingShelves().empty()) {
      panel->Board()->OnRefreshAllCell(chance.Range(0, 2) == 0);
    }
    // Now and then a careless hand: any cell, onto any cell or off the board.
    std::optional<Move> chosen = Move{chance.Range(0, kCells), chance.Range(-2, kCells)};
    if (chance.Range(0, 4) > 0) chosen = ChooseMove(*board, chance);
    if (chosen && hand->PickAt({}, board->CellAt(chosen->from))) {
      hand->DropOn(chosen->to < 0 ? CellCoordinate(-1, -1) : MarketGameController::GetCoordinateByIdx(chosen->to));
    }
    playthrough.Step(chance.Range(0, 4) == 0 ? chance.Range(5, 40) : chance.Range(0, 3));
  }
}

// The market's board holds together: the live stacks are the saved ones, each good is there a multiple of three
// times and the ids left agree, and the cells on the screen show the live stacks.
void CheckBoard(Playthrough&, const Step&) {
  const auto market = MarketGameController::Find();
  if (!market) throw engine::Error("the market has not started");
  std::map<int, int> goods;
  for (int pos = 0; pos < kCells; ++pos) {
    const bool closing = market->IsShelfClosing(MarketGameController::ShelfIdOf(pos));
    std::vector<int> live;
    if (const auto cell = market->GetCellData(MarketGameController::GetCoordinateByIdx(pos))) {
      for (const auto& item : cell->items) live.push_back(item->id);
    }
    if (closing && !live.empty()) {
      if (live[0] > 0) ++goods[live[0]];
      live.erase(live.begin());
    }
    std::vector<int> saved;
    if (const auto* list = market->CellDatas()->Find(pos); list && *list)
      saved.assign((*list)->begin(), (*list)->end());
    const auto normal = [](std::vector<int>& ids) {
      if (ids.size() == 1 && ids[0] == 0) ids.clear();
    };
    normal(live);
    normal(saved);
    if (live != saved) throw engine::Error("position " + std::to_string(pos) + " holds other goods than its save");
    for (const int id : saved) {
      if (id > 0) ++goods[id];
    }
  }
  std::map<int, int> left;
  for (const int id : market->itemIds) {
    if (id > 0) ++left[id];
  }
  if (goods != left) throw engine::Error("the goods left are not those on the board");
  for (const auto& [id, count] : goods) {
    if (count % 3 != 0)
      throw engine::Error("good " + std::to_string(id) + " is on the board " + std::to_string(count) + " times");
  }
  if (const auto board = ShownBoard()) {
    for (int pos = 0; pos < kCells; ++pos) {
      const auto cell = board->CellAt(pos);
      if (!cell || !cell->CellData()) continue;
      if (cell->CellData() != market->GetCellData(MarketGameController::GetCoordinateByIdx(pos)))
        throw engine::Error("the cell on the screen at " + std::to_string(pos) + " shows another stack");
    }
  }
}

}  // namespace

int MarketGoodsOnBoard() {
  int goods = 0;
  if (const auto saved = GameData::Instance().GetMarketCellDatas()) {
    for (const auto& [pos, list] : *saved) {
      if (!list) continue;
      for (const int id : *list) goods += id > 0;
    }
  }
  return goods;
}

int MarketPower() { return Power(); }

void DefineMarketCommands(Runner& runner) {
  runner.Define("market FROM TO", DragGood);
  runner.Define("market-moves N", PlayMoves);
  runner.Define("market-check", CheckBoard);
}

bool Autoplayer::VisitMarket(const Sight& sight) {
  if (!MarketOpen() || PowerOnOpening() <= 0 || !(PowerFull() || ResearchShort())) return false;
  if (!Due(lastMarket_, kMarketSeconds)) return false;
  const Sight::Spot* button = sight.Find("features/market");
  if (!button) return false;
  BeginErrand();
  marketMoves_ = 0;
  marketMovesSinceClear_ = 0;
  marketClears_ = GameData::Instance().GetMarketCount();
  isMarketBoxSeen_ = false;
  isMarketSpinSeen_ = false;
  isMarketPowerAdTried_ = false;
  Tap(*button);
  return true;
}

bool Autoplayer::PlayMarket(const Sight& sight) {
  const auto board = ShownBoard();
  if (!board) return Close(sight);
  const auto market = MarketGameController::Find();
  isMarketAd_ = false;
  // The goods are still flying in, or a draw is on its way.
  if (market && !market->IsMove) return false;
  const auto leave = [&](std::string_view why) {
    if (marketMoves_ >= 0) {
      output_ << "autoplay " << Clock() << " leaves the market after " << marketMoves_ << " moves: " << why
              << " (market level " << GameData::Instance().GetMarketLevel() << ", power " << Power() << ")\n";
    }
    marketMoves_ = -1;
    return Close(sight);
  };
  if (sight.Find("MarketBoxRewardUI/close", sight.panel)) return OpenMarketBox(sight);
  if (TapMarketBox(sight)) return true;
  if (Power() <= 0 && ResearchShort() && !isMarketPowerAdTried_ && ADMgr::Instance().IsADDataPlay(ADId::Power)) {
    // Research waits for the market: the power's "+" fills it for an ad, once a visit.
    if (const Sight::Spot* plus = sight.Find("power/add", sight.panel)) {
      isMarketPowerAdTried_ = true;
      isMarketAd_ = true;
      output_ << "autoplay " << Clock() << " watches the power ad in the market\n";
      return Tap(*plus), true;
    }
  }
  if (Power() <= 0) return leave("no power");
  if (marketMoves_ >= kMostMovesAVisit) return leave("enough for now");
  if (market && market->IsClearOver()) return leave("the board is used up");
  const int clears = GameData::Instance().GetMarketCount();
  if (clears != marketClears_) {
    marketClears_ = clears;
    marketMovesSinceClear_ = 0;
  }
  const auto move =
      marketMovesSinceClear_ < kMostMovesWithoutAClear ? ChooseMove(*board, playthrough_.Random()) : std::nullopt;
  if (!move) {
    marketMovesSinceClear_ = 0;
    // A stuck board: the extra shelf for an ad, else a fresh deal for one, while the day's ads last.
    for (std::string_view ad : {"adNode/open/watch", "deal/watch"}) {
      if (const Sight::Spot* button = sight.Find(ad, sight.panel)) {
        isMarketAd_ = true;
        return Tap(*button), true;
      }
    }
    return leave("no clear in sight");
  }
  const auto from = CellPoint(*board, move->from);
  const auto to = CellPoint(*board, move->to);
  if (!from || !to) return leave("a shelf out of reach");
  marketMoves_ = std::max(0, marketMoves_) + 1;
  ++marketMovesSinceClear_;
  playthrough_.Drag(*from, *to);
  playthrough_.Wait(kSettleSeconds);
  return true;
}

}  // namespace play
