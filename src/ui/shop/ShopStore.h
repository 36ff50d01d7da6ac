#pragma once

#include "engine/core/Ptr.h"
#include "framework/ui/display/ListItemCell.h"
#include "ui/shop/ShopTab.h"

namespace Korvel {
struct ShopConfig;
}
namespace engine {
class ListView;
struct ListCell;
}  // namespace engine
class ItemList;
class UITextCountDown;

// The widgets of one good on sale, with setters that write them.
class BuyItemUI : public UIBind {
 public:
  static void Describe(engine::Type<BuyItemUI>& type);

  void SetCost(int amount);
  void SetCostIcon(int currencyId);
  void SetNum(int count);
  void SetNum(const std::string& text);
  // Hidden at 0 or less.
  void SetDiscount(int discount);
  void SetBonus(const std::string& text);
  void ActiveBonus(bool shown);
  void ActiveBought(bool shown);
  void ActiveCost(bool shown);
  void SetName(const std::string& text);
  void SetName(int itemId);
  void SetIcon(const std::string& sprite);
  // The item's icon, and its quality frame where the cell has one.
  void SetIcon(int itemId);
  // Replaces whatever the price button did before.
  void AddClick(engine::Callback action);

 private:
  engine::Ref<engine::Label> txtName, txtNum, txtDiscount, txtCost, txtBonus;
  engine::Ref<engine::Image> imgIcon, imgCostIcon, quality;
  engine::Ref<engine::Button> btnCost;
  engine::Ref<engine::Node> objBonus, objBought, objDiscountNode;
};

// One good of the random store's roll: bought once per roll for its price.
class ShopBuyItem : public ListItemCell {
 public:
  using Tapped = engine::Delegate<void(engine::Ref<ShopBuyItem>)>;

  static void Describe(engine::Type<ShopBuyItem>& type);

  void SetData(engine::Ptr<const Korvel::ShopConfig> row, Tapped onTap);
  void OnItemRender() override;
  void OnTap();

  engine::Ptr<const Korvel::ShopConfig> Row() const { return cfg; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Ptr<const Korvel::ShopConfig> cfg;
  int itemId = 0;
  int itemCount = 0;
  int buyMax = 1;
  engine::Ref<BuyItemUI> ui;
  Tapped tapped_;
};

// The random store, the shop's first tab: up to six goods rolled by weight once a day, each sold once per roll; a
// paid roll at any time, dearer with each roll of the day; one free gift a day; and the time to tomorrow's roll.
class ShopStore : public ShopTab {
 public:
  static void Describe(engine::Type<ShopStore>& type);

  static constexpr int kGoodsPerRoll = 6;

  // Builds the view once per opening of the shop.
  void Show();
  // The roll button.
  void OnRefresh();
  // The daily gift's button.
  void OnClaim();
  const engine::List<engine::Ptr<const Korvel::ShopConfig>>& Goods() const { return list; }
  // The price of the next roll: currency id and amount.
  std::pair<int, int> RefreshCost() const { return {refreshCostId, refreshCostNum}; }

 protected:
  void Awake() override;
  void OnEnable() override { Show(); }

 private:
  void Build();
  void UpdateListData();
  void DoRefreshStoreData();
  void UpdateRefreshBtn();
  void UpdateDailyReward();
  void UpdateCountDownTime();
  void OnCountDownEnd();
  void OnBuy(engine::Ref<ShopBuyItem> cell);
  void FillCell(const engine::ListCell& entry);

  engine::Ref<engine::Button> btnClaim, btnRefresh;
  engine::Ref<engine::ListView> gridListView;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Label> txtCost;
  engine::Ref<engine::Node> objObtain, redot;
  engine::Ref<ItemList> dailyReward;
  engine::Ref<UITextCountDown> timeCountDown;

  engine::List<engine::Ptr<const Korvel::ShopConfig>> list;
  engine::List<engine::Ptr<const Korvel::ShopConfig>> randomList;
  int refreshCostId = 0;
  int refreshCostNum = 0;
};
