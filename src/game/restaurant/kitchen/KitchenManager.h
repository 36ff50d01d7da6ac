#pragma once

#include <optional>

#include "framework/core/singletons/ComponentSingleton.h"
#include "game/restaurant/facilities/FacilityEnums.h"
#include "game/restaurant/kitchen/CookHelper.h"

class FacilityInstance;
class ServingTable;
class WashSink;
class WineCabinet;
struct WorkPlace;
enum class FoodSubType : int;

// The kitchen's books: the orders that were placed, the stations that stand, what they can cook, and each floor's
// dirty dishes. None of it comes back at the next start, when every sink is empty; the save only notes which floors had
// dishes left dirty, so that their sinks can say they were washed while the restaurant was closed.
class KitchenManager : public Korvel::ComponentSingleton<KitchenManager> {
 public:
  // With this many dirty dishes, a floor's orders wait for the washing-up.
  static constexpr int kMaxDirtyDishes = 10;

  static void Describe(engine::Type<KitchenManager>& type);
  static FloorType GetFloor(RestaurantRegion region) {
    return region == RestaurantRegion::SecondFloor ? FloorType::SecondFloor : FloorType::FirstFloor;
  }

  void OnUpdate() { cookHelper->CheckOrderList(); }

  // --- Orders ---
  void AddOrderForm(engine::Shared<OrderForm> order);
  void RemoveOrderForm(const engine::Shared<OrderForm>& order) { orderList.Remove(order); }
  // The order has left the pass.
  void ServerOrder(const engine::Shared<OrderForm>& order) { cookHelper->ServerOrder(order); }
  const CookHelper::OrderList& OrderList() const { return orderList; }
  CookHelper& GetCookHelper() const { return *cookHelper; }

  // --- Washing up ---
  void AddDirtyDiskCount(FloorType floor);
  int DirtyDishCount(FloorType floor) const { return _dirtyDishCountMap.Get(floor); }
  bool IsDirtyDishMax(FloorType floor) const { return DirtyDishCount(floor) >= kMaxDirtyDishes; }
  bool IsDirtyHaveDishMax() const;
  // Starts a run in place of the running one, and returns its seconds. `staff` is null when the player washes.
  float Washing(engine::Ref<Staff> staff, FloorType floor);
  // The floor's dishes are clean. `stop` also ends the run's own timer.
  void ClearWashing(bool stop, FloorType floor);
  bool IsWashing() const { return isWashing_; }
  // The sink on the floor in view when it is full: the kitchen there has stopped cooking until it is washed. A full
  // sink on the floor out of sight is not counted, since the player cannot see what it holds up. Null otherwise.
  engine::Ref<WashSink> FullSinkInView() const;
  // The floor had dirty dishes when the game last ended, which were washed up while it was closed, and has had none
  // since.
  bool WashedWhileClosed(FloorType floor) { return LeftAtQuit().Contains(floor); }

  // --- Stations ---
  const engine::OrderedMap<FloorType, engine::Ref<ServingTable>>& ServingTableMap() const { return _servingTableMap; }
  engine::Ref<WashSink> GetWashSink() const { return washSink; }
  // The second floor's own sink, or else the kitchen's; null while there is none.
  engine::Ref<WashSink> GetWashSink(FloorType floor) const;
  // The places of all stations that work on dishes in this phase.
  engine::List<WorkPlace*>& Places(CookData::CookState phase) {
    return phase == CookData::CookState::Preparing ? choppingNodes : cookNodes;
  }
  // The techniques and the kinds of drink on offer, each once. They only grow.
  const engine::List<FoodSubType>& FoodSubTypes() const { return foodSubTypes; }
  const engine::List<FoodSubType>& DrinksSubTypes() const { return drinksSubTypes; }
  bool CheckSubType(FoodSubType type) const { return foodSubTypes.Contains(type); }

  // --- Who is at a station ---
  void AddPrepareFoodStaff(engine::Ref<Staff> staff);
  void RemovePrepareFoodStaff(engine::Ref<Staff> staff);
  void AddCookFoodStaff(engine::Ref<Staff> staff);
  void RemoveCookFoodStaff(engine::Ref<Staff> staff);
  const engine::List<engine::Ref<Staff>>& CookFoodStaffs() const { return cookFoodStaffs; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFacilityInstanceChange(engine::Ref<FacilityInstance> facility);
  void AddTechniques(const engine::Node& model);
  void SetServingTable(FloorType floor, const engine::Node& model);
  engine::Routine DoWashing(float seconds, FloorType floor);
  void NoteDirtyDishes(FloorType floor);
  // The floors whose dishes were left dirty at the end of the last game, read from the save at the first look.
  engine::List<FloorType>& LeftAtQuit();

  engine::List<WorkPlace*> cookNodes;
  engine::List<WorkPlace*> choppingNodes;
  engine::Ref<CookHelper> cookHelper;
  engine::OrderedMap<FloorType, engine::Ref<ServingTable>> _servingTableMap;
  engine::Ref<WineCabinet> wineCabinet;
  engine::Ref<WashSink> washSink;
  engine::Ref<WashSink> upstairsSink_;
  engine::List<FoodSubType> foodSubTypes;
  engine::List<FoodSubType> drinksSubTypes;
  CookHelper::OrderList orderList;
  engine::OrderedMap<FloorType, int> _dirtyDishCountMap;
  std::optional<engine::List<FloorType>> leftAtQuit_;
  bool isWashing_ = false;
  engine::List<engine::Ref<Staff>> prepareFoodStaffs;
  engine::List<engine::Ref<Staff>> cookFoodStaffs;
  engine::Lease<engine::Node> effect;
  engine::RoutineHandle washRoutine_;
};
