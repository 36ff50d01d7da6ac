/*
 * Draws items with an amount for lists, costs and rewards. The cells store an id and a number,
 * turn the number into text, and pass the pair to PropsManager when tapped. They differ in where
 * the number comes from: ItemGridCell can follow the stock through ItemNumChange, ItemGridCell2
 * and its subclass count the stock against a need, and ItemGridCell3 and ItemGridCell5 show what
 * they are given. ItemSelectedGrid wraps one cell and announces its choice through events.
 */
#include "ui/items/ItemGridCell.h"

#include "data/config/ConfigHelpers.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/ItemRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/widgets/EngineEx.h"

// The caller formats the amount, so plain and coloured texts share this path.
void ItemCellWidgets::Draw(int itemId, const std::string& amount) const {
  if (iconImage) ConfigEx::SetItemIcon(*iconImage, itemId);
  if (qualityImage) ConfigEx::SetItemQuality(*qualityImage, itemId);
  if (numText) numText->SetText(amount);
}

void ItemGridCell::Describe(engine::Type<ItemGridCell>& type) {
  DescribeWidgets(type);
  // The bound itemId is the configured item, while _itemId is the one last given to UpdateData;
  // the two can differ.
  type.Field("type", &ItemGridCell::type)
      .Field("itemId", &ItemGridCell::itemId)
      .Field("isAuto", &ItemGridCell::isAuto)
      .Action("OnOpenItemDetailPanel", &ItemGridCell::OnOpenItemDetailPanel);
}

void ItemGridCell::OnEnable() {
  game::event().Add(MsgType::ItemNumChange, {this, &ItemGridCell::OnItemNumChange});
  // Changes sent while the cell was disabled were missed, so it catches up here. Without isAuto
  // the call does nothing.
  if (itemId > 0) OnItemNumChange(itemId);
}

void ItemGridCell::OnDisable() { game::event().Remove(MsgType::ItemNumChange, {this, &ItemGridCell::OnItemNumChange}); }

void ItemGridCell::OnItemNumChange(int id) {
  // The test is against the configured itemId, so a cell filled by UpdateData with another id does
  // not follow that item's stock.
  if (isAuto && id == itemId) UpdateData(id, PropsManager::Instance().GetPropsCount(id));
}

void ItemGridCell::UpdateData(int id, int amount) {
  _itemId = id;
  _itemNum = amount;
  RefreshUI();
}

void ItemGridCell::RefreshUI() { Draw(_itemId, UtilTool::GetGoldStr(_itemNum)); }

// Passes on the amount last drawn, not a fresh count.
void ItemGridCell::OnOpenItemDetailPanel() { PropsManager::Instance().OnOpenTipsPanel(_itemId, _itemNum, type); }

void ItemGridCell2::Describe(engine::Type<ItemGridCell2>& type) {
  DescribeWidgets(type);
  type.Field("colorType", &ItemGridCell2::colorType)
      .Action("OnOpenItemDetailPanel", &ItemGridCell2::OnOpenItemDetailPanel);
}

void ItemGridCell2::OnShow2(int id, int need) {
  _itemId = id;
  _need = need;
  // ItemId() and Need() go by _substituteId, so it is cleared first; otherwise a cell that once
  // showed a substitute would keep it when the stock is enough.
  _substituteId = _substituteNeed = 0;
  const auto item = GameDataHelp::Instance().GetItemConfigById(id);
  if (item && !item->substitute.empty() && PropsManager::Instance().GetPropsCount(id) < need) {
    const engine::List<int>& substitute = item->substitute;  // its id, and how many of it buy how many of the item
    _substituteId = substitute[0];
    // With a need of 10 and a rate of 3 for 2, this gives 10 * 3 / 2 = 15. The substitute covers
    // the whole need, not just the part that is short. The test for 0 avoids a division by zero.
    _substituteNeed = substitute[2] == 0 ? 0 : need * substitute[1] / substitute[2];
  }
  Recount();
}

void ItemGridCell2::OnItemNumChange(int id) {
  if (id == _itemId) {
    // The item's own stock may have crossed the need in either direction, so the choice of a
    // substitute is made anew. A change in the substitute's stock only alters the count.
    OnShow2(_itemId, _need);
  } else if (id == _substituteId) {
    Recount();
  }
}

void ItemGridCell2::Recount() {
  // ItemId() already stands for the substitute when one is in use, so icon, count and need agree.
  // _itemNum has to be set before AmountText reads it.
  _itemNum = PropsManager::Instance().GetPropsCount(ItemId());
  Draw(ItemId(), AmountText());
}

