/*
 * Works out the lit share of a dish's stars and loads the dish detail model.
 */
#include "ui/food/FoodDetailModel.h"

#include "data/config/rows/FoodRows.h"
#include "game/managers/food/FoodData.h"

float StarShare(int level, const Korvel::FoodConfig& row) {
  // Levels count from zero: level 1 of 4 scores gives 0.5.
  return static_cast<float>(level + 1) / static_cast<float>(row.score.Count());
}

void FoodDetailModel::SetData(engine::Shared<::FoodData> dish, FoodDetailSource source, const Dishes* list) {
  FoodDataList.clear();
  FoodData = std::move(dish);
  Type = source;
  if (list) FoodDataList = *list;
}
