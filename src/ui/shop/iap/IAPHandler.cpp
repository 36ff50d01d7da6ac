/*
 * Delivers obtained packs. IAPHandlerRegister fills the registry with one handler object per
 * delivery kind, and the manager finds a handler again by the number of that kind. The shared
 * PaySuccess books points and counts, runs the OnPaySuccess of the kind, asks for the save and
 * only then sends the news. Several kinds first record their own state in the save and then leave
 * the pack's contents to IAPManagerEx::GetReward.
 */
#include "ui/shop/iap/IAPHandler.h"

#include <charconv>

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/ADGiftData.h"
#include "data/save/sections/FlagSections.h"
#include "data/save/sections/IapSections.h"
#include "engine/core/Log.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "online/GameTime.h"
#include "ui/rewards/GetEverythingPanel.h"
#include "ui/shop/iap/IAPManagerEx.h"

using Korvel::ConfigMgr;
using Korvel::PurchaseConfig;

namespace {

constexpr int kRewardLayer = 11;
constexpr int kPassGiftTitle = 2255040;
constexpr int kClaimPremiumOnRowsText = 2255041;
constexpr int kPopUpGift = 1;      // GiftConfig.type of a pop-up offer
constexpr int kAllRewardGift = 3;  // GiftConfig.type whose pack pays out every reward pair

// The first gift of that type whose pack list holds the pack, with the pack's place in it.
std::pair<engine::Ptr<const Korvel::GiftConfig>, int> GiftOfPack(int type, int purchaseId) {
  for (const auto gift : ConfigMgr::GetAll<Korvel::GiftConfig>()) {
    if (gift->type != type) continue;
    // The place picks the reward pair of a pop-up gift; a caller that needs just the gift drops
    // it.
    if (const int index = gift->recharge.IndexOf(purchaseId); index >= 0) return {gift, index};
  }
  return {nullptr, -1};
}

// Matches the pack against `iapid`, and against `offiap` too when the caller asks for it; without
// a match the result is null, which the callers test.
engine::Ptr<const Korvel::ActivityConfig> ActivityOfPack(int purchaseId, bool alsoOpeningOffer) {
  return ConfigMgr::GetAll<Korvel::ActivityConfig>().Find(
      [&](auto row) { return row->iapid == purchaseId || (alsoOpeningOffer && row->offiap == purchaseId); });
}

// Grants `ids` / `counts` as far as both lists reach, each id a PurchaseItemConfig id.
void GrantPackItems(const engine::List<int>& ids, const engine::List<int>& counts) {
  for (int i = 0; i < ids.Count(); ++i) {
    const auto item = ConfigMgr::Get<Korvel::PurchaseItemConfig>(ids[i]);
    if (!item) {
      engine::Log::Error("A pack names the missing PurchaseItemConfig {}", ids[i]);
      // A missing row costs the player only this entry; the rest of the pack is still granted.
      continue;
    }
    // An id without a count of its own is passed on with 0: three ids with counts {5, 2} are added
    // as 5, 2 and 0.
    PropsManager::Instance().AddProps(item->itemId, i < counts.Count() ? counts[i] : 0);
  }
}

}  // namespace

const PurchaseConfig& ProductData::cfg() {
  if (!cfg_) cfg_ = ConfigMgr::Get<PurchaseConfig>(cfgId);
  // Within OnPaySuccess the row is known to exist, because IAPHandlerBase::PaySuccess has already
  // looked up the same id. Other callers have no such assurance.
  return *cfg_;
}

int ProductData::payHandler() { return cfg().payHandler; }

// Does nothing, so a handler derived straight from IAPHandler has to override it to deliver
// anything.
void IAPHandler::PaySuccess(ProductData&, const std::any&) {}

// --- The step of every pack ---

void IAPHandlerBase::PaySuccess(ProductData& product, const std::any& info) {
  // Looked up here rather than through product.cfg(), which throws for a missing row. An unknown
  // id is logged, and nothing is counted, granted or announced.
  const auto cfg = ConfigMgr::Get<PurchaseConfig>(product.cfgId);
  if (!cfg) {
    engine::Log::Error("There is no pack {} to deliver", product.cfgId);
    return;
  }
  GameData& save = GameData::Instance();
  save.shop().vip.AddVipExp(cfg->vipPoint, EVipScoreType::Pay);
  // Both counts have to go up: a limited pack that renews daily reads what was taken from the shop
  // count, any other from IapData.
  save.AddShopItemBuyCount(cfg->iapId);
  GameData::IapData()->AddBuyCount(cfg->iapId, 1);
  // Points and counts are booked by now, so they stand even when the step of the kind returns
  // early, for instance because no gift lists the pack.
  OnPaySuccess(product, info);
  // One write for the whole delivery, soon: the pack is the player's now.
  GameData::SetDirty(/*forceSave=*/true);
  // Sent last, so that a listener such as IAPNormalCell redraws from the new counts.
  game::event().Send(MsgType::PayHelpBuyEvent, cfg);
}

