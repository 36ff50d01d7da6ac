#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// Anything that the player can own or be given.
struct ItemConfig : ConfigRow<ItemConfig> {
  static constexpr std::string_view kName = "ItemConfig";
  static void Describe(engine::Type<ItemConfig>& type);

  std::string res;  // icon sprite
  TextId name = 0;
  std::string quality;  // frame sprite
  int itemType = 0;     // PropsManager::ItemType, which decides what the columns below mean
  TextId info = 0;
  int sale = 0;                  // unused
  engine::List<int> award;       // staff items: staff id, count
  int lotteryId = 0;             // random boxes: LotteryConfig group
  int food = 0;                  // recipes: FoodConfig id
  int facility = 0;              // decorations: FacilityConfig id
  engine::List<int> value;       // qualities of a box, privilege ids, the cap, or a card's dice faces
  int value2 = 0;                // draws per box, a card's bonus, or pieces per compound
  int show = 0;                  // 1: listed in the bag
  int use = 0;                   // 1 applied when gained, 2 usable from the bag
  engine::List<int> way;         // where to get it, as triples: label text, jump id, jump parameter
  engine::List<int> substitute;  // empty, or item id, a, b: `need * a / b` of that item pays instead
};

// A prize of a weighted lottery. Row n has id n.
struct LotteryConfig : ConfigRow<LotteryConfig> {
  static constexpr std::string_view kName = "LotteryConfig";
  static void Describe(engine::Type<LotteryConfig>& type);

  int subid = 0;  // the lottery group that it is drawn in
  int type = 0;   // LotteryItemType: which of the next columns names the prize
  int itemid = 0;
  int staffid = 0;
  int foodid = 0;
  engine::List<int> foodrange;  // pairs of food type and quality to pick from, in place of `foodid`
  int cardid = 0;
  int itemnum = 0;  // below 2 counts as 1
  int weights = 0;
};

}  // namespace Korvel
