#pragma once

#include <optional>
#include <string>

#include "engine/core/Ptr.h"
#include "framework/ui/display/ListItemCell.h"
#include "framework/ui/panels/UIBind.h"

namespace Korvel {
struct GiftConfig;
struct PurchaseConfig;
}  // namespace Korvel
namespace engine {
class ListView;
struct ListCell;
}  // namespace engine
class IAPItem;
class ItemGridCell;
class ItemList;

// The button of one pack. It shows whether the pack's bonus is still to be had, and once the pack has reached its
// limit it answers a tap with the limit message instead of obtaining it.
class IAPItem : public UIBind {
 public:
  static void Describe(engine::Type<IAPItem>& type);

  // Shows the pack with that PurchaseConfig id, without a limit message.
  void SetData(int id);
  // Updates the first time only.
  void Init();
  // At its limit the button looks spent: grey, and saying "Claimed" where it says "Free". A tap still tells why.
  void SetLimitBuyTip(std::string text);
  void ClearLimitBuy();
  void UpdateUI();
  void OnBuy();

  int IapId() const { return iapId; }
  // Whether the pack has reached its limit, so that a tap only says so.
  bool IsAtLimit() const { return limitBuyTip.has_value(); }

 protected:
  void Awake() override;
  void Start() override { Init(); }

 private:
  void ShowLimit();

  int iapId = 0;
  engine::Ptr<const Korvel::PurchaseConfig> cfg;
  engine::Ref<engine::Button> btnIap;
  engine::Ref<engine::Node> objBonus;
  engine::Ref<engine::Label> priceText;  // what the button says in place of a price
  std::optional<std::string> limitBuyTip;
  std::string priceCaption;  // what priceText said in the template
  bool awake_ = false;
};

// A pack cell laid out in a shop panel: a pack, or a free cell whose pack is granted at a tap and then cools down.
// Pack cells may be once a day inside the 72-hour sale window, or end at a fixed time.
class ShopPurchaseItem : public UIBind {
 public:
  static void Describe(engine::Type<ShopPurchaseItem>& type);

  void OnBuy();
  void OnOpenItemDetailPanel();
  void RefreshUI();
  // A free cell, or a pack cell without the daily rule, or one not obtained today.
  bool DailyCanBuy() const;
  // A free cell whose wait is over, so that a tap takes its pack now.
  bool CanTakeNow() const;

 protected:
  void Start() override;
  void Update() override { RefreshUI(); }

 private:
  void BuyIAP();
  void BuyFree();
  void RefreshFree();
  void RefreshOnceDaily();

  int configId = 0;
  bool isIAP = true;
  bool onceDaily = false;
  bool autoHide = true;
  bool isLimitedTime = false;
  int64_t limitedTime = 0;  // Unix ms
  float intervalTime = 0;   // seconds between two claims of a free cell
  engine::List<engine::Ref<ItemGridCell>> items;
  engine::Ref<engine::Label> numText, numText2, countdownText, nextText;
  engine::Ref<engine::Node> bonusTrans, normalTrans, iapBtn, limitTrans, countdownTrans, outTimeTrans;
  engine::Ref<engine::Button> getBtn;

  engine::Ptr<const Korvel::PurchaseConfig> purchaseConfig;
  std::string configIdString;
  bool started_ = false;
};

// One limited pack of a pack list, with the times it can still be had.
class IAPNormalCell : public ListItemCell {
 public:
  static void Describe(engine::Type<IAPNormalCell>& type);

  void SetData(int iapId, int titleId, std::string themeIcon, int limit, int dailyReset);
  void SetDiscount(int discount);
  void UpdateView();

  bool isAutoUpdate = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPayHelpBuy(engine::Ptr<const Korvel::PurchaseConfig> row);

  int iapId = 0;
  int titleId = 0;
  std::string themeIconName;
  int limitCount = 1;
  int dailyReset = 1;
  engine::Ptr<const Korvel::PurchaseConfig> cfg;
  engine::Ref<engine::Label> txtTitle, txtTimes, txtDiscount;
  engine::Ref<engine::Node> objDiscount;  // shown for a discount above 0
  engine::Ref<ItemList> listView;
  engine::Ref<IAPItem> cost;
  engine::Ref<engine::Image> imgTheme;
};

// The limited packs of one view type (GiftConfig rows of type 3 and that `sub`), as long as they can be had.
class IAPNormalList : public UIBind {
 public:
  static void Describe(engine::Type<IAPNormalList>& type);

  void Show();
  void Show(int type) {
    viewType = type;
    Show();
  }
  const engine::List<engine::Ptr<const Korvel::GiftConfig>>& Rows() const { return cfgs; }
  // Whether a pack of the list can still be had today, read from the records, so also while the list is out of view.
  bool AnyLeft() const;

 protected:
  void Awake() override;
  void OnEnable() override { Show(); }

 private:
  void InitData();
  void FillCell(const engine::ListCell& entry);

  engine::Ref<engine::ListView> listLoopView;
  int viewType = 1;
  engine::List<engine::Ptr<const Korvel::GiftConfig>> cfgs;
};