// Fallback for a kind without its own step: it logs and grants nothing.
void IAPHandlerBase::OnPaySuccess(ProductData& product, const std::any&) {
  engine::Log::Info("{}: 购买成功 IAPHandler 默认回调", product.cfgId);
}

// --- The kinds ---

void NormalIAPHandler::OnPaySuccess(ProductData&, const std::any&) { engine::Log::Info("购买成功"); }

void ShopIAPHandler::OnPaySuccess(ProductData& product, const std::any&) { GetReward(product.cfg()); }

void ShopIAPHandler::GetReward(const PurchaseConfig& cfg, const engine::List<int>& otherRewards) {
  GameData& save = GameData::Instance();
  // A once-only pack whose flag is set stops here, before anything is granted or shown, the extra
  // rewards included. A pack of PayType::None skips the test and can be had again, although its
  // flag is set below as well.
  if (cfg.payType != static_cast<int>(PayHelp::PayType::None) && save.GetShopPurchaseBuyFlag(cfg.iapId)) return;
  GrantPackItems(cfg.iapItemId, cfg.num);
  // The extras name items directly, not PurchaseItemConfig rows, so they go without the lookup of
  // GrantPackItems.
  if (!otherRewards.empty()) PropsManager::Instance().GetReward(otherRewards);
  // Asked once and kept, so that the grant and the pop-up go by the same answer even after the
  // bonus key is stored.
  const bool bonus = IAPManagerEx::CanGetBonus(cfg);
  if (bonus) {
    GrantPackItems(cfg.bonusItemId, cfg.bonusNum);
    save.AddShopPurchaseBonusKeys(cfg.bonusKey);
  }
  // ShopPurchaseItem::DailyCanBuy compares the date of this stamp with today to hold back a
  // once-a-day pack.
  save.SetShopItemBuyTimeTs(cfg.iapId, GameTime::GetCurrentTime());
  save.SetShopPurchaseBuyFlag(cfg.iapId);
  ShowRewards({&cfg, bonus}, otherRewards);
}

void ShopIAPHandler::AddShown(int itemId, int count) {
  // Items not meant for display are left out of the pop-up only; their grant is done elsewhere.
  if (auto line = PropsManager::Instance().GetEverythingItemData(itemId, count); line.isShow)
    items_.push_back(std::move(line));
}

void ShopIAPHandler::ShowRewards(const PayHelp::GetData& data, const engine::List<int>& otherRewards) {
  // The list is a member that outlives the call; without clearing, the lines of the previous pack
  // would show again.
  items_.clear();
  const auto addPack = [this](const engine::List<int>& ids, const engine::List<int>& counts) {
    for (int i = 0; i < ids.Count(); ++i) {
      // Skipped without a log line, since GrantPackItems has already reported the missing row.
      if (const auto item = ConfigMgr::Get<Korvel::PurchaseItemConfig>(ids[i]))
        AddShown(item->itemId, i < counts.Count() ? counts[i] : 0);
    }
  };
  const PurchaseConfig& cfg = *data.purchaseConfig;
  addPack(cfg.iapItemId, cfg.num);
  if (data.IsGetBonus) addPack(cfg.bonusItemId, cfg.bonusNum);
  // Steps over pairs; a last id without a count is ignored, so {101, 5, 102} shows only item 101
  // with 5.
  for (int i = 0; i + 1 < otherRewards.Count(); i += 2) AddShown(otherRewards[i], otherRewards[i + 1]);
  if (!items_.empty()) GetEverythingPanel::ShowPanel(items_, {}, kRewardLayer);
}

// Marks the gift as paid and tells the listeners; this step grants no items itself.
void GiftNewIAPHandler::OnPaySuccess(ProductData&, const std::any&) {
  GameData::Instance().giftNewbie().SetPayed();
  // The record's own setter leaves the save as it was.
  GameData::SetDirty();
  game::event().Send(MsgType::GiftNewbiePaySuccess);
}

void GiftPopIAPHandler::OnPaySuccess(ProductData& product, const std::any&) {
  const auto [gift, index] = GiftOfPack(kPopUpGift, product.cfgId);
  if (!gift) return;
  GameData::Instance().giftPop().ObtainReward(gift->id, index);
  GameData::SetDirty();
  // The pack at place i of `recharge` owns the pair at 2i and 2i + 1 of `reward`: place 1 reads
  // entries 2 and 3 and needs at least four. With a shorter list no item is given, but the gift
  // still counts as obtained and the event goes out.
  if (2 * index + 1 < gift->reward.Count()) {
    const int itemId = gift->reward[2 * index], count = gift->reward[2 * index + 1];
    PropsManager::Instance().GetReward(itemId, count);
    PropsManager::Instance().ShowGetEverythingPanel(itemId, count);
  }
  game::event().Send(MsgType::GiftPopPaySuccess, index);
}

