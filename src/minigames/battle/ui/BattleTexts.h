#pragma once

#include <string>

#include "data/localization/LocalizationManager.h"

// The texts of the battle's panels.
namespace BattleTexts {

inline constexpr int kBoostText = 1159;      // "Bonus +{0}%"
inline constexpr int kStyleNameBase = 1177;  // Cookery, Speed, Experience, by style
inline constexpr int kRoundTitle = 2180020;  // "Round {0}"
inline constexpr int kRoundWon = 1192;       // added to the round's title
inline constexpr int kRoundLost = 1193;
inline constexpr int kNeedStaffEachRound = 1194;  // the start needs somebody in every style
inline constexpr int kBossTitle = 1184;
inline constexpr int kBossDesc = 1185;
inline constexpr int kStreetWon = 1135;  // the title of a street battle's result card
inline constexpr int kStreetLost = 1136;
inline constexpr int kHeadToHeadTotal = 2180022;  // "Your team {0}, the rivals {1}"

inline std::string Text(int id) { return Korvel::LocalizationManager::GetString(id); }

}  // namespace BattleTexts
