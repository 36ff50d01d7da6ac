#pragma once

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "game/restaurant/RestaurantEnums.h"

class CookData;
class CustomerGroup;
class FoodData;
class Staff;
class StaffData;
class Table;

// The order and the bill of one group at one table, held as `engine::Shared<OrderForm>`. It lives from the moment the
// guests sit until the table is clean, and so outlives its group.
class OrderForm {
 public:
  using FoodList = engine::List<engine::Shared<FoodData>>;

  // The kitchen's record of the main dishes.
  class CookRecord {
   public:
    CookRecord(const FoodList& dishes, FloorType floor, WorkServiceRegion serviceRegion);

    // True also when there is nothing to cook.
    bool IsCooked() const { return GetCookCount() == cookDatas.Count(); }
    int GetCookCount() const;
    // A waiter has picked the dishes up.
    void Serving() { isServing = true; }
    void Server() { isServed = true; }

    const engine::List<engine::Shared<CookData>>& CookDatas() const { return cookDatas; }
    bool IsServed() const { return isServed; }
    bool IsServing() const { return isServing; }

   private:
    engine::List<engine::Shared<CookData>> cookDatas;
    bool isServed = false;
    bool isServing = false;
  };

  // Enters the guests in the handbook, unless they are the checkpoint's judges. `group` is null for the plates that
  // guests of an earlier game left.
  OrderForm(engine::Ref<CustomerGroup> group, engine::Ref<Table> atTable);

  void SetFloorType(FloorType floor) { _floorType = floor; }
  void SetWorkServiceRegion(WorkServiceRegion region) { _serviceRegion = region; }
  void SetServerStaff(engine::Ref<Staff> staff) { serverStaff = staff; }
  // `OrderPlaced` also starts a cook record and takes the next bill number.
  void SetState(OrderState newState);

  // Both add copies of the player's dish.
  void AddFoodData(const FoodData& dish);
  void AddOneFoodData(const FoodData& dish);
  // Credits every dish with the score of whoever works this staff member's post.
  void AddStaffScore(engine::Shared<StaffData> staff);
  // The dishes have arrived. Without `showfood` their plates are expected to be on the table already.
  void ServerFood(bool showfood);

  // --- Patience: it starts when the order is taken, runs, and is judged when the food arrives. ---
  void SetOrderCompletedTime(engine::Ref<Staff> staff);
  void SetOrderCompleteTime(float seconds) { _orderCompletedTime += seconds; }
  void SetBasePraiseBonus();

  // --- The bill. Each call rolls the guests' praise anew. ---
  void SetPrice();
  void UpdateBill();

  int BillNumber() const { return billNumber; }
  // The number that a bill of an earlier game was given, for the order of guests taken up again after a restart: it
  // is placed again under that number rather than a new one.
  void KeepBillNumber(int number) { keptBillNumber = number; }
  OrderState State() const { return state; }
  engine::Ref<Table> GetTable() const { return table; }
  engine::Ref<CustomerGroup> GetCustomerGroup() const { return customerGroup; }
  engine::Ref<Staff> ServerStaff() const { return serverStaff; }
  FloorType GetFloorType() const { return _floorType; }
  // Everything ordered, by dish id; and the main dishes alone.
  const engine::OrderedMap<int, FoodList>& FoodDatas() const { return foodDatas; }
  const FoodList& Foods() const { return foods; }
  // Null until the order is placed.
  engine::Shared<CookRecord> Food_CookRecord() const { return food_CookRecord; }
  // 1 when served in time, 0.5 when late, 0 when the guests were angry.
  float BasePraiseBonus() const { return _basePraiseBonus; }
  const engine::OrderedMap<int, int>& PriceDetails() const { return priceDetails; }
  int TotalCost() const { return totalCost; }
  int TotalPrice() const { return totalPrice; }
  // The tips, and the share that checkout bonuses add; both are part of the total.
  int FoodPraise() const { return _foodPraise; }
  int Gratuity() const { return gratuity; }
  int Profit() const { return totalPrice - totalCost; }

 private:
  float CheckoutTipRate() const;
  float EarningsShare() const;

  engine::Shared<CookRecord> food_CookRecord;
  int billNumber = 0;
  int keptBillNumber = 0;
  OrderState state = OrderState::None;
  engine::Ref<CustomerGroup> customerGroup;
  engine::Ref<Table> table;
  engine::Ref<Staff> serverStaff;
  engine::OrderedMap<int, FoodList> foodDatas;
  FoodList foods;
  int totalCost = 0;
  int totalPrice = 0;
  int gratuity = 0;
  engine::OrderedMap<int, int> priceDetails;
  float _orderCompletedTime = 0;
  float _basePraiseBonus = 0;
  int _foodPraise = 0;
  FloorType _floorType = FloorType::None;
  float _dissatisfiedTime = 0;
  float _angerTime = 0;
  WorkServiceRegion _serviceRegion = WorkServiceRegion::None;
};
