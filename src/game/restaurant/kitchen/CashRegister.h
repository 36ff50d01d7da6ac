#pragma once

#include "engine/core/Ptr.h"
#include "engine/scene/Node.h"

class OrderForm;

// The till on the cashier's desk, which holds only so much gold. Tables pay the player directly, not through it.
class CashRegister : public engine::Component {
 public:
  static void Describe(engine::Type<CashRegister>& type);

  void AddBillOrder2Cache(engine::Shared<OrderForm> order) { cacheOrderList.push_back(std::move(order)); }
  void RemoveBillOrder2Cache(const engine::Shared<OrderForm>& order) { cacheOrderList.Remove(order); }
  // Whether a new order's profit fits, after those that are cached.
  bool CanBillOrder(const engine::Shared<OrderForm>& order) const;
  // Takes in the profit of a cached order.
  void BillOrder(engine::Shared<OrderForm> order);
  void Collect(bool /*isTips*/) {}

  int Gold() const { return gold; }
  int BaseMaxGold() const { return baseMaxGold; }

 private:
  void Awake() override { maxGold = baseMaxGold; }

  int baseMaxGold = 0;
  engine::Ref<engine::Node> hudFollow;
  engine::List<engine::Shared<OrderForm>> cacheOrderList;
  int gold = 0;
  int maxGold = 0;
};
