#include <benchmark/benchmark.h>

#include <string>

#include "FullRestaurant.h"
#include "content/Tables.h"
#include "data/config/ConfigData.h"
#include "data/config/rows/MarketRows.h"
#include "data/save/GameData.h"
#include "engine/services/Random.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/market/MarketCellData.h"
#include "minigames/market/MarketDragController.h"
#include "minigames/market/MarketGameController.h"
#include "minigames/market/MarketGridBoard.h"
#include "minigames/market/MarketGridBuilder.h"
#include "minigames/market/MarketPanel.h"
#include "minigames/market/MarketUICell.h"

namespace {

// A board of every ordinary shelf: 20 shelves, 60 cells, 24 kinds of goods dealt three deep.
template <class T>
void Provide(const std::string& csv) {
  content::Report report;
  Korvel::ConfigData::Provide(T::kName, {content::Sheet::FromCsv(Korvel::InfoOf<T>(), csv, report).ToBinary()});
  if (!report.Faults().empty()) throw engine::Error(report.Faults().front());
}

void ProvideFullMarket() {
  std::string shelves;
  for (int s = 1; s <= 20; ++s) shelves += (s > 1 ? "|" : "") + std::to_string(s);
  Provide<Korvel::SupermarketLevel>(
      "id,exp,refresh_goods_num,refresh_goods_library,unlock,same,blank,research_need,Refresh,point\n"
      "1,1000000,40,1," +
      shelves + ",4,12,10008|10,35|10,0\n");
  std::string library = "id,refresh_goods,refresh_goods_weight\n1,";
  std::string weights;
  std::string goods = "id,name,icon,getItem,getweight\n";
  const char* icons[] = {"market_loaf",      "market_jam",       "market_banana",   "market_melon",
                         "ingredient_apple", "ingredient_lemon", "market_tin_fish", "market_juice"};
  for (int id = 1; id <= 24; ++id) {
    library += (id > 1 ? "|" : "") + std::to_string(id);
    weights += (id > 1 ? "|" : "") + std::string("10");
    goods += std::to_string(id) + ",0," + icons[id % 8] + ",1,100\n";
  }
  Provide<Korvel::RefreshLibrary>(library + "," + weights + "\n");
  Provide<Korvel::CommodityConfig>(goods);
  Provide<Korvel::SupermarketConfig>("id,getItem,getNum,limitmax\n1,1,1|1,0\n");
}

// The game on a board of every shelf, with the market screen open.
class MarketScreen {
 public:
  MarketScreen() : game_(play::Options()) {
    bench::ReleaseSharedRestaurant();
    game_.Start(ProvideFullMarket);
    if (!game_.WaitUntil(bench::IsPlaying, 60)) throw engine::Error("the game did not get past its loading screen");
    GameData::Instance().SetMarketLevel(1);
    PropsManager::Instance().AddProps(4, 1000000);
    MarketGameController::Instance().SetGridData();
    panel_ = Korvel::UIManager::Instance().Show<MarketPanel>();
    game_.Step(2);
  }
  ~MarketScreen() { game_.Quit(); }

  play::Playthrough& Game() { return game_; }
  MarketGridBoard& Board() { return *panel_->Board(); }

 private:
  play::Playthrough game_;
  engine::Ref<MarketPanel> panel_;
};

// One deal of a board of every shelf: the draw of the goods, the layers, the live stacks and the saved board.
void MarketDeal(benchmark::State& state) {
  MarketScreen screen;
  MarketGameController& market = MarketGameController::Instance();
  for (auto _ : state) market.SetGridData();
  state.counters["goods"] = static_cast<double>(market.itemIds.Count());
}
BENCHMARK(MarketDeal)->Unit(benchmark::kMicrosecond);

// One move by hand on the shown board: the pick, the drop onto another shelf, the landing, the cells drawn again and
// the frame that shows it. A move that the board refuses counts as well, as the player's hand makes those too.
void MarketMoveWithViews(benchmark::State& state) {
  MarketScreen screen;
  MarketGameController& market = MarketGameController::Instance();
  const auto builder = screen.Board().Builder();
  const auto hand = screen.Board().GetComponent<MarketDragController>();
  engine::RandomStream chance(7);
  int moved = 0;
  for (auto _ : state) {
    const int from = chance.Range(0, 60);
    const int to = chance.Range(0, 60);
    if (hand->PickAt({}, builder->CellAt(from))) {
      hand->DropOn(MarketGameController::GetCoordinateByIdx(to));
      hand->Settle();
      ++moved;
    }
    screen.Game().Step();
    if (market.IsClearOver() || market.IsBoardDead()) screen.Board().OnRefreshAllCell(false);
  }
  state.counters["picked"] = benchmark::Counter(moved, benchmark::Counter::kAvgIterations);
}
BENCHMARK(MarketMoveWithViews)->Unit(benchmark::kMicrosecond);

}  // namespace
