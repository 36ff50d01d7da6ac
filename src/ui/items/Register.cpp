/*
 * Registers the item widgets and panels with the engine under string names.
 */
#include "ui/items/BagPanel.h"
#include "ui/items/ItemCell.h"
#include "ui/items/ItemDetailPanel.h"
#include "ui/items/ItemGridCell.h"

// The strings equal the class names except for ItemCell. They are written out separately, so
// renaming a class does not change the name it is registered under.
void RegisterUiItems() {
  engine::Register<AddItem>("AddItem");
  engine::Register<BagPanel>("BagPanel");
  engine::Register<GetButtonUI>("GetButtonUI");
  engine::Register<ItemCellUI>("ItemCellUI");
  // The kit's template has the plain name.
  engine::Register<ItemCell>("ItemCellView");
  engine::Register<ItemDetailPanel>("ItemDetailPanel");
  engine::Register<ItemGridCell>("ItemGridCell");
  engine::Register<ItemGridCell2>("ItemGridCell2");
  engine::Register<ItemGridCell3>("ItemGridCell3");
  engine::Register<ItemGridCell4>("ItemGridCell4");
  engine::Register<ItemGridCell5>("ItemGridCell5");
  engine::Register<ItemSelectedGrid>("ItemSelectedGrid");
}
