#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A talent: a lasting bonus, levelled with cards.
struct TalentConfig : ConfigRow<TalentConfig> {
  static constexpr std::string_view kName = "TalentConfig";
  static void Describe(engine::Type<TalentConfig>& type);

  std::string icon;
  TextId name = 0;
  TextId desc = 0;
  int unlock = 0;  // MapConfig that unlocks it; also its TalentLevelConfig curve
  int quality = 0;
  std::string qualityico;
  engine::List<int> cost;   // base cards and base money of a level-up
  engine::List<int> attr1;  // AttributeConfig ids applied once
  engine::List<int> attr2;  // AttributeConfig ids applied for each level above 1
  int cardid = 0;           // item id of its card
  int weight = 0;           // draw weight within its quality
};

// One level of a talent curve; `sub_id` is the curve.
struct TalentLevelConfig : ConfigRow<TalentLevelConfig> {
  static constexpr std::string_view kName = "TalentLevelConfig";
  static void Describe(engine::Type<TalentLevelConfig>& type);

  int level = 0;
  int costcard = 0;   // factor on the base cards, in 1/10000; 0 marks the top level
  int costmoney = 0;  // factor on the base money, in 1/10000
};

// A bond between staff members, which pays off as they all gain stars.
struct BondsConfig : ConfigRow<BondsConfig> {
  static constexpr std::string_view kName = "BondsConfig";
  static void Describe(engine::Type<BondsConfig>& type);

  TextId name = 0;
  engine::List<int> staff;  // StaffConfig ids
  engine::List<int> attr;   // pairs: stars that all need, AttributeConfig id
};

// A tier of the facility or dish collection.
struct BondsAttrConfig : ConfigRow<BondsAttrConfig> {
  static constexpr std::string_view kName = "BondsAttrConfig";
  static void Describe(engine::Type<BondsAttrConfig>& type);

  int type = 0;            // 1 facilities, 2 dishes
  int target = 0;          // entries to collect
  engine::List<int> attr;  // the first is the tier's AttributeConfig id
};

}  // namespace Korvel
