#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A commission: a timed job that staff are sent on.
struct ContractsConfig : ConfigRow<ContractsConfig> {
  static constexpr std::string_view kName = "ContractsConfig";
  static void Describe(engine::Type<ContractsConfig>& type);

  TextId name = 0;
  TextId des = 0;
  int quality = 0;       // its star
  int time = 0;          // milliseconds, before skills and privileges
  int stafflevel = 0;    // lowest level that may go
  int staffquality = 0;  // lowest quality that may go
  int staffnum = 0;
  engine::List<int> marking;  // pairs: StaffMarkingConfig id, count needed
  ItemPairs reward;
  engine::List<int> unlock;  // player level needed: plain, with item 40002, with item 40003
  int weights = 0;           // draw weight within its star
  int max = 0;               // unused
};

// A commission setting: 1 refresh interval, 2 milliseconds per diamond, 3 refresh cost, 4 number offered, 5 star
// weights, 6 the first commissions.
struct ContractsGlobalConfig : ConfigRow<ContractsGlobalConfig> {
  static constexpr std::string_view kName = "ContractsGlobalConfig";
  static void Describe(engine::Type<ContractsGlobalConfig>& type);

  engine::List<int> info;
};

}  // namespace Korvel
