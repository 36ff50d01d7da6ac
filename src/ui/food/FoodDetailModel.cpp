#include "ui/food/FoodDetailModel.h"

#include "game/managers/food/FoodData.h"

void FoodDetailModel::SetData(engine::Shared<::FoodData> dish, FoodDetailSource source, const Dishes* list) {
  FoodDataList.clear();
  FoodData = std::move(dish);
  Type = source;
  if (list) FoodDataList = *list;
}