std::string ItemGridCell2::AmountText() const { return UtilTool::StrNeedFormat2(_itemNum, Need(), numText, colorType); }

void ItemGridCell2::OnOpenItemDetailPanel() {
  PropsManager::Instance().OnOpenTipsPanel(ItemId(), _itemNum, ItemSource::Other);
}

void ItemGridCell4::Describe(engine::Type<ItemGridCell4>& type) {
  type.Base<ItemGridCell2>().Field("isShowRedColor", &ItemGridCell4::isShowRedColor);
}

// Recount reaches this through the virtual call, so only the text differs from the base cell. With
// the switch off, the owned amount plays no part in it.
std::string ItemGridCell4::AmountText() const {
  return isShowRedColor ? UtilTool::StrNeedFormat(_itemNum, Need(), numText, colorType)
                        : UtilTool::StrFormatColor(Need(), colorType);
}

void ItemGridCell3::Describe(engine::Type<ItemGridCell3>& type) {
  DescribeWidgets(type);
  type.Field("nameText", &ItemGridCell3::nameText)
      .Action("OnOpenItemDetailPanel", &ItemGridCell3::OnOpenItemDetailPanel);
}

void ItemGridCell3::OnShow2(int id, int amount) {
  _itemId = id;
  _itemNum = amount;
  // Turns off the dish test on a tap, since itemData may still hold a dish from an earlier reward
  // line.
  _isData = false;
  Draw(id, UtilTool::GetGoldStr(amount));
  if (nameText) nameText->SetText(PropsManager::Instance().GetItemName(id));
}

void ItemGridCell3::OnShow2(const RewardItemData& data) {
  itemData = data;
  _itemId = data.itemId;
  _itemNum = data.num;
  _isData = true;
  // Pictures and name come from the reward data instead of a lookup by id, which is why Draw is
  // not used.
  if (iconImage) EngineEx::SetSprite(iconImage, data.iconPath);
  if (qualityImage) EngineEx::SetSprite(qualityImage, data.qualityUrl);
  if (nameText) nameText->SetText(data.name);
  if (numText) numText->SetText(UtilTool::GetGoldStr(data.num));
}

void ItemGridCell3::OnOpenItemDetailPanel() {
  if (_isData && itemData.isDish) return;
  PropsManager::Instance().OnOpenTipsPanel(_itemId, _itemNum, ItemSource::Other);
}

void ItemGridCell5::Describe(engine::Type<ItemGridCell5>& type) {
  DescribeWidgets(type);
  type.Field("nameText", &ItemGridCell5::nameText)
      .Action("OnOpenItemDetailPanel", &ItemGridCell5::OnOpenItemDetailPanel);
}

void ItemGridCell5::OnShow2(int id, int amount) {
  _itemId = id;
  _itemNum = amount;
  Draw(id, UtilTool::StrFormatValColor(amount, numText, StrColorType::White));
  if (nameText) nameText->SetText(PropsManager::Instance().GetItemName(id));
}

void ItemGridCell5::OnOpenItemDetailPanel() {
  PropsManager::Instance().OnOpenTipsPanel(_itemId, _itemNum, ItemSource::Other);
}

void ItemSelectedGrid::Describe(engine::Type<ItemSelectedGrid>& type) {
  type.Required("itemCell", &ItemSelectedGrid::itemCell)
      .Field("selectImg", &ItemSelectedGrid::selectImg)
      .Field("itemId", &ItemSelectedGrid::itemId)
      .Action("OnSelected", &ItemSelectedGrid::OnSelected)
      .Action("ClearSelected", &ItemSelectedGrid::ClearSelected);
}

// The stock is read once; whether the amount moves later depends on the inner cell's own isAuto
// and itemId.
void ItemSelectedGrid::UpdateData() { itemCell->UpdateData(itemId, PropsManager::Instance().GetPropsCount(itemId)); }

void ItemSelectedGrid::OnSelected() {
  // Without a picture a tap does nothing, and no event is sent either.
  if (!selectImg) return;
  selectImg->SetActive(true);
  game::event().Send(MsgType::ResearchItemSelected, itemId);
}

void ItemSelectedGrid::ClearSelected() {
  // RestSelected alone changes the picture silently; this also tells the listeners, even when
  // there is no picture.
  RestSelected();
  game::event().Send(MsgType::ResearchItemClearSelected, itemId);
}

void ItemSelectedGrid::RestSelected() {
  if (selectImg) selectImg->SetActive(false);
}
