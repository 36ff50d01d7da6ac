/*
 * Holds the configuration tables of the side games to the shapes and cross-references the game
 * reads them by. CheckSideGames hands one Checker to five groups of rules in turn, and the groups
 * pass no results to one another. A rule is a chain that picks a table, narrows it to rows or a
 * column and then states a demand. Where a demand spans several columns or rows, Expect takes a
 * predicate that returns false for a row that breaks it.
 */
#include <set>
#include <utility>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;

void CheckTalents(Checker& check) {
  const auto talents = check.Table<TalentConfig>();
  for (const char* column : {"icon", "qualityico"}) talents[column].Sprite();
  for (const char* column : {"name", "desc"}) talents[column].Text();
  for (const char* column : {"attr1", "attr2"}) talents[column].Row<AttributeConfig>();
  talents["unlock"].Row<MapConfig>().Row<TalentLevelConfig>("sub_id");
  talents["cost"].Length(2);
  talents["cardid"].Unique().Row<ItemConfig>();
  talents["weight"].AtLeast(1);

  const auto levels = check.Table<TalentLevelConfig>();
  // With 2146 as the top sub_id, each level below 1000000 fits a 32-bit signed key: 2146999999 is
  // under 2147483647. A sub_id of 2147 would overflow from level 483648 on.
  levels.DenseWithin("sub_id", "level", 0)["sub_id"].Between(1, 2146);  // the key is sub_id x 1000000 + level
  for (int curve : levels["sub_id"].Numbers()) {
    for (const char* column : {"costcard", "costmoney"}) levels.Where("sub_id", curve).Last()[column].OneOf({0});
  }
}

void CheckCommissions(Checker& check) {
  const auto settings = check.Table<ContractsGlobalConfig>();
  settings.HasIdRange(1, 6);
  settings.Where("id", 2)["info"].NotEmpty().AtLeast(1000);
  settings.Where("id", 6)["info"].Row<ContractsConfig>();

  const auto commissions = check.Table<ContractsConfig>();
  commissions["reward"].Length(2).ItemPairs();
  commissions["marking"].Tuples(2).Part(0).Row<StaffMarkingConfig>();
  commissions.Expect("marking", "its counts should add up to staffnum", [](const ContractsConfig& commission) {
    int wanted = 0;
    // The list is flat, a marking id and then its count, so the counts sit at the odd indexes: {4,
    // 2, 7, 1} wants 2 + 1 = 3 staff. An empty list wants 0.
    for (size_t i = 1; i < commission.marking.size(); i += 2) wanted += commission.marking[i];
    return wanted == commission.staffnum;
  });
}

void CheckCollections(Checker& check) {
  const auto bonds = check.Table<BondsConfig>();
  bonds["staff"].Row<StaffConfig>();
  bonds["attr"].Length(2, 2 * 30).Tuples(2).Part(1).Row<AttributeConfig>();

  const auto tiers = check.Table<BondsAttrConfig>();
  tiers["attr"].NotEmpty().Row<AttributeConfig>();
  for (int kind : {1, 2}) {
    // Starts again at 0 for each type, so a type's first tier must be above 0 and the two types
    // are not compared with each other.
    int target = 0;
    tiers.Where("type", kind).Expect("target", "should be above the tier before", [&](auto& tier) {
      // The exchange stores this tier's target and returns the one before, so the rule depends on
      // rows being visited in order. Targets 10, 20, 20 fail at the third, since 20 < 20 is false.
      return std::exchange(target, tier.target) < tier.target;
    });
  }

  // A skin's icon is looked up by the id of its facility.
  const std::set<int> skins =
      check.Table<IllusionConfig>()["facilityId"].Row<FacilityConfig>().Row<FacilityInfoConfig>().Numbers();
  // ...and its model by the first of its looks, so the two must be one row.
  check.Table<FacilityConfig>()
      .Where([&](auto& facility) { return skins.contains(facility.id); })
      .Expect("resId", "a skin's first look should have the skin's own id",
              [](auto& facility) { return facility.resId.at(0) == facility.id; });
  check.Table<IllusionConfig>()["attr"].Tuples(3).Part(1).Row<AttributeConfig>();
}

void CheckChallenges(Checker& check) {
  const auto stages = check.Table<LevelConfig>();
  stages["food"].Row<FoodConfig>();
  stages["reward"].ItemPairs();
  stages["chef_num"].Tuples(2).Part(0).Row<JobConfig>();
  stages.Expect("customer", "should be a group of judges",
                [&](auto& stage) { return check.Table<CustomerGroupConfig>().Find(stage.customer)->room == 4; });
}

void CheckStreet(Checker& check) {
  // CheckStreetConstants demands the same ids, so a new street constant changes the range in both
  // places.
  check.Table<StreetGlobalConfig>().HasIdRange(1, 23);
  check.Table<StreetLevelConfig>().AtLeastRows(1)["attr"].Length(6);
  check.Table<MapConfig>()["name"].Text();
  check.Table<MapConfig>()["coin"].Row<ItemConfig>();
  check.Table<StreetConfig>().DenseWithin("map", "sub_id", 1);
  check.Table<StreetTaskConfig>()["time_type"].OneOf({3});
  check.Table<TaskRewardConfig>().Unique({"sub_id", "level"});

  const auto battles = check.Table<StreetBattleConfig>();
  battles["monster"].Length(6);
  battles["new_score"].Length(3);
  battles["staff"].Length(6);
}

}  // namespace

void CheckSideGames(Checker& check) {
  CheckTalents(check);
  CheckCommissions(check);
  CheckCollections(check);
  CheckChallenges(check);
  CheckStreet(check);
}

}  // namespace content
