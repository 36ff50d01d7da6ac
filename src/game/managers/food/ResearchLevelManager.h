#pragma once

#include "data/localization/LocalizationManager.h"
#include "framework/core/singletons/Singleton.h"
#include "game/managers/food/FoodData.h"

// The names of the techniques and of the kinds of drink.
class ResearchLevelManager : public Korvel::Singleton<ResearchLevelManager> {
 public:
  // In the present language; empty for a type without a name.
  static std::string GetFoodTypeStr(FoodType mainType, FoodSubType subType) {
    constexpr int kBeforeDrinkTexts = 7;
    const int number = static_cast<int>(subType);
    if (subType == FoodSubType::None) return {};
    if (mainType == FoodType::MainDish && subType < FoodSubType::All) {
      return Korvel::LocalizationManager::GetString(number);
    }
    if (mainType == FoodType::Drink && subType <= FoodSubType::Liquor) {
      return Korvel::LocalizationManager::GetString(kBeforeDrinkTexts + number);
    }
    return {};
  }
};
