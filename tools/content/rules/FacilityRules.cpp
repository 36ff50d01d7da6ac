/*
 * Checks the restaurant's regions, the areas in them, the facilities sold for them, the equipment
 * that comes free and the posts where staff work. CheckFacilities runs the five groups on one
 * Checker, and each fetches the tables it needs, so they pass nothing to each other. Rows of
 * FacilityConfig that share a `sub_id` are versions of one facility: the first is the base that an
 * area is measured against, and the later ones are upgrades.
 */
#include <algorithm>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;

// The numbers are those in the tables, and the gap matters: the kitchen is 3, but the second floor
// is 7.
enum Region { kOutdoor = 1, kLobby, kKitchen, kSecondFloor = 7 };
enum Category { kTable = 1, kFlooring = 9, kStove = 15, kPrepTable = 19, kServingTable = 20, kSink = 21 };
enum Job { kPrepCook = 5, kChef };

// Compared as it stands with the `tag` cells, so it must be spelled just as the table has it.
// Tables with this tag are kept out of the version check in CheckAreas and have to stand outdoors.
constexpr std::string_view kJudgesTag = "关卡";

void CheckRegions(Checker& check) {
  const auto regions = check.Table<RegionConfig>();
  regions.HasIdRange(kOutdoor, kSecondFloor);
  regions.Expect("number", "should equal the id", [](auto& region) { return region.number == region.id; });
  regions["level"].NotEmpty().UnlockCondition();
  regions["localization"].Text();
  for (const char* column : {"initialSuit", "unlockSuit"}) regions[column].Row<SuitConfig>();

  const auto suits = check.Table<SuitConfig>();
  suits.Parallel({"facilityId", "type"})["facilityId"].Row<FacilityConfig>();

  const auto floors = check.Table<FloorConfig>();
  floors.HasIds({kSecondFloor})["id"].Row<RegionConfig>();
  floors["res"].Optional().Template();
}

void CheckAreas(Checker& check) {
  const auto facilities = check.Table<FacilityConfig>();
  const auto areas = check.Table<AreaConfig>();
  areas["regionType"].Row<RegionConfig>();
  areas["name"].Text();
  areas["gold"].Length(2).ItemPairs();
  areas["facilityConfig"].Unique().Row<FacilityConfig>("sub_id");

  // Takes the first row with the `sub_id` in table order, so moving a facility's rows around
  // changes which one its area is compared with.
  const auto firstOf = [&](int subId) { return facilities.Where("sub_id", subId).All().at(0); };
  // Both the length and each number must match: a price of {1, 500} agrees with {1, 500} and
  // nothing else.
  areas.Expect("gold", "should be the price of its first facility",
               [&](auto& area) { return std::ranges::equal(area.gold, firstOf(area.facilitySubId)->gold); });
  areas.Expect("regionType", "should be the region of its first facility",
               [&](auto& area) { return area.regionType == firstOf(area.facilitySubId)->areaType; });

  // Rows are told apart by address, which is why the lambda takes a reference. A copy would never
  // share the first row's address, and base versions would then be checked as upgrades.
  const auto upgrades = facilities.Where([&](auto& facility) {
    const bool isInStore = !facility.type.empty() && facility.type[0] != 0;
    return isInStore && &facility != firstOf(facility.sub_id);
  });
  upgrades["preID"].Row<FacilityConfig>();
  // The same level is allowed: after a facility of level 5, one of level 5 passes and one of level
  // 4 fails.
  upgrades.Expect("lv", "should not come before the facility that it follows",
                  [&](auto& facility) { return LevelOf(facility.lv) >= LevelOf(facilities.Find(facility.preID)->lv); });

  // The store lists a room's tables one under another, each with its versions side by side: a version of a later
  // table that opens sooner than the same version of an earlier one reads as the same table at two levels.
  const auto versionOf = [&](const FacilityConfig& facility) {
    // The version is the row's place among those with its `sub_id`, counted from 0. It is found by
    // address too, so `facility` must be the table's own row.
    const auto same = facilities.Where("sub_id", facility.sub_id).All();
    return std::ranges::find(same, &facility) - same.begin();
  };
  const auto isSoldTable = [](const FacilityConfig& facility) {
    return facility.categoryType == kTable && facility.tag != kJudgesTag && !facility.type.empty() &&
           facility.type[0] != 0;
  };
  facilities.Where(isSoldTable)
      .Expect("lv", "should not come before the same version of an earlier table of its region", [&](auto& table) {
        // Suppose table 3 has versions at levels 2 and 6, and table 4 in the same region at 3 and
        // 5. The first versions pass, as 2 <= 3, but the second version of table 4 fails, as 6 <=
        // 5 is false. A version that no earlier table has is compared with nothing and passes.
        const auto earlier = facilities.Where([&](auto& other) {
          return isSoldTable(other) && other.areaType == table.areaType && other.sub_id < table.sub_id &&
                 versionOf(other) == versionOf(table);
        });
        return std::ranges::all_of(earlier.All(), [&](auto* other) { return LevelOf(other->lv) <= LevelOf(table.lv); });
      });
}

