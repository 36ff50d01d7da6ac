/*
 * Checks the guests: single customers and their favour levels, the groups they arrive in, the
 * people who walk past and the praise that guests give. CheckGuests runs the four parts on one
 * Checker, in any order, since they share no state. Much of the work is keeping lists in step with
 * each other and keeping groups small enough for a table of their room.
 */
#include <map>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;

// The values of a group's `room`. They are not the region numbers of the facility checks: the
// second floor is 3 here and 7 there.
enum GroupKind { kLobby = 1, kPrivateRoom, kSecondFloor, kJudges };

void CheckCustomers(Checker& check) {
  const auto customers = check.Table<CustomerConfig>();
  customers.AtLeastRows(1)["res_id"].Row<PersonConfig>();
  for (const char* column : {"walk", "wait", "order", "serve", "eat", "bill", "leave", "leaveAngry", "unlockNotice"}) {
    customers[column].NotEmpty().Text();
  }
  for (const char* column : {"waitTime", "orderTime", "eatTime", "billTime"}) customers[column].AtLeast(1);
  customers.Parallel({"favorite", "favoriteUnlock"});
  customers["favorite"].NotEmpty().Row<FoodConfig>();
  // A guest without a known favourite never praises.
  customers["favoriteUnlock"].At(0).OneOf({0});
  customers["favoriteScore"].NotEmpty().AtLeast(0);

  const auto favour = check.Table<CustomerLevelConfig>();
  favour.AtLeastRows(1)["reward"].Row<ItemConfig>();
  const auto totals = check.Table<CustomerScroreConfig>();
  // Each customer can climb one step fewer than there are levels, and a total of 0 needs a row as
  // well. With 10 customers and 5 levels that makes 10 * 4 + 1 = 41 rows, for totals 0 to 40. The
  // test for an empty table keeps `Count() - 1` from going below zero.
  if (favour.Count() > 0) totals.AtLeastRows(customers.Count() * (favour.Count() - 1) + 1);
  totals["tip"].Row<AttributeConfig>();
  totals["des"].Text();
}

void CheckGroups(Checker& check) {
  const auto groups = check.Table<CustomerGroupConfig>();
  // HasIds reports a missing group 1, which OneOf alone would let pass for want of a row.
  groups.Where("id", 1).HasIds({1})["room"].OneOf({kLobby});
  groups["room"].Between(kLobby, kJudges);
  groups["unlockConditions"].UnlockCondition();
  groups["limit"].AtLeast(1);
  groups["patience_time"].Length(2).Ascending();
  groups.Parallel({"storyID", "storyLimit", "storyPr"});
  groups["storyID"].Optional().Row<StoryConfig>("sub_id");

  // The most guests that a group of each kind may have.
  const std::map<int, size_t> seatsAtATable{{kLobby, 4}, {kPrivateRoom, 6}, {kSecondFloor, 4}, {kJudges, 6}};
  for (const auto& [kind, seats] : seatsAtATable)
    groups.Where("room", kind)["res_ID"].Length(1, seats).Row<CustomerConfig>();
  // Judges are left out, so a table without any group of theirs passes.
  for (GroupKind kind : {kLobby, kPrivateRoom, kSecondFloor}) groups.Where("room", kind).AtLeastRows(1);
  // At least one lobby group must come at level 1 or before, or a new player would have no guests
  // there.
  groups.Where("room", kLobby).Where([](auto& group) { return LevelOf(group.unlockConditions) <= 1; }).AtLeastRows(1);
}

void CheckPassersBy(Checker& check) {
  const auto paths = check.Table<CustomerPassbyConfig>();
  paths["passerby_group"].Row<PasserbyGroupConfig>();
  paths["path"].NotEmpty().Tuples(2);
  paths["cd"].Length(2).Ascending();
  check.Table<PasserbyGroupConfig>()["res_ID"].NotEmpty().Row<PasserbyConfig>();
  check.Table<PasserbyConfig>()["res_id"].Row<PersonConfig>();
}

void CheckPraise(Checker& check) {
  const auto stages = check.Table<PraiseConfig>();
  // The count towards the next stage starts afresh each day, and a day allows two rewards.
  stages.AtLeastRows(1)["level"].Between(1, 2);
  stages["num"].AtLeast(1);
  for (const char* column : {"reward", "lottery"}) stages[column].NotEmpty().ItemPairs();
  stages["cost"].Length(2).ItemPairs();
  stages["Weight"].Weights();
  // `lottery` holds an item and an amount for each prize, so three weights go with six numbers.
  // Doubling the weights rather than halving the other side makes an odd length fail: 7 / 2 would
  // round down to 3 and match.
  stages.Expect("Weight", "should hold one weight for each prize",
                [](auto& stage) { return stage.Weight.size() * 2 == stage.lottery.size(); });

  const auto reviews = check.Table<PraiseInfoConfig>();
  reviews["sub_id"].Covers({7, 8, 9, 10}, "tables/PraiseInfoConfig.csv");
  for (const char* column : {"desc", "roletalk"}) reviews[column].Text();

  const auto ratings = check.Table<PraiseNameConfig>();
  ratings.AtLeastRows(1)["num"].Length(2).Ascending();
  ratings["name"].Text();
}

}  // namespace

void CheckGuests(Checker& check) {
  CheckCustomers(check);
  CheckGroups(check);
  CheckPassersBy(check);
  CheckPraise(check);
}

}  // namespace content
