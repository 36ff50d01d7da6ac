#pragma once

#include "engine/core/OrderedMap.h"
#include "game/restaurant/kitchen/CookData.h"

class OrderForm;

// The kitchen's queues: the orders it is working on, and their dishes waiting for each phase.
class CookHelper : public engine::Component {
 public:
  using OrderList = engine::List<engine::Shared<OrderForm>>;

  static void Describe(engine::Type<CookHelper>& type);

  // Takes in placed orders while there is room, passing over floors that have run out of clean dishes.
  void CheckOrderList();
  // Does nothing for an order that is held already, or cooked.
  void TryAddOrderToQueue(engine::Shared<OrderForm> order);
  // The order has left the pass.
  void ServerOrder(const engine::Shared<OrderForm>& order) { orders.Remove(order); }
  void SetMaxOrderNum(int count) { max_order_num = count; }

  void AddDataToPrepareQueue(engine::Shared<CookData> dish) { prepareQueue.push_back(std::move(dish)); }
  void AddDataToCookQueue(engine::Shared<CookData> dish);
  // These advance a dish that lies on a place, and hand it on when its phase is over.
  void TryPrepareFood(engine::Shared<CookData> dish, float dt);
  void TryCookFoodByType(engine::Shared<CookData> dish, float dt);

  // These three replace the contents of `result`, so that callers can keep one list for every frame.
  void GetAllOrder(OrderList& result, FloorType floor) const;
  void GetPrepareQueue(CookData::List& result) const { result = prepareQueue; }
  void GetCookQueue(CookData::List& result) const { result = _cookQueue; }
  // Null before the region's first dish.
  engine::Ptr<const CookData::List> GetCookQueue(WorkServiceRegion region) const {
    return _workCookQueueMap.Find(region);
  }

 private:
  int max_order_num = 0;
  OrderList orders;
  CookData::List prepareQueue;
  CookData::List _cookQueue;
  engine::OrderedMap<WorkServiceRegion, CookData::List> _workCookQueueMap;
};
