#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A level of the restaurant. Row n is level n.
struct PlayerLevelConfig : ConfigRow<PlayerLevelConfig> {
  static constexpr std::string_view kName = "PlayerLevelConfig";
  static void Describe(engine::Type<PlayerLevelConfig>& type);

  int exp = 0;  // experience to leave it; 0 at the top
  TextId des = 0;
  engine::List<int> attributeId;  // AttributeConfig ids of its bonuses
  engine::List<int> extraOrder;   // extra dishes per group: chance in 1/10000, then a count or a range
  int money = 0;                  // multiplies the merchant's gold rewards
  int tables = 0;                 // bills between two chances of a merchant
  int extra_probability = 0;      // unused
  engine::List<int> ad_money;     // gold from an ad, then from the shop's special items
  std::string icon;
  std::string icon_bg;
  TextId name = 0;
  int star = 0;
  int max_star = 0;
  int build = 0;               // decor score needed to level up
  int food = 0;                // recipe score needed
  int staff = 0;               // staff score needed
  TextId preview = 0;          // what reaching this level brings
  engine::List<int> breaking;  // pairs: breaking task id, weight
  int queue = 0;               // groups that may wait outside
};

// A checkpoint: a score to reach with chosen dishes and staff. Row n has id n.
struct LevelConfig : ConfigRow<LevelConfig> {
  static constexpr std::string_view kName = "LevelConfig";
  static void Describe(engine::Type<LevelConfig>& type);

  TextId name = 0;  // {0} is the id
  TextId des = 0;
  std::string icon;
  int next_level = 0;      // unused
  int limitlevel = 0;      // player level needed
  engine::List<int> food;  // dishes whose scores count
  int target = 0;
  engine::List<int> chef_num;  // pairs: job, staff that may be chosen
  ItemPairs reward;
  TextId win_talk = 0;
  TextId lose_talk = 0;
  int customer = 0;  // CustomerGroupConfig that comes to judge
};

}  // namespace Korvel