void PassportIAPHandler::OnPaySuccess(ProductData& product, const std::any&) {
  const auto pass =
      ConfigMgr::GetAll<Korvel::PassportConfig>().Find([&](auto row) { return row->recharge == product.cfgId; });
  if (!pass) return;
  GameData::Instance().passportData().SetPayed(pass->id);
  GameData::SetDirty();
  // Has to come before the card is looked up below. If no card is on screen by then, both the
  // title and the toast are left out.
  IAPManagerEx::GetReward(product.cfg());
  // The card holds the pack's own gift, not the rows' premium rewards: it says so, and where those are claimed.
  if (const auto card = Korvel::UIManager::Instance().FindUI<GetEverythingPanel>();
      card && card->GetNode().IsActiveInHierarchy()) {
    card->SetTitle(kPassGiftTitle);
    Toast::Show(kClaimPremiumOnRowsText);
  }
}

void GiftPopAllRewardIAPHandler::OnPaySuccess(ProductData& product, const std::any&) {
  const auto gift = GiftOfPack(kAllRewardGift, product.cfgId).first;
  if (!gift) return;
  // The panel call grants the rewards as well as showing them, so a separate GetReward here would
  // pay twice.
  PropsManager::Instance().ShowGetEverythingPanel(gift->reward, /*isShowPanel=*/true, /*isAddReward=*/true);
  game::event().Send(MsgType::GiftPopAllRewardPaySuccess);
}

void NewbieGiftIAPHandler::OnPaySuccess(ProductData& product, const std::any&) {
  const auto activity = ActivityOfPack(product.cfgId, /*alsoOpeningOffer=*/false);
  if (!activity) return;
  // The record is kept under the activity's id, not the pack's, hence the lookup first.
  GameData::ADGiftData()->ForeverClose(activity->id);
  IAPManagerEx::GetReward(product.cfg());
  game::event().Send(Core::Event::EventId::RefreshActivityBtn);
}

void FortuneCatIAPHandler::OnPaySuccess(ProductData& product, const std::any&) {
  const auto activity = ActivityOfPack(product.cfgId, /*alsoOpeningOffer=*/true);
  if (!activity) {
    engine::Log::Error("ActivityConfig 中找不到iapid/offiap 为 {0} 的配置表", product.cfgId);
    return;
  }
  GameData::ADGiftData()->ForeverClose(activity->id);
  engine::List<int> extra;
  const auto cat = ConfigMgr::Get<Korvel::GoldCatConfig>(activity->id);
  // The cat's own reward rides along only while the activity's GoldCat flag is unset; otherwise
  // `extra` stays empty and the pack comes alone.
  if (cat && !GameData::FlagData()->IsFlag(FlagDefine::GoldCat, activity->id)) extra = cat->reward;
  IAPManagerEx::GetReward(product.cfg(), extra);
  game::event().Send(Core::Event::EventId::RefreshActivityBtn);
}

void GetRewardAPHandler::OnPaySuccess(ProductData& product, const std::any&) {
  PropsManager::Instance().ShowGetEverythingPanel(product.cfg().bonusNum, /*isShowPanel=*/true, /*isAddReward=*/true);
  game::event().Send(MsgType::GetRewardPaySuccess);
}

// --- The registry ---

namespace Core {

IAPHandler* IAPHandlerManager::GetIAPHandler(int kind) {
  const auto found = handlers_.find(kind);
  // The registry keeps ownership: the pointer holds until the kind is unregistered and must not be
  // deleted by the caller.
  if (found != handlers_.end()) return found->second.get();
  engine::Log::Warning("未注册 {0} 的购买行为", kind);
  return nullptr;
}

}  // namespace Core

void IAPHandlerRegister::Register() {
  // Has to run before the first pack is delivered, as until then a lookup yields null. Running it
  // again replaces no handler.
  auto& registry = Core::IAPHandlerManager::Instance();
  registry.Register<NormalIAPHandler>(EIAPHandlerType::Normal);
  registry.Register<ShopIAPHandler>(EIAPHandlerType::Shop);
  registry.Register<GiftNewIAPHandler>(EIAPHandlerType::GiftNewbie);
  registry.Register<GiftPopIAPHandler>(EIAPHandlerType::GiftPop);
  registry.Register<PassportIAPHandler>(EIAPHandlerType::Passport);
  registry.Register<GiftPopAllRewardIAPHandler>(EIAPHandlerType::GiftPopAllReward);
  registry.Register<NewbieGiftIAPHandler>(EIAPHandlerType::NewbieGift);
  registry.Register<FortuneCatIAPHandler>(EIAPHandlerType::FortuneCat);
}
