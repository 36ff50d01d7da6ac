#pragma once

#include <string>

#include "data/localization/LocalizationManager.h"

// What the commission screens share.
namespace CommissionTexts {

inline constexpr int kMaxStars = 6;

inline std::string Text(int id) { return Korvel::LocalizationManager::GetString(id); }

}  // namespace CommissionTexts
