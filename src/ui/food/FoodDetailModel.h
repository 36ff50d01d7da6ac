#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/IViewModel.h"

class FoodData;
namespace Korvel {
struct FoodConfig;
}

// The share of a dish's stars that a level lights.
float StarShare(int level, const Korvel::FoodConfig& row);

// Where the dish details were opened from. From the menu they can page through the menu's dishes.
enum class FoodDetailSource { None, Menu };

// The dish that the detail panel shows, and the dishes it pages through. Openers fill it first.
class FoodDetailModel : public Core::UI::IViewModel {
 public:
  using Dishes = engine::List<engine::Shared<::FoodData>>;

  // Copies the list, in its order, when one is given.
  void SetData(engine::Shared<::FoodData> dish, FoodDetailSource source, const Dishes* list = nullptr);

  engine::Shared<::FoodData> FoodData;
  FoodDetailSource Type = FoodDetailSource::None;
  Dishes FoodDataList;  // may hold empty entries, for dishes that are not owned
};
