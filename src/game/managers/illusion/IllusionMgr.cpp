/*
 * Counts a skin set's owned and worn facilities from the set's row, and turns the owned count into
 * bonuses. CompAttribute checks each set's steps against GetIllusionLockCount and refills one
 * shared list on every call, so a reference that a caller keeps shows the later contents.
 */
#include "game/managers/illusion/IllusionMgr.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FacilityRows.h"
#include "data/save/GameData.h"
#include "game/managers/facilities/FacilityManager.h"

namespace {

constexpr int kStepFields = 3;  // owned count, attribute id, bonus text

}  // namespace

int IllusionMgr::GetIllusionLockCount(int setId) const {
  const auto set = GameDataHelp::Instance().GetIllusionConfigById(setId);
  if (!set) return 0;
  int count = 0;
  for (const int id : set->facilityId) count += FacilityManager::Instance().IsUnlockFacility(id) ? 1 : 0;
  return count;
}

int IllusionMgr::GetIllusionWearNum(int setId) const {
  const auto set = GameDataHelp::Instance().GetIllusionConfigById(setId);
  if (!set) return 0;
  int count = 0;
  for (const int id : set->facilityId) {
    const auto facility = GameDataHelp::Instance().GetFacilityConfigById(id);
    if (facility && GameData::Instance().GetWearIllusionId(facility->suitTag) == id) ++count;
  }
  return count;
}

const ::CompAttribute& IllusionMgr::CompAttribute() {
  _compAttribute.Clear();
  for (const auto& set : GameDataHelp::Instance().GetAllIllusionConfig()) {
    const int owned = GetIllusionLockCount(set->id);
    // Reached steps add up: with 3 owned, steps at 2, 3 and 5 give the first two bonuses. An
    // incomplete last step is skipped.
    for (int i = 0; i + kStepFields <= set->attr.Count(); i += kStepFields) {
      if (set->attr[i] <= owned) _compAttribute.Add(IndivAttribute(set->attr[i + 1]));
    }
  }
  return _compAttribute;
}
