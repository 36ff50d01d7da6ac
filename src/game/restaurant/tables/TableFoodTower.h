#pragma once

#include "engine/scene/Node.h"
#include "game/restaurant/OrderForm.h"

class SceneItemFood;

// The stack of an order's plates, on the serving pass or on a waiter's tray.
class TableFoodTower : public engine::Component {
 public:
  static void Describe(engine::Type<TableFoodTower>& type);

  // A tower of the order's plates, at `holder`. Give it back with `Assets::Destroy`.
  static engine::Ref<TableFoodTower> Spawn(engine::Node& holder, engine::Shared<OrderForm> order);

  void UpdateData(engine::Shared<OrderForm> newOrder);
  void ClearFoodList();
  // Stacks the plates anew, after the tower has moved.
  void Refresh();
  // The same for a tower on a tray, which is sorted as if it stood on the floor at that world y.
  void RefreshAbove(float floorY);
  // Deals the plates onto the table, top first.
  engine::Routine FlyToTable(engine::Ref<Table> table);
  void SetFoodFlyToTable(engine::Ref<Table> table, SceneItemFood& food, engine::Ref<engine::Node> foodNode,
                         engine::Shared<FoodData> foodData, float duration);

  // Bottom first.
  const OrderForm::FoodList& FoodDatas() const { return foodDatas; }

 private:
  void Stack(float height);

  float root_offset_y = -0.17f;
  float offset_z = 0;  // the gap between two plates
  float flyDuration = 0.1f;
  float flyInterval = 0.02f;
  engine::Shared<OrderForm> order;
  OrderForm::FoodList foodDatas;
  engine::List<engine::Ref<SceneItemFood>> foodList;
};
