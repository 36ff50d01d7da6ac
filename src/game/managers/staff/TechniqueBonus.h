/*
 * Maps six cooking techniques one to one to the attributes that reward them, in a single switch.
 * An empty optional means that no bonus applies, so the result must be tested before its value is
 * read.
 */
#pragma once

#include <optional>

#include "game/managers/food/FoodData.h"
#include "game/restaurant/attributes/IndivAttribute.h"

// The attribute that rewards a cooking technique.
inline std::optional<IndivAttributeType> BonusOf(FoodSubType technique) {
  using enum IndivAttributeType;
  switch (technique) {
    case FoodSubType::StirFrying: return StirFryingBonus;
    case FoodSubType::BraisingAndSimmering: return BraisingAndSimmeringBonus;
    case FoodSubType::StewingAndBoiling: return StewingAndBoilingBonus;
    case FoodSubType::PanFryingAndDeepFrying: return PanFryingAndDeepFryingBonus;
    case FoodSubType::SteamingAndRoasting: return SteamingAndRoastingBonus;
    case FoodSubType::ColdTossing: return ColdTossingBonus;
    default: return std::nullopt;
  }
}
