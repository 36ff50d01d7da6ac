#pragma once

#include <string>

#include "data/localization/LocalizationId.h"
#include "data/localization/LocalizationManager.h"

// What the talent screens share.
namespace TalentTexts {

inline std::string Text(int id) { return Korvel::LocalizationManager::GetString(id); }

// "Level:3".
inline std::string LevelLine(int level) {
  return Text(static_cast<int>(LocalizationId::Level)) + ":" + std::to_string(level);
}

}  // namespace TalentTexts
