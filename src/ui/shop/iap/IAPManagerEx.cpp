/*
 * Requests packs from the store by config id and answers questions about their contents, bonus and
 * sale window. Buy hands the store a callback; when that reports delivery, the product is rebuilt
 * from the id and goes to the handler its row names. GetReward skips the store and goes straight
 * to the shop handler. The queries read config rows, the save and game time afresh at each call,
 * so nothing here needs updating when those change.
 */
#include "ui/shop/iap/IAPManagerEx.h"

#include <charconv>

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ShopRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/services/PurchaseService.h"
#include "framework/ui/panels/Toast.h"
#include "online/GameTime.h"
#include "ui/shop/ShopTexts.h"
#include "ui/shop/iap/IAPHandler.h"

using Korvel::ConfigMgr;
using Korvel::PurchaseConfig;

namespace {

constexpr int64_t kSaleWindowSeconds = 72 * 3600;
constexpr int64_t kYearSeconds = 365 * 86400;

// The pack's contents or bonus as item id, count pairs.
engine::List<int> ItemPairsOf(const engine::List<int>& purchaseItemIds, const engine::List<int>& counts) {
  // The list has an even length, since a gap is filled with 0. With ids [5, 9] and counts [3] the
  // result is item of 5, 3, item of 9, 0.
  engine::List<int> pairs;
  for (int i = 0; i < purchaseItemIds.Count(); ++i) {
    const auto item = ConfigMgr::Get<Korvel::PurchaseItemConfig>(purchaseItemIds[i]);
    pairs.push_back(item ? item->itemId : 0);
    pairs.push_back(i < counts.Count() ? counts[i] : 0);
  }
  return pairs;
}

// The first pack of a run says, where a store would ask for money, that none is asked.
void TellOnceThatNothingIsSold() {
  struct Told {
    bool told = false;
  };
  // The flag is set only when the store does not sell for money, because || stops at a true left
  // side. The first such call finds false and shows the toast.
  if (engine::PurchaseService::Current().SellsForMoney() || std::exchange(engine::PerRun<Told>().told, true)) return;
  Toast::Show(ShopText::kNoStore);
}

}  // namespace

void IAPManagerEx::Buy(int purchaseId, const std::any& info) {
  const auto cfg = ConfigMgr::Get<PurchaseConfig>(purchaseId);
  if (!cfg) {
    engine::Log::Warning("There is no pack {} to obtain", purchaseId);
    return;
  }
  engine::PurchaseService::Current().Request(cfg->iapId, [purchaseId, info](engine::PurchaseService::Outcome outcome) {
    if (outcome != engine::PurchaseService::Outcome::Delivered) return;
    TellOnceThatNothingIsSold();
    ProductData product(purchaseId);
    if (IAPHandler* handler = Core::IAPHandlerManager::Instance().GetIAPHandler(product.payHandler()))
      handler->PaySuccess(product, info);
  });
}

void IAPManagerEx::GetReward(const PurchaseConfig& cfg, const engine::List<int>& otherRewards) {
  const int shop = static_cast<int>(EIAPHandlerType::Shop);
  if (auto* handler = Core::IAPHandlerManager::Instance().GetIAPHandler<ShopIAPHandler>(shop))
    handler->GetReward(cfg, otherRewards);
}

bool IAPManagerEx::CanGetBonus(const PurchaseConfig& cfg) {
  if (cfg.bonusKey.empty()) return false;
  int64_t endMs = 0;
  const std::string& text = cfg.bonusEndTime;
  // The whole text must be a number: an empty one, or "123x", is logged and means no bonus.
  if (const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), endMs);
      error != std::errc{} || end != text.data() + text.size()) {
    engine::Log::Error("Pack {} has the bonus end time '{}', which is no number", cfg.id, text);
    return false;
  }
  if (GameTime::GetDateTime(endMs) < GameTime::Now()) return false;
  return !GameData::Instance().GetHasShopPurchaseBonusKeys(cfg.bonusKey);
}

engine::List<int> IAPManagerEx::GetIapReward(int purchaseId) {
  const auto cfg = ConfigMgr::Get<PurchaseConfig>(purchaseId);
  return cfg ? ItemPairsOf(cfg->iapItemId, cfg->num) : engine::List<int>{};
}

engine::List<int> IAPManagerEx::GetIapBonusReward(int purchaseId) {
  const auto cfg = ConfigMgr::Get<PurchaseConfig>(purchaseId);
  return cfg ? ItemPairsOf(cfg->bonusItemId, cfg->bonusNum) : engine::List<int>{};
}

int64_t IAPManagerEx::GetCountdownByPack() {
  const int64_t now = GameTime::GetCurrentTime() / 1000;
  const int64_t openTs = GameData::Instance().GetShopPurchaseOpenTs();
  // Without a recorded opening the start lies a year back, so the result is 259200 - 31536000 =
  // -31276800 and the window counts as closed. Opened an hour ago, it gives 255600.
  const int64_t start = openTs > 0 ? openTs / 1000 : now - kYearSeconds;
  return start + kSaleWindowSeconds - now;
}
