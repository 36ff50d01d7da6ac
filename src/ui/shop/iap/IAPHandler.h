#pragma once

#include <any>
#include <unordered_map>

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/core/singletons/SingletonBase.h"
#include "game/progress/items/RewardItemData.h"

namespace Korvel {
struct PurchaseConfig;
}

// How an obtained pack is delivered; a pack's `payHandler` names one.
enum class EIAPHandlerType {
  Normal = 0,
  Shop = 1,
  GiftNewbie = 2,
  GiftPop = 3,
  Passport = 4,
  GiftPopAllReward = 5,
  NewbieGift = 6,
  FortuneCat = 7,
};

namespace PayHelp {

// Any kind but None makes a pack once-only.
enum class PayType { None = 0, MonthlySubscription = 1, PermanentPrivilegeGift = 2, OneTimeNewbieGift = 3 };

// A pack on its way from the grant to the pop-up, and whether its bonus came with it.
struct GetData {
  engine::Ptr<const Korvel::PurchaseConfig> purchaseConfig;
  bool IsGetBonus = false;
};

}  // namespace PayHelp

// An obtained pack, as handed to its handler.
struct ProductData {
  explicit ProductData(int purchaseId) : cfgId(purchaseId) {}

  int cfgId = 0;  // PurchaseConfig id

  // The row, looked up on first use; throws for an id without one.
  const Korvel::PurchaseConfig& cfg();
  int payHandler();

 private:
  engine::Ptr<const Korvel::PurchaseConfig> cfg_;
};

// Delivers an obtained pack of one kind.
class IAPHandler {
 public:
  virtual ~IAPHandler() = default;
  virtual void PaySuccess(ProductData& product, const std::any& info);
};

// Every handler: the points and counts of any pack first, then the kind's own step, then the news.
class IAPHandlerBase : public IAPHandler {
 public:
  void PaySuccess(ProductData& product, const std::any& info) override;

 protected:
  virtual void OnPaySuccess(ProductData& product, const std::any& info);
};

class NormalIAPHandler : public IAPHandlerBase {
 protected:
  void OnPaySuccess(ProductData& product, const std::any& info) override;
};

// Grants a pack's contents and bonus, marks it obtained, and shows what came.
class ShopIAPHandler : public IAPHandlerBase {
 public:
  // `otherRewards` is a flat list of (item id, count) pairs granted with the pack.
  void GetReward(const Korvel::PurchaseConfig& cfg, const engine::List<int>& otherRewards = {});

 protected:
  void OnPaySuccess(ProductData& product, const std::any& info) override;

 private:
  void ShowRewards(const PayHelp::GetData& data, const engine::List<int>& otherRewards);
  void AddShown(int itemId, int count);

  engine::List<RewardItemData> items_;
};

class GiftNewIAPHandler : public IAPHandlerBase {
 protected:
  void OnPaySuccess(ProductData& product, const std::any& info) override;
};

class GiftPopIAPHandler : public IAPHandlerBase {
 protected:
  void OnPaySuccess(ProductData& product, const std::any& info) override;
};

class PassportIAPHandler : public IAPHandlerBase {
 protected:
  void OnPaySuccess(ProductData& product, const std::any& info) override;
};

class GiftPopAllRewardIAPHandler : public IAPHandlerBase {
 protected:
  void OnPaySuccess(ProductData& product, const std::any& info) override;
};

class NewbieGiftIAPHandler : public IAPHandlerBase {
 protected:
  void OnPaySuccess(ProductData& product, const std::any& info) override;
};

class FortuneCatIAPHandler : public IAPHandlerBase {
 protected:
  void OnPaySuccess(ProductData& product, const std::any& info) override;
};

// Registered under no kind, so no pack reaches it; kept for packs that would pay out their bonus list as pairs.
class GetRewardAPHandler : public IAPHandlerBase {
 protected:
  void OnPaySuccess(ProductData& product, const std::any& info) override;

 private:
  engine::List<int> itemIds_;
  engine::List<int> itemCounts_;
};

namespace Core {

// The handler of each delivery kind. Filled once at start-up; the first registration of a kind stays.
class IAPHandlerManager : public SingletonBase<IAPHandlerManager> {
 public:
  template <class T>
  void Register(EIAPHandlerType kind) {
    const int key = static_cast<int>(kind);
    if (!handlers_.contains(key)) handlers_.emplace(key, std::make_unique<T>());
  }
  void UnRegister(int kind) { handlers_.erase(kind); }

  // Null, with a log line, for a kind without a handler.
  IAPHandler* GetIAPHandler(int kind);
  // The same, as T; a handler of another class throws.
  template <class T>
  T* GetIAPHandler(int kind) {
    IAPHandler* handler = GetIAPHandler(kind);
    if (!handler) return nullptr;
    return &dynamic_cast<T&>(*handler);
  }

 private:
  std::unordered_map<int, std::unique_ptr<IAPHandler>> handlers_{8};
};

}  // namespace Core

struct IAPHandlerRegister {
  // Registers the eight kinds, in order.
  static void Register();
};
