#pragma once

#include <array>

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Node.h"
#include "game/restaurant/RestaurantEnums.h"

class FoodData;
class Staff;

// One dish of an order on its way through the kitchen: first it is prepared, then cooked.
class CookData {
 public:
  enum class CookState { Preparing, Making, Made };
  enum class ProgressType { Prep, Cook };
  using List = engine::List<engine::Shared<CookData>>;

  CookData(engine::Shared<FoodData> dish, FloorType floor, WorkServiceRegion serviceRegion);

  // Both are true for an empty list.
  static bool CheckAllPrepared(const List& dishes);
  static bool CheckAllCooked(const List& dishes);

  // Advances the phase that the dish is in. The last step may overshoot.
  void Cooking(float dt);
  float GetProgressTime(ProgressType type) const { return progressTimes.at(static_cast<size_t>(type)); }
  void AddProgressTime(ProgressType type, float dt) { progressTimes.at(static_cast<size_t>(type)) += dt; }
  // The share of the phase that is done.
  float GetProgressValue(ProgressType type) const;
  float GetMaxTime(ProgressType type) const;
  bool IsPrepared() const { return GetProgressTime(ProgressType::Prep) >= prepareTime; }
  bool IsCooked() const { return GetProgressTime(ProgressType::Cook) >= cookTime; }

  // A place takes the dish. `efficiency` is that of `staff`, who may be null; `isComplete` prepares it in an instant.
  void SetPrepareTime(float efficiency, bool isComplete, engine::Ref<Staff> staff);
  void SetCookTime(float efficiency, engine::Ref<Staff> staff);

  CookState State() const { return state; }
  void SetState(CookState newState) { state = newState; }
  const engine::Shared<FoodData>& GetFoodData() const { return foodData; }
  WorkServiceRegion ServiceRegion() const { return _serviceRegion; }

  // Whoever held the post of the last place that took the dish.
  engine::Ref<Staff> WorkStaff;

 private:
  engine::Shared<FoodData> foodData;
  CookState state = CookState::Preparing;
  float prepareTime;
  float cookTime;
  std::array<float, 2> progressTimes{};
  FloorType _floorType;
  WorkServiceRegion _serviceRegion;
};
