#pragma once

#include "framework/util/UtilTool.h"
#include "game/progress/items/PropsManager.h"
#include "ui/widgets/CheckList.h"

// The widgets that every item cell has; each is optional.
struct ItemCellWidgets {
  template <class Cell>
  static void DescribeWidgets(engine::Type<Cell>& type) {
    type.Field("iconImage", &ItemCellWidgets::iconImage)
        .Field("qualityImage", &ItemCellWidgets::qualityImage)
        .Field("numText", &ItemCellWidgets::numText);
  }
  void Draw(int itemId, const std::string& amount) const;

  engine::Ref<engine::Image> iconImage, qualityImage;
  engine::Ref<engine::Label> numText;
};

// An item and an amount. With `isAuto` it follows the player's stock of `itemId` by itself.
class ItemGridCell : public UIBind, public ItemCellWidgets {
 public:
  static void Describe(engine::Type<ItemGridCell>& type);

  void UpdateData(int id, int amount);
  void RefreshUI();
  void OnOpenItemDetailPanel();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemNumChange(int id);

  ItemSource type = ItemSource::Other;
  int itemId = 0;
  bool isAuto = false;
  int _itemId = 0;
  int _itemNum = 0;
};

// A cost, as owned over needed. One that the item cannot pay is shown, counted and tapped as the item's substitute.
class ItemGridCell2 : public CheckListItem, public ItemCellWidgets {
 public:
  static void Describe(engine::Type<ItemGridCell2>& type);

  using CheckListItem::OnShow2;
  void OnShow2(int id, int need) override;
  void OnItemNumChange(int id) override;
  void OnOpenItemDetailPanel();

  // What there is to pay.
  int ItemId() const { return _substituteId > 0 ? _substituteId : _itemId; }
  int Need() const { return _substituteId > 0 ? _substituteNeed : _need; }

 protected:
  virtual std::string AmountText() const;

  StrColorType colorType = StrColorType::Green;
  int _itemNum = 0;

 private:
  void Recount();

  int _itemId = 0;
  int _need = 0;
  int _substituteId = 0;
  int _substituteNeed = 0;
};

// An item or a reward line, with its name. A dish among the rewards opens nothing.
class ItemGridCell3 : public CheckListItem, public ItemCellWidgets {
 public:
  static void Describe(engine::Type<ItemGridCell3>& type);

  void OnShow2(int id, int amount) override;
  void OnShow2(const RewardItemData& data) override;
  void OnOpenItemDetailPanel();

 private:
  engine::Ref<engine::Label> nameText;
  int _itemId = 0;
  int _itemNum = 0;
  bool _isData = false;
  RewardItemData itemData;
};

// An item with its name and an amount that turns red at 0.
class ItemGridCell5 : public CheckListItem, public ItemCellWidgets {
 public:
  static void Describe(engine::Type<ItemGridCell5>& type);

  using CheckListItem::OnShow2;
  void OnShow2(int id, int amount) override;
  void OnOpenItemDetailPanel();

 private:
  engine::Ref<engine::Label> nameText;
  int _itemId = 0;
  int _itemNum = 0;
};

// One of a row of items to choose from; its picture says whether it is chosen.
class ItemSelectedGrid : public engine::Component {
 public:
  static void Describe(engine::Type<ItemSelectedGrid>& type);

  int ItemId() const { return itemId; }
  // Shows the item with the owned amount.
  void UpdateData();
  void OnSelected();
  void ClearSelected();
  void RestSelected();

 private:
  engine::Ref<ItemGridCell> itemCell;
  engine::Ref<engine::Node> selectImg;
  int itemId = 0;
};

// A cost that shows only the needed amount.
class ItemGridCell4 : public ItemGridCell2 {
 public:
  static void Describe(engine::Type<ItemGridCell4>& type);

  ItemGridCell4() { colorType = StrColorType::White; }

 private:
  std::string AmountText() const override;

  bool isShowRedColor = true;
};
