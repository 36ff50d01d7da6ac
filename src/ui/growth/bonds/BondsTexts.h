#pragma once

#include <string>

#include "data/localization/LocalizationManager.h"

// The texts of the bonds screens.
namespace BondsTexts {

inline constexpr int kNotActive = 2097005;
inline constexpr int kLevel = 2097006;        // Lv {0}
inline constexpr int kAllStars = 2097007;     // every member at {0} stars
inline constexpr int kCollected = 2097013;    // {0} collected
inline constexpr int kMemberStars = 2097016;  // {0}/{1} stars of a member
inline constexpr int kLevelBonus = 2097017;   // what an activated level brings
inline constexpr int kBondsGuide = 60;        // Rosa's guide the first time the panel opens
// What her word on the coins points at: the first facility's picture that carries one.
inline constexpr const char* kCoinGuideTarget = "BondsPanel_btn_Reward";

inline std::string Text(int id) { return Korvel::LocalizationManager::GetString(id); }

}  // namespace BondsTexts
