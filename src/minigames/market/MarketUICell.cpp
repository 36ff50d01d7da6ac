/*
 * Draws one shelf cell from a stack of goods, using two item views, the front and the one behind,
 * and a block marker. SetData binds the stack, and Refresh hands its last two goods to RefreshUI.
 * The fly-in takes another path: HideIcon clears the views and sets the counter, then FlyRefresh
 * steps through the stack. Dragging hides and restores the front view but leaves its good bound.
 */
#include "minigames/market/MarketUICell.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "minigames/market/MarketCellData.h"
#include "minigames/market/MarketGridUIGroup.h"
#include "minigames/market/MarketUIItem.h"

void MarketUICell::Describe(engine::Type<MarketUICell>& type) {
  type.Base<Component>()
      .Required("emptyGraphic", &MarketUICell::emptyGraphic)
      .Required("item", &MarketUICell::item)
      .Required("bottomItem", &MarketUICell::bottomItem)
      .Required("block", &MarketUICell::block)
      .Field("marketGridUIGroup", &MarketUICell::marketGridUIGroup);
}

void MarketUICell::SetData(engine::Shared<MarketCellData> data) {
  cellData = std::move(data);
  if (!cellData) {
    HideIcon();
    return;
  }
  item->GetNode().SetActive(true);
  bottomItem->GetNode().SetActive(true);
  block->SetActive(false);
  Refresh();
}

void MarketUICell::HideIcon() {
  item->StopAnim();
  item->SetupData({});
  bottomItem->SetupData({});
  item->GetNode().SetActive(false);
  bottomItem->GetNode().SetActive(false);
  block->SetActive(false);
  index_ = cellData ? cellData->ItemCount() : -1;
}

void MarketUICell::Refresh() {
  if (!cellData) return;
  const auto front = cellData->GetLastOneItem();
  RefreshUI(front, cellData->GetSecondLastItem());
  // This follows RefreshUI because PlayAnim starts a clip only on a view that is active in the
  // hierarchy. With no front the flag stays set for a later Refresh.
  if (front && cellData->isMove) {
    cellData->isMove = false;
    item->PlayAnim("A_MarketItem");
  }
}

void MarketUICell::RefreshUI(engine::Shared<MarketItemData> front, engine::Shared<MarketItemData> behind) {
  // The test must come before the next line, which moves front away and leaves it null.
  item->GetNode().SetActive(front != nullptr);
  item->SetupData(std::move(front));
  // The one behind peeks out only over a good; a blank front shows the bare shelf.
  bottomItem->GetNode().SetActive(behind != nullptr);
  bottomItem->SetupData(std::move(behind));
  if (marketGridUIGroup) marketGridUIGroup->SetBlockShow();
}

void MarketUICell::FlyRefresh() {
  if (!cellData) return;
  // Counts down from the item count that HideIcon stored: with 3 goods the calls put index 2, then
  // 1, then 0 in front, and ask for the index above as the one behind.
  --index_;
  const auto front = cellData->GetItem(index_);
  const auto behind = cellData->GetItem(index_ + 1);
  item->GetNode().SetActive(front != nullptr);
  bottomItem->GetNode().SetActive(behind != nullptr);
  item->SetupData(front);
  bottomItem->SetupData(behind);
}

void MarketUICell::DragBegin() {
  item->StopAnim();
  item->GetNode().SetActive(false);
}

void MarketUICell::DragEnd() {
  item->GetNode().SetActive(item->ItemData() != nullptr);
  item->RefreshUI();
  item->OnShowIcon();
}

void MarketUICell::StopAnim() { item->StopAnim(); }

void MarketUICell::PlayIconAnim() { item->PlayIconAnim(); }

void MarketUICell::PlayTipsScaleAnim() { item->PlayTipsScaleAnim(); }

void MarketUICell::RemoveItemId() { item->RemoveItemId(); }

void MarketUICell::SetBlockShow(bool show) { block->SetActive(show); }

void MarketUICell::SetRaycastTarget(bool isTarget) {
  if (emptyGraphic) emptyGraphic->SetTapTarget(isTarget);
}
