/*
 * Decides whether an order's profit still fits in the till, and moves the profit of a cached order
 * into its gold.
 */
#include "game/restaurant/kitchen/CashRegister.h"

#include "engine/core/Log.h"
#include "game/restaurant/OrderForm.h"

void CashRegister::Describe(engine::Type<CashRegister>& type) {
  type.Base<Component>().Field("baseMaxGold", &CashRegister::baseMaxGold).Field("hudFollow", &CashRegister::hudFollow);
}

bool CashRegister::CanBillOrder(const engine::Shared<OrderForm>& order) const {
  if (cacheOrderList.Contains(order)) return false;
  // Sums in 64 bits, so that large amounts do not overflow an int. With 80 in gold, 15 cached and
  // a new profit of 5, the total of 100 still fits a maxGold of 100.
  int64_t total = static_cast<int64_t>(gold) + order->Profit();
  for (const auto& cached : cacheOrderList) total += cached->Profit();
  return total <= maxGold;
}

void CashRegister::BillOrder(engine::Shared<OrderForm> order) {
  // The removal doubles as the check: profit is added only if the order was cached, and its cache
  // entry is used up by it.
  if (cacheOrderList.Remove(order)) {
    gold += order->Profit();
  } else {
    engine::Log::Error("CashRegister BillOrder ==> 无账单");
  }
}
