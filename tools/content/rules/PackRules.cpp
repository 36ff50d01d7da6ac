/*
 * Checks that packs are priced and delivered consistently, that limited pack lists show what their
 * packs hold, and that the random store's goods and roll prices are usable. The first two groups
 * of checks read config tables, while the last walks the shop's XML templates line by line and
 * looks up the ids found there in PurchaseConfig. CheckShopPacks runs all three, and is itself run
 * by CheckShop.
 */
#include <fstream>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

// The packs that the shop hands over, its pack lists and the random store, with the pack cells of its templates.
namespace content {
namespace shop_packs {

using namespace Korvel;

constexpr int kRandomStore = 1;   // ShopConfig.type
constexpr int kLimitedPacks = 3;  // GiftConfig.type
constexpr int kShopHandler = 1;   // EIAPHandlerType::Shop
constexpr int kLastHandler = 7;   // EIAPHandlerType::FortuneCat
constexpr int kRollPrices = 2;    // GlobalConfig rows
constexpr int kDailyGift = 3;
// With kDiamonds this bounds what a random store's cost may name: ids 1 to 99.
constexpr int kLastCurrency = 99;
constexpr int kDiamonds = 2;  // item ids below 100 are currencies

// Digits only, so a sign, a space or a decimal point fails, as does an empty text. Eighteen digits
// at most always fit a signed 64-bit integer, and a present-day time in milliseconds takes 13.
bool IsDecimal(const std::string& text) {
  return !text.empty() && text.size() <= 18 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void CheckPackRows(Checker& check) {
  const auto packs = check.Table<PurchaseConfig>();
  packs["payHandler"].Between(0, kLastHandler);
  // The iapId decides whether a pack is free. This keeps payType in agreement with it, since other
  // rules read payType above 0 as once-only.
  packs.Where([](auto& pack) { return pack.iapId.empty(); })
      .Expect("payType", "should be 0 for a free pack, which has no iapId",
              [](auto& pack) { return pack.payType == 0; });
  // The end time matters only for a pack with a bonusKey, and there an empty one fails too.
  packs.Where([](auto& pack) { return !pack.bonusKey.empty(); })
      .Expect("bonusEndTime", "should be a time in decimal Unix milliseconds",
              [](auto& pack) { return IsDecimal(pack.bonusEndTime); });

  const auto lists = check.Table<GiftConfig>().Where("type", kLimitedPacks);
  lists["recharge"].NotEmpty();
  lists["limit"].AtLeast(1);
  lists["name"].Text();
  lists["titleimg"].Sprite();
  lists.Expect("recharge", "should name a pack of the shop's kind (payHandler 1) with an iapId, which keeps its counts",
               [&](auto& gift) {
                 const auto pack = packs.Find(gift.recharge[0]);
                 return pack && !pack->iapId.empty() && pack->payHandler == kShopHandler;
               });
  // Packs cost nothing here, so one that the list keeps offering must renew only daily, and one that stays must be
  // once-only.
  lists.Expect("daily", "should be 1 (a daily limit), or the pack once-only (payType above 0)", [&](auto& gift) {
    // A daily of 1 passes whatever the pack. With daily 0, payType 1 and limit 1 pass, while
    // payType 0 or a limit of 3 fails.
    const auto pack = packs.Find(gift.recharge[0]);
    return gift.daily == 1 || (gift.daily == 0 && pack && pack->payType > 0 && gift.limit == 1);
  });
  lists.Expect("reward", "should show what the pack holds, in its order", [&](auto& gift) {
    const auto pack = packs.Find(gift.recharge[0]);
    if (!pack) return false;
    // Flattens the pack into the layout of the reward column: contents for items 5 and 8 with num
    // {10, 2} give {5, 10, 8, 2}. The comparison is exact, so the same items in another order
    // fail.
    std::vector<int> held;
    for (size_t i = 0; i < pack->iapItemId.size(); ++i) {
      // iapItemId names a PurchaseItemConfig row, not the item itself. A missing row is held as
      // item 0, which keeps the later pairs in their places.
      const auto item = check.Table<PurchaseItemConfig>().Find(pack->iapItemId[i]);
      held.insert(held.end(), {item ? item->itemId : 0, pack->num[i]});
    }
    return std::vector<int>(gift.reward.begin(), gift.reward.end()) == held;
  });
}

void CheckRandomStore(Checker& check) {
  const auto goods = check.Table<ShopConfig>().Where("type", kRandomStore);
  // Each cost is a pair of currency and amount, so {2, 50} asks for 50 diamonds.
  goods["cost"].Tuples(2).Part(0).Between(1, kLastCurrency);
  goods["cost"].Tuples(2).Part(1).AtLeast(1);
  goods["weight"].AtLeast(1);
  goods["unlock"].Between(0, 30);
  const auto constants = check.Table<GlobalConfig>();
  // Must be asked for on its own: the filters below simply select nothing when a row is missing,
  // and would report nothing.
  constants.HasIds({kRollPrices, kDailyGift});
  constants.Where([](auto& row) { return row.id == kRollPrices || row.id == kDailyGift; })["list"]
      .NotEmpty()
      .ItemPairs();
  // A roll's price is taken where no purchase is booked, so it is paid in diamonds, never in gold.
  constants.Where([](auto& row) { return row.id == kRollPrices; })["list"].Tuples(2).Part(0).OneOf({kDiamonds});
}

// The free cells of the pack tab are laid out in the templates: each names a free pack and waits between claims.
void CheckPackCells(Checker& check) {
  const auto packs = check.Table<PurchaseConfig>();
  const std::filesystem::path folder = check.ContentDir() / "templates" / "shop";
  // The directory iterator would throw on a missing folder, so content without shop templates ends
  // the check here.
  if (!std::filesystem::exists(folder)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".xml") continue;
    std::ifstream in(entry.path());
    const std::string file = std::filesystem::relative(entry.path(), check.ContentDir()).string();
    std::string line;
    // Attributes are looked up on the line that opens the element. A cell must therefore keep them
    // all on that line, or they read as missing.
    for (int number = 1; std::getline(in, line); ++number) {
      const Place place{file, number, "configId"};
      if (line.find("<ShopFreeCell ") != std::string::npos) {
        // A missing configId becomes 0 and is looked up as row 0.
        const auto pack = packs.Find(std::atoi(AttributeOf(line, "configId").c_str()));
        if (!pack)
          check.Fault(place, "should name a PurchaseConfig row");
        else if (!pack->iapId.empty())
          check.Fault(place, "should name a free pack, one without an iapId");
        // The interval is in seconds. A missing attribute reads as 0 and is reported as too short.
        if (std::atof(AttributeOf(line, "intervalTime").c_str()) < 3600)
          check.Fault({file, number, "intervalTime"},
                      "should be an hour or more: a free pack is not an endless source");
      }
      if (line.find("<ShopPurchaseItem ") != std::string::npos && AttributeOf(line, "onceDaily") == "true")
        check.Fault({file, number, "onceDaily"}, "should not be set: the sale window of such a cell never opens");
      if (line.find("template=\"IAPButton\"") != std::string::npos) {
        const std::string id = AttributeOf(line, "iapId");
        // Only a literal id can be looked up. An empty id, or one that begins with $, is left
        // alone.
        if (!id.empty() && id[0] != '$' && !packs.Find(std::atoi(id.c_str())))
          check.Fault({file, number, "iapId"}, "should name a PurchaseConfig row");
      }
    }
  }
}

}  // namespace shop_packs

void CheckShopPacks(Checker& check) {
  shop_packs::CheckPackRows(check);
  shop_packs::CheckRandomStore(check);
  shop_packs::CheckPackCells(check);
}

}  // namespace content
