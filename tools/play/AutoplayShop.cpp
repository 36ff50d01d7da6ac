// The shop as an attentive player uses it: a look in whenever something waits there for nothing (the store's gift of
// the day, a free pack whose wait is over, a pack of the limited list not yet had), taking all of it, and a few of the
// store's goods when the diamonds to spare buy them.

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/IapSections.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "online/GameTime.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"
#include "ui/shop/iap/IAPItem.h"

namespace play {

namespace {

constexpr double kShopSeconds = 30 * 60;     // between looks in the shop
constexpr double kDotSeconds = 5 * 60;       // between looks that the button's dot calls for
constexpr int kLimitedPacks = 3;             // GiftConfig.type
constexpr int kStoreGood = 1;                // ShopConfig.type
constexpr int kDiamondsKept = 300;           // the store's goods are bought only with diamonds beyond these
constexpr int kFreeDiamondsWait = 6 * 3600;  // the pack tab's free cells, as laid out
constexpr int kFreeEnergyWait = 4 * 3600;

bool IsTheShopOpen() { return FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Shop); }

bool FreeCellReady(int purchaseId, int waitSeconds) {
  const int64_t taken = GameData::Instance().GetShopItemBuyTimeTs(std::to_string(purchaseId));
  return GameTime::GetCurrentTime() - taken >= int64_t{waitSeconds} * 1000;
}

// A pack of the limited list that can still be had, as its cell counts.
bool LimitedPackLeft() {
  GameData& save = GameData::Instance();
  for (const auto& gift : Korvel::ConfigMgr::GetAll<Korvel::GiftConfig>()) {
    if (gift->type != kLimitedPacks || gift->recharge.empty()) continue;
    const auto pack = Korvel::ConfigMgr::Get<Korvel::PurchaseConfig>(gift->recharge[0]);
    if (!pack) continue;
    const int bought =
        gift->daily > 0 ? save.GetShopItemBuyCount(pack->iapId) : GameData::IapData()->GetHistoryBuyCount(pack->iapId);
    if (bought < gift->limit) return true;
  }
  return false;
}

// The store's gift of the day lights the shop button's dot; the rest has no dot, and is known by a player who has
// looked in before.
bool SomethingWaits() {
  return FreeCellReady(1, kFreeDiamondsWait) || FreeCellReady(2, kFreeEnergyWait) || LimitedPackLeft();
}

bool IsDotLit() { return !FindShown("HomePanel/shop/dot").empty(); }

}  // namespace

bool Autoplayer::VisitShop(const Sight& sight) {
  if (!IsTheShopOpen()) return false;
  // The dot calls at once, but not again for a while should its gift not be had.
  const double since = playthrough_.Seconds() - lastShop_;
  const bool called = IsDotLit() && since >= kDotSeconds;
  if (!called && (since < kShopSeconds || (!SomethingWaits() && !ShopTabsWait()))) return false;
  const Sight::Spot* button = sight.Find("HomePanel/shop");
  if (!button) return false;
  lastShop_ = playthrough_.Seconds();
  BeginErrand();
  output_ << "autoplay " << Clock() << " looks in the shop\n";
  Tap(*button);
  return true;
}

bool Autoplayer::OnShopPanel(const Sight& sight) {
  const std::string& panel = sight.panel;
  const auto tapOnce = [&](const std::string& name, std::string_view what) {
    const Sight::Spot* spot = sight.Find(name, panel);
    if (!spot || !tried_.insert(name).second) return false;
    output_ << "autoplay " << Clock() << " " << what << "\n";
    Tap(*spot);
    return true;
  };
  if (tapOnce("tabs/store", "opens the shop's store") || tapOnce("gift/claim", "takes the store's gift of the day"))
    return true;
  // The store's goods that are paid in diamonds, while there are plenty.
  for (int cell = 0; cell < 6; ++cell) {
    const std::string buy = "goods/cell" + std::to_string(cell) + "/buy";
    const Sight::Spot* spot = sight.Find(buy, panel);
    if (!spot || PropsManager::Instance().GetPropsCount(PropsManager::ItemId::Diamond) < kDiamondsKept) break;
    const auto goods = GameData::Instance().shop().store.goodsInfo.Keys();
    if (cell >= static_cast<int>(goods.size())) break;
    const auto row = Korvel::ConfigMgr::Get<Korvel::ShopConfig>(goods[cell]);
    if (!row || row->type != kStoreGood || row->cost.Count() < 2 || row->cost[0] != PropsManager::ItemId::Diamond)
      continue;
    if (tapOnce(buy, "buys good " + std::to_string(row->id) + " in the shop's store")) return true;
  }
  if (tapOnce("tabs/packs", "opens the shop's packs") || tapOnce("freeDiamonds/get", "takes the free diamonds") ||
      tapOnce("freeEnergy/get", "takes the free energy")) {
    return true;
  }
  for (int cell = 0; cell < 12; ++cell) {
    const std::string buy = "packs/cell" + std::to_string(cell) + "/side/buy";
    const Sight::Spot* spot = sight.Find(buy, panel);
    // A pack that is used up only says so; it is left alone.
    const auto pack = spot ? spot->node->GetComponent<IAPItem>() : engine::Ref<IAPItem>{};
    if (!pack || pack->IsAtLimit()) continue;
    if (tapOnce(buy, "takes pack " + std::to_string(pack->IapId()) + " of the shop")) return true;
  }
  // The VIP tab's and the month cards' gifts of the day, each tab in turn.
  if (UseShopTabs(sight) || tapOnce("tabs/vip", "opens the shop's VIP tab") ||
      tapOnce("tabs/cards", "opens the shop's month cards")) {
    return true;
  }
  return Close(sight);
}

}  // namespace play