void CheckFurnishings(Checker& check) {
  const auto facilities = check.Table<FacilityConfig>();
  facilities["areaType"].Row<RegionConfig>();
  facilities["categoryType"].Between(1, 27);
  facilities["name"].Text();
  facilities["gold"].Length(2).ItemPairs();
  facilities["lv"].UnlockCondition();
  facilities["resId"].NotEmpty().Row<FacilityInfoConfig>();
  facilities["attributeId"].Optional().Row<AttributeConfig>();
  // A locked region shows its lock over its floor.
  facilities.Where("categoryType", kFlooring)["areaType"].Covers(check.Keys(RegionConfig::kName, "id"),
                                                                 "tables/FacilityConfig.csv");
  // OneOf has nothing to object to when no row is selected, so AtLeastRows is what notices that
  // the tag has gone.
  facilities.Where([](auto& facility) { return facility.tag == kJudgesTag; })
      .AtLeastRows(1)["areaType"]
      .OneOf({kOutdoor});

  const auto looks = check.Table<FacilityInfoConfig>();
  looks["info"].Text();
  looks["icon"].Sprite();
  looks["res"].Template();
}

// Guests come as soon as a floor opens, so what their first meal needs has to come with it.
void CheckFreeEquipment(Checker& check) {
  // A facility is free when it follows no other and its price has an amount of 0: {1, 0} counts,
  // {1, 50} doesn't. The size is tested first because `gold[1]` is read right after it.
  const auto needs = [&](Region region, const std::set<int>& categories) {
    const auto free = check.Table<FacilityConfig>().Where([&](auto& facility) {
      return facility.areaType == region && facility.preID <= 0 && facility.gold.size() == 2 && facility.gold[1] == 0;
    });
    free["categoryType"].Covers(categories, "tables/FacilityConfig.csv, free in region " + std::to_string(region));
  };
  needs(kLobby, {kTable});
  needs(kKitchen, {kStove, kPrepTable, kServingTable, kSink});
  // The second floor needs a table and a full set of kitchen equipment of its own; what the lobby
  // and kitchen have doesn't count for it.
  needs(kSecondFloor, {kTable, kStove, kPrepTable, kServingTable, kSink});
}

void CheckPosts(Checker& check) {
  const auto posts = check.Table<WorkConfig>();
  posts["name"].Text();
  posts["job"].Row<JobConfig>();
  posts["unlock"].UnlockCondition();
  posts["region"].NotEmpty().Row<RegionConfig>();
  posts["service_region"].Between(1, 3);
  posts.Where("job", kChef)["technique"].Between(1, 6);
  // Each of the three service regions needs a prep cook's post and a chef's post, so the two jobs
  // are checked apart.
  for (Job job : {kPrepCook, kChef})
    posts.Where("job", job)["service_region"].Covers({1, 2, 3}, "tables/WorkConfig.csv");

  const std::set<int>& ids = check.Keys(WorkConfig::kName, "id");
  // Together the three checks put each post in exactly one region. With posts 1, 2 and 3, the
  // lists {1, 2} and {3} pass; {1, 2} and {2, 3} name post 2 twice; {1, 2} alone leaves out post
  // 3. The next line asks the same of StaffWorkConfig.
  check.Table<RegionConfig>()["work"].Unique().Row<WorkConfig>().Covers(ids, "tables/RegionConfig.csv");
  check.Table<StaffWorkConfig>()["work_id"].Unique().Row<WorkConfig>().Covers(ids, "tables/StaffWorkConfig.csv");
  check.Table<StaffWorkConfig>()["name"].Text();
}

}  // namespace

void CheckFacilities(Checker& check) {
  CheckRegions(check);
  CheckAreas(check);
  CheckFurnishings(check);
  CheckFreeEquipment(check);
  CheckPosts(check);
}

}  // namespace content
