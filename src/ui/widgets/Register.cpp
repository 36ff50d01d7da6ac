/*
 * Registers twelve widget types with the engine, each under a string that repeats its C++ class
 * name. Nothing ties the two together, so renaming a class leaves its registered name as it was.
 */
#include "ui/widgets/CheckList.h"
#include "ui/widgets/ItemButtons.h"
#include "ui/widgets/PropItemUI.h"
#include "ui/widgets/StayOnScreen.h"

using engine::Register;

void RegisterUiWidgets() {
  Register<CheckList>("CheckList");
  Register<ItemButton>("ItemButton");
  Register<ItemInfoUI>("ItemInfoUI");
  Register<ItemList>("ItemList");
  Register<ItemMulti>("ItemMulti");
  Register<PropCheckItem>("PropCheckItem");
  Register<PropCountListener>("PropCountListener");
  Register<PropItemCost>("PropItemCost");
  Register<PropItemNormal>("PropItemNormal");
  Register<PropItemUI>("PropItemUI");
  Register<SpecialRewardBtn>("SpecialRewardBtn");
  Register<StayOnScreen>("StayOnScreen");
}
