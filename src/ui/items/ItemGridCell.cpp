#include "ui/items/ItemGridCell.h"

#include "data/config/ConfigHelpers.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/ItemRows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"

void ItemCellWidgets::Draw(int itemId, const std::string& amount) const {
  if (iconImage) ConfigEx::SetItemIcon(*iconImage, itemId);
  if (qualityImage) ConfigEx::SetItemQuality(*qualityImage, itemId);
  if (numText) numText->SetText(amount);
}

void ItemGridCell::Describe(engine::Type<ItemGridCell>& type) {
  DescribeWidgets(type);
  type.Field("type", &ItemGridCell::type)
      .Field("itemId", &ItemGridCell::itemId)
      .Field("isAuto", &ItemGridCell::isAuto)
      .Action("OnOpenItemDetailPanel", &ItemGridCell::OnOpenItemDetailPanel);
}

void ItemGridCell::OnEnable() {
  game::event().Add(MsgType::ItemNumChange, {this, &ItemGridCell::OnItemNumChange});
  if (itemId > 0) OnItemNumChange(itemId);
}

void ItemGridCell::OnDisable() { game::event().Remove(MsgType::ItemNumChange, {this, &ItemGridCell::OnItemNumChange}); }

void ItemGridCell::OnItemNumChange(int id) {
  if (isAuto && id == itemId) UpdateData(id, PropsManager::Instance().GetPropsCount(id));
}

void ItemGridCell::UpdateData(int id, int amount) {
  _itemId = id;
  _itemNum = amount;
  RefreshUI();
}

void ItemGridCell::RefreshUI() { Draw(_itemId, UtilTool::GetGoldStr(_itemNum)); }

void ItemGridCell::OnOpenItemDetailPanel() { PropsManager::Instance().OnOpenTipsPanel(_itemId, _itemNum, type); }

void ItemGridCell2::Describe(engine::Type<ItemGridCell2>& type) {
  DescribeWidgets(type);
  type.Field("colorType", &ItemGridCell2::colorType)
      .Action("OnOpenItemDetailPanel", &ItemGridCell2::OnOpenItemDetailPanel);
}

void ItemGridCell2::OnShow2(int id, int need) {
  _itemId = id;
  _need = need;
  _substituteId = _substituteNeed = 0;
  const auto item = GameDataHelp::Instance().GetItemConfigById(id);
  if (item && !item->substitute.empty() && PropsManager::Instance().GetPropsCount(id) < need) {
    const engine::List<int>& substitute = item->substitute;  // its id, and how many of it buy how many of the item
    _substituteId = substitute[0];
    _substituteNeed = substitute[2] == 0 ? 0 : need * substitute[1] / substitute[2];
  }
  Recount();
}

void ItemGridCell2::OnItemNumChange(int id) {
  if (id == _itemId) {
    OnShow2(_itemId, _need);
  } else if (id == _substituteId) {
    Recount();
  }
}

void ItemGridCell2::Recount() {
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

std::string ItemGridCell4::AmountText() const {
  return isShowRedColor ? UtilTool::StrNeedFormat(_itemNum, Need(), numText, colorType)
                        : UtilTool::StrFormatColor(Need(), colorType);
}
