#pragma once

#include "data/config/rows/BattleRows.h"
#include "engine/core/List.h"

// Where the battle meets the street and its panels: the selection it starts from, the street's screen it hides and
// gives back, and the result it hands over.
namespace ECS::Battle::BattleStreet {

// The seated staff (record ids, 0 for an empty seat) and the bought boost of the selection.
struct Selection {
  engine::List<int> teamIds;
  float stimulateBoost = 0;
  int battleType = 0;  // EnumMonopolyBattleType
  engine::Ptr<const Korvel::StreetBattleConfig> cfg;
};
Selection CurrentSelection();

// The street's main panel and HUD group step aside while the battle shows, and come back when it ends.
void HideStreetScreen();
void RestoreStreetScreen();

// Tells the street how the battle ended and pays a won battle's reward.
void SettleWin(const Selection& selection);
void SettleFail(const Selection& selection);

}  // namespace ECS::Battle::BattleStreet
