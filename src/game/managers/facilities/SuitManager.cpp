/*
 * Buys and uses the facilities of a suit one by one, saving after each, and does nothing for an
 * unknown suit.
 */
#include "game/managers/facilities/SuitManager.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/RegionRows.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/managers/facilities/FacilityManager.h"

void SuitManager::ApplySuit(int suitId, std::optional<engine::Vec3> flyFrom) {
  const auto suit = GameDataHelp::Instance().GetSuitConfigById(suitId);
  if (!suit) return;
  isLoading = true;
  for (int i = 0; i < suit->type.Count(); ++i) {
    FacilityManager::Instance().Buy(suit->facilityId[i], /*save=*/true, flyFrom);
    FacilityManager::Instance().Use(suit->facilityId[i], /*isAuto=*/false, /*save=*/true);
  }
  // Sent while IsLoading is still true, so listeners can tell that it comes from a suit.
  game::event().Send(MsgType::FacilityUseChange, true);
  isLoading = false;
}
