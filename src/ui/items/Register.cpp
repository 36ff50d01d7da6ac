#include "ui/items/ItemGridCell.h"

void RegisterUiItems() {
  engine::Register<ItemGridCell>("ItemGridCell");
  engine::Register<ItemGridCell2>("ItemGridCell2");
  engine::Register<ItemGridCell4>("ItemGridCell4");
}
