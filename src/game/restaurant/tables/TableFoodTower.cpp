/*
 * Builds a pile of plates from an order and later deals it out onto the order's table. UpdateData
 * fills the dish list and the plate list in step, index 0 at the bottom, and Stack turns each
 * index into a height. FlyToTable takes the plates from the top down, and every landing calls back
 * to the table to lay a dish.
 */
#include "game/restaurant/tables/TableFoodTower.h"

#include "engine/anim/Tweens.h"
#include "engine/render/IsoObject.h"
#include "framework/assets/Assets.h"
#include "game/managers/food/FoodData.h"
#include "game/restaurant/tables/SceneItems.h"
#include "game/restaurant/tables/Table.h"
#include "game/restaurant/tables/TableConfiguration.h"

void TableFoodTower::Describe(engine::Type<TableFoodTower>& type) {
  type.Base<Component>()
      .Field("root_offset_y", &TableFoodTower::root_offset_y)
      .Field("offset_z", &TableFoodTower::offset_z)
      .Field("flyDuration", &TableFoodTower::flyDuration)
      .Field("flyInterval", &TableFoodTower::flyInterval);
}

void TableFoodTower::UpdateData(engine::Shared<OrderForm> newOrder) {
  order = std::move(newOrder);
  ClearFoodList();
  // The table does the sorting, so the order must already have one.
  foodDatas = order->GetTable()->GetSortFoodDatas();
  for (const auto& dish : foodDatas) foodList.push_back(SceneItemFood::Spawn(GetNode(), *dish->Config()));
  Refresh();
}

void TableFoodTower::ClearFoodList() {
  for (const auto& plate : std::exchange(foodList, {})) {
    // A flight that went on would move the plate in its next life.
    engine::Tweens::Kill(plate->GetNode());
    Assets::Destroy(plate->GetNode());
  }
}

void TableFoodTower::Refresh() { Stack(SceneItem::kTableTop); }

void TableFoodTower::RefreshAbove(float floorY) {
  Stack((GetNode().Position().y + root_offset_y - floorY) / engine::IsoWorld::kHeightUnit);
}

void TableFoodTower::Stack(float height) {
  for (int i = 0; i < foodList.Count(); ++i) {
    foodList[i]->SetPosition(GetNode().Position() + engine::Vec3(0, root_offset_y, 0), height);
    engine::IsoObject& box = *foodList[i]->isoObject;
    // With plates 0.5 high and a gap of 0.1, plates 0, 1 and 2 are raised by 0, 0.6 and 1.2.
    box.SetPosition(box.Position() + engine::Vec3(0, 0, (box.size.z + offset_z) * i));
  }
}

engine::Routine TableFoodTower::FlyToTable(engine::Ref<Table> table) {
  // A copy, because the routine uses the list across its waits.
  const auto foodNodes = table->GetTableConfiguration()->foodNodes;
  if (foodNodes.empty()) co_return;

  const OrderForm::FoodList dishes = table->GetShowNodeFoods();
  // The index is checked anew after each wait, since ClearFoodList may have emptied the pile
  // meanwhile.
  for (int i = foodList.Count() - 1; foodList.HasIndex(i); --i) {
    // Surplus plates wrap around: five plates on three nodes go to nodes 1, 0, 2, 1, 0. The dish
    // belongs to the node and not to the plate, so a second landing brings the same dish.
    const int place = i % foodNodes.Count();
    SetFoodFlyToTable(table, *foodList[i], foodNodes[place], dishes.HasIndex(place) ? dishes[place] : nullptr,
                      flyDuration);
    co_await engine::WaitSeconds(flyInterval);
  }
  // Gives the last plate time to land before the routine ends.
  co_await engine::WaitSeconds(flyDuration);
}

void TableFoodTower::SetFoodFlyToTable(engine::Ref<Table> table, SceneItemFood& food,
                                       engine::Ref<engine::Node> foodNode, engine::Shared<FoodData> foodData,
                                       float duration) {
  food.Fly(*foodNode, duration, {table.Get(), [=] { table->SetFoodDataToNode(*foodNode, foodData); }});
}

engine::Ref<TableFoodTower> TableFoodTower::Spawn(engine::Node& holder, engine::Shared<OrderForm> order) {
  const engine::Ref<engine::Node> node = Assets::Instantiate("TableFoodTower");
  node->SetParent(holder, /*keepWorldPlacement=*/false);
  node->SetLocalPosition(engine::Vec3(0));
  node->SetActive(true);
  const engine::Ref<TableFoodTower> tower = node->GetComponent<TableFoodTower>();
  // Comes after the node is placed, because stacking reads its position.
  tower->UpdateData(std::move(order));
  return tower;
}
