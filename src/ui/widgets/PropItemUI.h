#pragma once

#include <span>

#include "framework/ui/display/ListItemCell.h"
#include "game/progress/items/PropsManager.h"
#include "ui/widgets/CheckList.h"

// The view of one item. Every widget is optional.
class PropItemUI : public UIBind {
 public:
  enum class ETapType { None, ShowDetail, ShowItemGet };

  static void Describe(engine::Type<PropItemUI>& fields);

  // An id without a row is logged, and shows nothing but its counts.
  void SetItem(int itemId);
  // Also activates the view.
  void ShowIcon(std::string_view iconRes, std::string_view qua);
  void SetCount(int value);
  // Turns the count red while `initCount` is below the cost.
  void SetCostCount(int value);
  void SetValues(int newCount, int newCost);
  void SetCostText(int cost, std::string_view text);
  void SetLv(std::string_view level = {});
  void Show(int itemId, int num);
  void Show(int itemId, int num, int costNum);
  void Show(int itemId, std::string_view numInfo, std::string_view costNumber = {}, std::string_view level = {});

  void ActiveSelect(bool active) { Mark(_objSelect, active); }
  void ActiveClaim(bool active) { Mark(_objClaim, active); }
  void ActiveLock(bool active) { Mark(_objLock, active); }
  void SetClickAction(engine::Callback action) { onTapAction = std::move(action); }
  void OnClick() { onTapAction ? onTapAction() : ClickCommon(); }
  void ClickCommon();
  void ShowDetail();

  int id() const { return id_; }
  PropsManager::Row cfg() const;
  int count() const { return count_; }
  int costCount() const { return costCount_; }

  int initCount = 0;  // what the player has
  int index = 0;
  std::string numFormat;
  std::string costNumFormat;
  ETapType clickType = ETapType::None;
  ItemSource type = ItemSource::Other;
  int uiLayer = PropsManager::kPanelLayer;

 protected:
  void Start() override;

 private:
  static void Mark(engine::Ref<engine::Node> mark, bool active);

  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Image> _quality;
  engine::Ref<engine::Image> _itemType;  // marks a privilege
  engine::Ref<engine::Label> _num;
  engine::Ref<engine::Label> _costNum;
  engine::Ref<engine::Label> _lv;
  engine::Ref<engine::Label> _txtName;
  engine::Ref<engine::Node> _objSelect;
  engine::Ref<engine::Node> _objClaim;
  engine::Ref<engine::Node> _objLock;
  engine::Ref<engine::Button> _btnTap;
  engine::Color redColor{1, 0, 0, 1};
  engine::Color normalColor{1, 1, 1, 1};
  engine::Callback onTapAction;
  int id_ = 0;
  int count_ = 0;
  int costCount_ = 0;
};
ENGINE_ENUM_NAMES(PropItemUI::ETapType, None, ShowDetail, ShowItemGet)

// An item as a cell of a list.
class PropItemNormal : public ListItemCell {
 public:
  static void Describe(engine::Type<PropItemNormal>& type);

  PropItemUI& ui() const { return *_ui; }
  void SetData(int id, int count = 0) { _ui->Show(id, count); }
  void SetData(int id, int count, int cost) { _ui->Show(id, count, cost); }
  void SetDataByDesc(int id, std::string_view countString) { _ui->Show(id, countString); }
  void SetClickAction(engine::Callback click) { _ui->SetClickAction(std::move(click)); }

 private:
  engine::Ref<PropItemUI> _ui;
};

class PropItemCost : public PropItemNormal {};

// An item as an entry of a `CheckList`; its node has the view.
class PropCheckItem : public CheckListItem {
 public:
  using CheckListItem::OnShow2;
  void OnShow2(int id, int num) override { GetComponent<PropItemUI>()->Show(id, num); }
};

// For a panel that fills the cells of an item list itself.
class IItemListData : public engine::Object {
 public:
  virtual int GetItemCount() const = 0;
  virtual void OnItemRender(int index, engine::Ref<ListItemCell> cell) = 0;
};

// Item cells, filled from pairs of id and count or by a data source.
class ItemCells : public UIBind {
 public:
  static void Describe(engine::Type<ItemCells>& type) { type.Field("itemIds", &ItemCells::itemIds); }

  void SetData(engine::Ref<IItemListData> data, bool resetPos = true);
  // `onItemRender` adds to each cell once it shows its item.
  void SetData(engine::List<int> items, ListItemRenderer onItemRender = {}, bool resetPos = true);
  virtual void UpdateView(bool resetPos = true) = 0;

  bool isShopType = false;  // counts are written as prices are

 protected:
  int CellCount() const { return _data ? _data->GetItemCount() : itemIds.Count() / 2; }
  void OnItemRender(int index, engine::Ref<ListItemCell> cell);

 private:
  engine::List<int> itemIds;
  engine::Ref<IItemListData> _data;
  ListItemRenderer _onItemRender;
};

namespace engine {
class ListView;
}

// A scrolling grid of them.
class ItemList : public ItemCells {
 public:
  static void Describe(engine::Type<ItemList>& type);

  // From a data source, which fills the cells itself.
  void SetData(engine::Ref<IItemListData> data, bool resetPos = true, bool isShopType = false);
  // From an array of pairs, whose counts are written as prices only when `isShopType` says so.
  void SetData(std::span<const int> items, ListItemRenderer onItemRender = {}, bool resetPos = true,
               bool isShopType = false);
  // From a list of pairs, written as the last fill had them.
  void SetData(engine::List<int> items, ListItemRenderer onItemRender = {}, bool resetPos = true);
  void UpdateView(bool resetPos = true) override;

 protected:
  void Awake() override { UpdateView(); }

 private:
  engine::Ref<engine::ListView> _gridListView;
  bool isListReady_ = false;
};

// A fixed row of them; what does not fit is left out.
class ItemMulti : public ItemCells {
 public:
  static void Describe(engine::Type<ItemMulti>& type);

  void UpdateView(bool resetPos = true) override;
  void HideAll() { HideBehindIndex(0); }
  void HideBehindIndex(int index);

 protected:
  void Awake() override { UpdateView(); }

 private:
  engine::List<engine::Ref<PropItemNormal>> itemList;
};
