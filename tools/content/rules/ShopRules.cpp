/*
 * Checks the tables behind the shop: ads, goods, privileges, packs, gifts, passes, activities and
 * the sign-in week. Much of it makes sure that one column fits another, such as a reward list as
 * long as its packs or a value read according to its row's type. CheckShop runs these groups and
 * then hands over to CheckShopPacks for the packs' finer rules.
 */
#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;

enum AdKind { kPaysItems = 1, kMultiplies };
enum Shop { kRandomStore = 1, kPrivilegeShop, kFoodShop };

constexpr int kShopFeature = 12;
constexpr int kSignInFeature = 16;
constexpr int kSecondsPerDay = 86400;

void CheckAds(Checker& check) {
  const auto ads = check.Table<ADConfig>();
  ads.HasIdRange(1, 13)["type"].OneOf({kPaysItems, kMultiplies});
  ads.Where("type", kPaysItems)["reward"].ItemPairs();
  // A multiplying ad holds a single number where a paying ad holds item pairs, so the two types
  // read the same column differently.
  ads.Where("type", kMultiplies)["reward"].Length(1).AtLeast(10000);

  // Ads 1 and 2 must pay exactly one pair and carry a diamond amount. Ads 3 to 6 must multiply,
  // and ids from 7 on may be of either type.
  const auto offers = ads.Where([](auto& ad) { return ad.id <= 2; });
  offers["type"].OneOf({kPaysItems});
  offers["reward"].Length(2);
  offers["diamond"].AtLeast(1);
  ads.Where([](auto& ad) { return ad.id >= 3 && ad.id <= 6; })["type"].OneOf({kMultiplies});
}

void CheckGoods(Checker& check) {
  const auto goods = check.Table<ShopConfig>();
  for (const char* column : {"item", "cost"}) goods[column].Length(2).ItemPairs();
  goods.Where("type", kPrivilegeShop).Expect("item", "should be a privilege item", [&](auto& row) {
    return check.Table<ItemConfig>().Find(row.item[0])->itemType == 34;
  });
  const auto food = goods.Where("type", kFoodShop);
  // Each row is compared with the first food row, so they all agree. 172800 is two days and
  // passes; 90000 is a day and an hour and fails.
  food.Expect("dailyre", "should be the same whole number of days throughout the food shop", [&](auto& row) {
    return row.dailyre > 0 && row.dailyre % kSecondsPerDay == 0 && row.dailyre == food.All().front()->dailyre;
  });
  // The store needs six goods that can be drawn only if its feature ever opens.
  if (EverOpens(check, kShopFeature)) {
    goods.Where("type", kRandomStore).Where([](auto& row) { return row.weight > 0; }).AtLeastRows(6);
  }

  const auto privileges = check.Table<PrivilegeConfig>();
  privileges["type"].Between(1, 11);
  // What value holds depends on the type: triples for 5, an ad for 6, an attribute for 8.
  privileges.Where("type", 5)["value"].Tuples(3);
  privileges.Where("type", 6)["value"].Row<ADConfig>();
  privileges.Where("type", 8)["value"].Row<AttributeConfig>();

  const auto vip = check.Table<VipConfig>();
  vip.AtLeastRows(1);
  // Ids count from 1 and levels from 0, so row 1 is level 0.
  vip.Expect("level", "should be the id less 1", [](auto& row) { return row.level == row.id - 1; });
  for (const char* column : {"reward", "daily"}) vip[column].ItemPairs();
}

void CheckPacks(Checker& check) {
  const auto packs = check.Table<PurchaseConfig>();
  // Free packs all have an empty iapId, so they are left out, or they would clash with one
  // another.
  packs.Where([](auto& pack) { return !pack.iapId.empty(); })["iapId"].Unique();
  // Each item is matched with its count by position, and CheckPackRows reads num by the index of
  // iapItemId.
  packs.Parallel({"iapItemId", "num"}).Parallel({"bonusItemId", "bonusNum"});
  for (const char* column : {"iapItemId", "bonusItemId"}) packs[column].Row<PurchaseItemConfig>();
  check.Table<PurchaseItemConfig>()["itemId"].Row<ItemConfig>();

  const auto gifts = check.Table<GiftConfig>();
  gifts["reward"].ItemPairs();
  gifts["recharge"].Optional().Row<PurchaseConfig>();  // 0 is a free step
  gifts.Where("type", 1)["open"].Length(2);
  // Three packs need six numbers, one item and count for each.
  gifts.Where("type", 1).Expect("reward", "should hold one pair for each pack",
                                [](auto& gift) { return gift.reward.size() == 2 * gift.recharge.size(); });
  // Stages start at 1 and each later one needs the stage before it: 1, 2, 4 is faulted at 4.
  // Several gifts may share a stage.
  const auto newbie = gifts.Where("type", 2);
  newbie.Expect("sub", "leaves a gap in the stages",
                [&](auto& gift) { return gift.sub == 1 || newbie.Where("sub", gift.sub - 1).Count() > 0; });

  check.Table<BtnConfig>()["res"].Template();
}

void CheckPassesAndActivities(Checker& check) {
  const auto passes = check.Table<PassportConfig>();
  // With one pass per conditionType, a step's condition points to a single pass, and the next
  // check makes it the pass that the step names.
  passes["conditionType"].Unique();
  const auto steps = check.Table<PassportRewardConfig>();
  steps.Expect("condition", "should be the conditionType of its pass",
               [&](auto& step) { return passes.Find(step.passport)->conditionType == step.condition; });
  for (const char* column : {"rewardn", "rewarda"}) steps[column].ItemPairs();

  const auto activities = check.Table<ActivityConfig>();
  // An id of 100001 under kind 2 would give 300001, the flag of activity 1 under kind 3.
  activities["id"].Between(1, 99999);  // a saved flag is its kind x 100000 plus this id
  activities.Where("time_type", 1)["over_time"].NotEmpty();
  activities.Where("time_type", 3).Expect("frontid", "should name an activity that ends", [&](auto& activity) {
    return activities.Find(activity.frontid)->limitday > 0;
  });
  check.Table<ActivityTaskConfig>()["sub_id"].Row<ActivityConfig>();
  check.Table<GoldCatConfig>()["id"].Row<ActivityConfig>();
  check.Table<GoldCatConfig>()["item"].Row<ItemConfig>();

  const auto days = check.Table<SignConfig>();
  days["item"].Length(2).ItemPairs();
  days["type"].OneOf({1, 2});
  days["quality"].OneOf({0, 1});
  days["show"].Template();  // the figure beside the week
  // Leaves the whole function, so a rule that does not concern the sign-in belongs above this
  // line.
  if (!EverOpens(check, kSignInFeature)) return;
  for (int week : {1, 2}) days.Where("type", week).AtLeastRows(7);
}

}  // namespace

void CheckShop(Checker& check) {
  CheckAds(check);
  CheckGoods(check);
  CheckPacks(check);
  CheckPassesAndActivities(check);
  CheckShopPacks(check);
}

}  // namespace content
