#pragma once

#include "framework/ui/display/ListItemCell.h"
#include "game/progress/items/PropsManager.h"

namespace Korvel {
class PlaySound;
}

// The widgets of an item in a list: frame, icon, amount, name and the mark of a choice.
class ItemCellUI : public ListItemCell {
 public:
  static void Describe(engine::Type<ItemCellUI>& type);

  engine::Ref<engine::Button> btnBg() const { return _btnBg; }
  engine::Ref<Korvel::PlaySound> playSoundBg() const { return _playSoundBg; }
  engine::Ref<engine::Image> imgQuality() const { return _imgQuality; }
  engine::Ref<engine::Image> imgIcon() const { return _imgIcon; }
  engine::Ref<engine::Label> txtNumber() const { return _txtNumber; }
  engine::Ref<engine::Label> txtName() const { return _txtName; }
  engine::Ref<engine::Node> objSelected() const { return _objSelected; }

 private:
  engine::Ref<engine::Button> _btnBg;
  engine::Ref<Korvel::PlaySound> _playSoundBg;
  engine::Ref<engine::Image> _imgQuality;
  engine::Ref<engine::Image> _imgIcon;
  engine::Ref<engine::Label> _txtNumber;
  engine::Ref<engine::Label> _txtName;
  engine::Ref<engine::Node> _objSelected;
};

// An item with its amount and name, as the bag lists them. A tap opens its details, told where they were opened from.
class ItemCell : public UIBind {
 public:
  static void Describe(engine::Type<ItemCell>& type);

  void Show(int id, int amount, ItemSource source);
  void SetSelectShow(bool isShow);
  void OnClick();

  int ItemId() const { return itemId; }

 protected:
  void Awake() override;

 private:
  engine::Ref<ItemCellUI> itemCellUI;
  int itemId = 0;
  int itemNum = 0;
  ItemSource showSource = ItemSource::Other;
};
