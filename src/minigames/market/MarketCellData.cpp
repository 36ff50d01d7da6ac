/*
 * Edits a stack at its front, item 0; adding to a front that holds a good changes nothing.
 */
#include "minigames/market/MarketCellData.h"

void MarketCellData::AddItemUpData(const Item& item) {
  if (items.empty()) {
    items.push_back(item);
    return;
  }
  if (items[0]->IsNoon()) items[0]->SetId(item->id);
}

void MarketCellData::RemoveLastItem() {
  if (items.empty()) return;
  if (items.Count() == 1) {
    items[0]->SetId(0);
    return;
  }
  items.RemoveAt(0);
  isMove = true;
}
