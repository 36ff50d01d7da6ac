#pragma once

#include <string>

#include "data/config/rows/MarketRows.h"
#include "minigames/market/MarketGameController.h"
#include "support/Tables.h"

// A small market: goods 1-8 in one library, good n paying reward n, which is `rewardItem` (or item n when it is 0),
// one at a time and without a daily cap unless `capped` lists it. Level 1 opens shelves 1-3 (9 cells), level 2
// shelf 4 and deals a fixed board twice.
inline void ProvideMarketTables(int rewardItem = 0, const std::string& capped = "", int boxChance = 0) {
  ProvideTable<Korvel::SupermarketLevel>(
      "id,exp,refresh_goods_num,refresh_goods_library,unlock,same,blank,fixed_grid,fixed_count,point,prop,box_id,"
      "research_need\n"
      "1,30,6,1,1|2|3,1,2,,0,5," +
      std::to_string(boxChance) +
      ",1|2,10008|10\n"
      "2,60,6,1,4,1,2,1|1|1|2|2|2|3|3|3|0|0|0,2,6,0,,10008|10\n");
  ProvideTable<Korvel::RefreshLibrary>(
      "id,refresh_goods,refresh_goods_weight\n1,1|2|3|4|5|6|7|8,10|10|10|10|10|10|10|10\n");
  std::string goods = "id,name,icon,getItem,getweight\n";
  std::string rewards = "id,getItem,getNum,limitmax\n";
  for (int id = 1; id <= 8; ++id) {
    const bool isCapped = ("|" + capped + "|").find("|" + std::to_string(id) + "|") != std::string::npos;
    goods += std::to_string(id) + ",0,icon," + std::to_string(id) + ",100\n";
    rewards += std::to_string(id) + "," + std::to_string(rewardItem ? rewardItem : id) + ",1|1," +
               (isCapped ? "1" : "0") + "\n";
  }
  ProvideTable<Korvel::CommodityConfig>(goods);
  ProvideTable<Korvel::SupermarketConfig>(rewards);
  ProvideTable<Korvel::SuperboxConfig>(
      "id,reward,type,param,quality,time\n1,1|50,1,,100,600\n2,1|80,2,2|999999,0,600\n");
}

// The market's board lives with the game world and read the save when the world was made. A test that writes the save
// afterwards starts the board again from it, as the game does when it makes the world.
inline MarketGameController& RestartMarket() {
  MarketGameController& market = MarketGameController::Instance();
  market.Initialization();
  market.RestoreData();
  return market;
}
