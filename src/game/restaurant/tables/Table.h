#pragma once

#include "game/restaurant/IHudAddProgress.h"
#include "game/restaurant/OrderForm.h"
#include "game/restaurant/facilities/FacilityInstance.h"

class BaseHudItem;
class Seat;
class TableConfiguration;

// A dining table, which one group at a time owns. It holds the group's order, shows the bubble that the order's state
// calls for, carries the dishes, settles the bill, and is free again once it has been cleaned.
class Table : public FacilityInstance, public IHudAddProgress {
 public:
  static WorkServiceRegion GetTableServiceRegionRegion(RestaurantRegion region);

  // --- For the group ---
  void SetState(FacilityState newState, engine::Ref<CustomerGroup> group);
  // The first free seat, or null; it stays free.
  engine::Ref<Seat> TakeASeat() const;
  engine::Shared<OrderForm> CreateOrder();
  void OnOrder();
  // Hands the order to the kitchen.
  void PlaceOrder();
  void WaitPay() { FinishMeal(OrderState::AwaitCheckout); }
  void CheckPay() { FinishMeal(OrderState::CheckpointSettle); }
  void WaitAutoPay() { FinishMeal(OrderState::CheckedOut); }
  // Shows a bar that fills in `orderTime` seconds; taps on it hurry `work`.
  void AddOrderSlider(float orderTime, engine::Ref<IHudAddProgress> work, ProgressKind type);

  // --- For the staff and the player ---
  void SetStaffOrderTime(engine::Ref<Staff> staff = {});
  void OnBilling(engine::Ref<Staff> staff = {});
  bool IsBillOpen() const {
    return GetOrderState() == OrderState::AwaitCheckout || GetOrderState() == OrderState::CheckingOut;
  }
  // Does nothing unless the bill is open: the player and a cashier may both have a hand on it.
  void PayTheBill();
  // Returns the seconds it will take, or 0 when the table is not waiting to be cleaned. A waiter's `stateClean` shows
  // its own bar.
  float Clean(engine::Ref<Staff> staff = {}, const IHudAddProgress* stateClean = nullptr);
  // Only the first call of a cleaning does anything.
  void OnCleanEnd();
  // Lays the empty plates of guests who paid before the game was left, for the broom.
  void ResumeDirty(const engine::List<int>& dishes);
  void AddProgress(float progress) override { ct -= maxTime * progress; }

  // --- Dishes ---
  void SetAllFood();
  void SetBowl();
  // Takes a served order out of the kitchen's queue.
  void CheckOrderState();
  // When not all dishes fit, those ordered most often come first.
  OrderForm::FoodList GetSortFoodDatas() const;
  OrderForm::FoodList GetShowNodeFoods() const;
  // Does nothing without a dish, or when a plate stands there already.
  void SetFoodDataToNode(engine::Node& foodNode, engine::Shared<FoodData> foodData);

  // --- For the checkpoint ---
  void WaitPatron();
  void OnCheckOver();
  // Puts the challenge's badge over an idle judges' table, or while the challenges are shut a sign of what opens
  // them, and takes either away when no challenge is left.
  void ShowCheckBadge(bool hasChallenge, bool isOpen = true);

  void UpdateHud();
  void RemoveHud();
  void OnUpdate() override;
  void OnInstanceChange() override;

  int TotalSeat() const { return totalSeat; }
  // The speed of whoever takes the order or, once a bar has been shown, that bar's seconds.
  float StaffOrderTime() const { return _staffOrderTime; }
  engine::Ref<TableConfiguration> GetTableConfiguration() const { return tableConfiguration; }
  engine::Ref<CustomerGroup> GetCustomerGroup() const { return customerGroup; }
  engine::Shared<OrderForm> Order() const { return orderForm; }
  OrderState GetOrderState() const { return orderForm ? orderForm->State() : OrderState::None; }

 private:
  template <class Item>
  void ShowHud();
  void FinishMeal(OrderState next);
  float CleaningTime(engine::Ref<Staff> staff) const;

  engine::Ref<TableConfiguration> tableConfiguration;
  int totalSeat = 0;
  engine::Ref<CustomerGroup> customerGroup;
  engine::Shared<OrderForm> orderForm;
  engine::List<engine::Ref<engine::Node>> bowlGos;
  engine::List<engine::Ref<engine::Node>> foodGos;
  float _staffOrderTime = 0;
  engine::Lease<BaseHudItem> hud;
  float ct = 0;  // seconds of cleaning left, of `maxTime`
  float maxTime = 0;
  engine::Lease<engine::Node> effect;
};
