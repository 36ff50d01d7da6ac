#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

struct FacilityConfig;

// A region of the restaurant: outdoors, lobby, kitchen, a private room or the second floor. Row n is region n.
struct RegionConfig : ConfigRow<RegionConfig> {
  static constexpr std::string_view kName = "RegionConfig";
  static void Describe(engine::Type<RegionConfig>& type);

  int number = 0;  // its RestaurantRegion value
  UnlockCondition level;
  int gold = 0;             // price of unlocking it
  int initialSuit = 0;      // SuitConfig applied once, when the region is first set up
  int unlockSuit = 0;       // SuitConfig applied when it is unlocked
  int info = 0;             // unused
  TextId localization = 0;  // its name
  engine::List<int> work;   // the WorkConfig posts it unlocks
};

// The flooring of a region, by region id.
struct FloorConfig : ConfigRow<FloorConfig> {
  static constexpr std::string_view kName = "FloorConfig";
  static void Describe(engine::Type<FloorConfig>& type);

  int name = 0;     // unused
  int floor = 0;    // unused
  std::string res;  // template; empty makes no floor
};

// A place in a region that can be bought, with the facilities that may stand there.
struct AreaConfig : ConfigRow<AreaConfig> {
  static constexpr std::string_view kName = "AreaConfig";
  static void Describe(engine::Type<AreaConfig>& type);

  int regionType = 0;  // RestaurantRegion
  TextId name = 0;
  int prerequisiteId = 0;                  // unused
  engine::List<int> unlockLv;              // unused
  ItemPairs gold;                          // an amount of 0 unlocks the area together with its region
  int facilitySubId = 0;                   // the stored form of `facilityConfig`
  RowList<FacilityConfig> facilityConfig;  // the first is the area's default
  engine::List<int> link;                  // unused
  int ifShow = 0;                          // above 0: listed in the store
};

// A set of facilities that are bought and put in use together, to furnish a region.
struct SuitConfig : ConfigRow<SuitConfig> {
  static constexpr std::string_view kName = "SuitConfig";
  static void Describe(engine::Type<SuitConfig>& type);

  int area = 0;                   // unused
  engine::List<int> type;         // only its length counts: that many of `facilityId` are applied
  engine::List<std::string> tag;  // unused
  engine::List<int> facilityId;
};

}  // namespace Korvel
