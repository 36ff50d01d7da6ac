/*
 * Declares the pass as a list of places that CheckAllNode empties and refills at each update. A
 * place holds its order together with the bubble and the tower that show it, and its Clear lets go
 * of all three; the component clears every place on Awake and when it is disabled.
 */
#pragma once

#include "game/restaurant/kitchen/CookHelper.h"

class Destination;
class FoodHudItem;
class TableFoodTower;
class TextTipsHudItem;

// The pass of one floor, where cooked orders stand until a waiter or the player takes them to their table.
class ServingTable : public engine::Component {
 public:
  // Room for one order.
  struct NodeConfig {
    static void Describe(engine::Type<NodeConfig>& type);

    void Show(engine::Shared<OrderForm> cooked);
    void Clear();
    const engine::Shared<OrderForm>& Order() const { return order; }

    engine::Ref<engine::Node> towerNode;
    engine::Ref<engine::Node> hudFollow;
    engine::Lease<FoodHudItem> hud;
    engine::Ref<TableFoodTower> foodTower;
    engine::Shared<OrderForm> order;
  };

  static void Describe(engine::Type<ServingTable>& type);

  void CheckAllNode();
  void ClearAllNode();
  bool NodeContains(const engine::Shared<OrderForm>& order) const;
  engine::Ref<Destination> TakeFoodPoint() const { return takeFoodPoint; }

 private:
  void Awake() override { ClearAllNode(); }
  void OnDisable() override { ClearAllNode(); }
  void Update() override { CheckAllNode(); }
  void ShowTip(engine::Shared<OrderForm> order);

  FloorType floorType = FloorType::FirstFloor;
  engine::Ref<Destination> takeFoodPoint;
  engine::List<NodeConfig> foodNodes;
  engine::Lease<TextTipsHudItem> _hud;
  // Working list of CheckAllNode, refilled at each check; between checks it holds only the orders
  // that found no place.
  CookHelper::OrderList waiting_;
};
