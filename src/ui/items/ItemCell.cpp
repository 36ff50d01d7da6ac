/*
 * Fills one cell with an item's count, icon, name and quality, and opens the item's details on a
 * tap. Show stores the id, count and source because OnClick passes on whatever was stored last.
 * The quality image, selection mark and sound are optional, so each is checked before use.
 */
#include "ui/items/ItemCell.h"

#include "data/config/ConfigHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/util/scene/PlaySound.h"

void ItemCellUI::Describe(engine::Type<ItemCellUI>& type) {
  type.Required("_btnBg", &ItemCellUI::_btnBg)
      .Field("_playSoundBg", &ItemCellUI::_playSoundBg)
      .Field("_imgQuality", &ItemCellUI::_imgQuality)
      .Required("_imgIcon", &ItemCellUI::_imgIcon)
      .Required("_txtNumber", &ItemCellUI::_txtNumber)
      .Required("_txtName", &ItemCellUI::_txtName)
      .Field("_objSelected", &ItemCellUI::_objSelected);
}

void ItemCell::Describe(engine::Type<ItemCell>& type) {
  type.Required("itemCellUI", &ItemCell::itemCellUI).Field("showSource", &ItemCell::showSource);
}

void ItemCell::Awake() {
  // Handlers already on the button are dropped, so that a tap runs OnClick alone; a listener added
  // before Awake is lost.
  itemCellUI->btnBg()->onClick.Clear();
  itemCellUI->btnBg()->onClick.Add({this, &ItemCell::OnClick});
}

void ItemCell::Show(int id, int amount, ItemSource source) {
  itemId = id;
  itemNum = amount;
  showSource = source;
  itemCellUI->txtNumber()->SetText(std::to_string(amount));
  ConfigEx::SetItemIcon(*itemCellUI->imgIcon(), id);
  ConfigEx::SetItemName(*itemCellUI->txtName(), id);
  if (const auto quality = itemCellUI->imgQuality()) ConfigEx::SetItemQuality(*quality, id);
}

void ItemCell::SetSelectShow(bool isShow) {
  if (const auto selected = itemCellUI->objSelected()) selected->SetActive(isShow);
}

void ItemCell::OnClick() {
  if (const auto sound = itemCellUI->playSoundBg()) sound->Play();
  PropsManager::Instance().OnOpenTipsPanel(itemId, itemNum, showSource);
}
