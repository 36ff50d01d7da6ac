#pragma once

#include "data/localization/LocalizationManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"

// Loads the game's texts for this test.
inline Korvel::LocalizationManager& LoadTexts() {
  engine::Templates::Instantiate("Localization");
  Korvel::LocalizationManager::Instance().Init();
  return Korvel::LocalizationManager::Instance();
}
