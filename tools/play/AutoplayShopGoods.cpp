// The shop's single-item shops and the gourmet shop, as an attentive player uses them: a look at the gold shop a few
// times a day for its free bag and treat, the energy shop's free snack and ad when the market's power runs out, and
// the gourmet shop, from the research, whenever the gourmet tickets buy something there.

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "engine/ui/Button.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "online/GameTime.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"
#include "ui/shop/cards/ShopMouthCard.h"
#include "ui/shop/iap/IAPItem.h"

namespace play {

using engine::Button;
using engine::Node;
using engine::Ref;

namespace {

constexpr double kGoldShopSeconds = 20 * 60;     // between looks at the gold shop
constexpr double kGourmetShopSeconds = 15 * 60;  // and at the gourmet shop
constexpr int kFoodShop = 3;                     // a ShopConfig type

// What the gold shop gives for nothing today: its bag, or the treat's first claim.
bool HasFreeGold() {
  GameData& save = GameData::Instance();
  const bool treatIsFree =
      GameTime::GetDateTime(save.GetShopItemBuyTimeTs("shop_ad_gold")).Date() != GameTime::Now().Date();
  return save.GetShopItemBuyCount("shop_free_gold") < 1 || treatIsFree;
}

// The first good of the gourmet shop that the player may buy now, by its id; 0 when there is none.
int GourmetGoodToBuy() {
  GameData& save = GameData::Instance();
  for (const auto& row : Korvel::ConfigMgr::GetAll<Korvel::ShopConfig>()) {
    if (row->type != kFoodShop || row->cost.Count() < 2 || save.GetPlayerLevel() < row->unlock) continue;
    if (GameData::Data()->shopFoodData.GetGoodsBuyCount(row->id) >= row->limit) continue;
    if (PropsManager::Instance().GetPropsCount(row->cost[0]) >= row->cost[1]) return row->id;
  }
  return 0;
}

bool IsShopOpen() { return FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Shop); }

}  // namespace

bool Autoplayer::VisitShopGoods(const Sight& sight) {
  if (!IsShopOpen() || !HasFreeGold() || playthrough_.Seconds() - lastGoldShop_ < kGoldShopSeconds) return false;
  const Sight::Spot* plus = sight.Find("HomePanel/top/gold/add");
  if (!plus) return false;
  lastGoldShop_ = playthrough_.Seconds();
  BeginErrand();
  output_ << "autoplay " << Clock() << " looks in the gold shop\n";
  Tap(*plus);
  return true;
}

bool Autoplayer::WantsGourmetShop(const Sight& sight) {
  if (GourmetGoodToBuy() == 0 || !Due(lastGourmetShop_, kGourmetShopSeconds)) return false;
  const Sight::Spot* button = sight.Find("gourmetShop", sight.panel);
  if (!button) return false;
  output_ << "autoplay " << Clock() << " goes to the gourmet shop\n";
  Tap(*button);
  return true;
}

bool Autoplayer::ShopTabsWait() {
  GameData& save = GameData::Instance();
  const ShopVipData& vip = save.shop().vip;
  if (!vip.isObtainDailyReward) return true;
  for (const auto& row : Korvel::ConfigMgr::GetAll<Korvel::VipConfig>()) {
    if (vip.GetVipLevel() >= row->level && !vip.IsObtain(row->id)) return true;
  }
  // A running card whose gift of the day is still to be claimed.
  for (const auto& pack : Korvel::ConfigMgr::GetAll<Korvel::PurchaseConfig>()) {
    if (pack->dailyReward.empty()) continue;
    if (ShopMouthCard::IsRunning(ShopMouthCard::PrivilegeOf(*pack)) && ShopMouthCard::DailyCanBuy(pack->iapId))
      return true;
  }
  return false;
}

bool Autoplayer::UseShopTabs(const Sight& sight) {
  // The VIP tab's daily gift and level rewards, and the running month cards' gifts of the day.
  for (const Sight::Spot& spot : sight.spots) {
    if (spot.panel != sight.panel || !spot.node || !HasName(*spot.node, "claim")) continue;
    const auto button = spot.node->GetComponent<Button>();
    if (button && !button->IsInteractable()) continue;  // taken today
    const Node* owner = spot.node->ParentNode();
    while (owner && owner->Name() != "daily" && owner->Name() != "res" && owner->Name() != "rights" &&
           owner->Name().rfind("vip", 0) != 0) {
      owner = owner->ParentNode();
    }
    if (!owner || !tried_.insert(PathOf(*spot.node)).second) continue;
    output_ << "autoplay " << Clock() << " claims " << owner->Name() << " in the shop\n";
    return Tap(spot), true;
  }
  // A card that costs nothing here and is not running is taken, as any player would, again once it has ended.
  for (std::string_view card : {"res/buy", "rights/buy"}) {
    const Sight::Spot* spot = sight.Find(card, sight.panel);
    const auto pack = spot ? spot->node->GetComponent<IAPItem>() : Ref<IAPItem>{};
    const auto row = pack ? Korvel::ConfigMgr::Get<Korvel::PurchaseConfig>(pack->IapId()) : nullptr;
    if (!row || ShopMouthCard::AllCardsRun(*row)) continue;
    if (!tried_.insert(std::string(card)).second) continue;
    output_ << "autoplay " << Clock() << " takes the month card " << row->iapId << "\n";
    return Tap(*spot), true;
  }
  return false;
}

bool Autoplayer::IsShopGoodsPanel(std::string_view panel) {
  return panel == "ShopMoneyPanel" || panel == "ShopTiliPanel" || panel == "ShopDiamondPanel" ||
         panel == "ShopZhaopinPanel" || panel == "ShopFoodPanel";
}

bool Autoplayer::OnShopGoodsPanel(const Sight& sight) {
  const std::string& panel = sight.panel;
  if (!FindShown("HouseAdScreen").empty()) return false;  // the ad is watched to its end
  if (panel == "ShopFoodPanel") {
    const int good = GourmetGoodToBuy();
    const std::string buy = std::to_string(good) + "/buy";
    if (const Sight::Spot* button = good ? sight.Find(buy, panel) : nullptr; button && tried_.insert(buy).second) {
      output_ << "autoplay " << Clock() << " buys good " << good << " in the gourmet shop\n";
      return Tap(*button), true;
    }
    return Close(sight);
  }
  // The free claims first; the energy's ad only when the market sent it here for want of power.
  std::vector<std::string_view> claims = {"treat/free", "freeGold/get", "freeEnergy/get"};
  if (isMarketAd_) claims.push_back("adEnergy/get");
  for (std::string_view claim : claims) {
    const Sight::Spot* button = sight.Find(claim, panel);
    if (!button || !tried_.insert(std::string(claim)).second) continue;
    output_ << "autoplay " << Clock() << " claims " << panel << "/" << claim << "\n";
    return Tap(*button), true;
  }
  isMarketAd_ = false;
  return Close(sight);
}

}  // namespace play
