/*
 * Indexes the facility slots present in the scene and dresses them with what the player uses.
 * Slots enter through `RegisterInstance` and are held by references that turn null once the object
 * is destroyed, so `ApplyFacilityInstances` purges them before it walks the slots. While enabled,
 * the manager reapplies facilities and skins when the matching events arrive.
 */
#include "game/managers/facilities/FacilityInstanceManager.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FacilityRows.h"
#include "engine/anim/ClipPlayer.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/timers/TimerManager.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/restaurant/facilities/WaitPew.h"
#include "game/restaurant/tables/Table.h"

namespace {

// How long clip players stay disabled after the initial setup.
constexpr float kStillSeconds = 2;

}  // namespace

// Region 2 and category 5 give "2-5"; the dash keeps 1 and 12 apart from 11 and 2.
std::string FacilityInstanceManager::GroupKey(RestaurantRegion region, FacilityArea category) {
  return fmt::format("{}-{}", static_cast<int>(region), static_cast<int>(category));
}

// An id already present returns before the groups are touched, so no slot is listed twice. Tables
// and pews also go into lists of their own type.
void FacilityInstanceManager::RegisterInstance(FacilityInstance& instance) {
  const engine::Ref<FacilityInstance> slot = instance;
  if (!facilitys.TryAdd(instance.InstanceId(), slot)) return;
  facilityGroup[GroupKey(instance.Region(), instance.Category())].push_back(slot);
  if (const auto table = slot.As<Table>()) {
    tableGroup[instance.Region()].push_back(table);
    tables.push_back(table);
  } else if (const auto pew = slot.As<WaitPew>()) {
    waitPews.push_back(pew);
  }
}

// Every index has to be purged, as each holds its own references. It also frees the ids, so that a
// rebuilt slot can register again.
void FacilityInstanceManager::ForgetDestroyed() {
  const auto isGone = [](const auto& slot) { return !slot; };
  for (const int id : facilitys.Keys()) {
    if (!facilitys.At(id)) facilitys.Remove(id);
  }
  for (auto& [key, group] : facilityGroup) group.RemoveIf(isGone);
  for (auto& [region, group] : tableGroup) group.RemoveIf(isGone);
  tables.RemoveIf(isGone);
  waitPews.RemoveIf(isGone);
}

// The first registered slot of the group, or null when there is none.
engine::Ref<FacilityInstance> FacilityInstanceManager::GetFacilityInstance(RestaurantRegion region,
                                                                           FacilityArea category) const {
  const auto group = facilityGroup.Get(GroupKey(region, category));
  return group.empty() ? nullptr : group.front();
}

engine::Ref<FacilityInstance> FacilityInstanceManager::GetFacilityInstance(RestaurantRegion region,
                                                                           FacilityArea category,
                                                                           std::string_view tag) const {
  return facilityGroup.Get(GroupKey(region, category)).Find([&](const auto& slot) {
    return slot->FacilityTag() == tag;
  });
}

// The initial pass also disables the clip players under each slot and notes them for
// `ResetAnimationsEnabled`; later passes leave animations alone.
void FacilityInstanceManager::ApplyFacilityInstances(bool isInit) {
  ForgetDestroyed();
  const FacilityManager& facilities = FacilityManager::Instance();
  for (const auto& slot : GetAllFacility()) {
    slot->SetNewFacilityData(facilities.GetUsingFacility(slot->Region(), slot->Category(), slot->FacilityTag()),
                             !isInit);
    if (!isInit) continue;
    for (const auto& animation : slot->GetNode().GetComponentsInChildren<engine::ClipPlayer>()) {
      animation->SetEnabled(false);
      _animations.push_back(animation);
    }
  }
  if (isInit) game::timer().Delay(this, kStillSeconds, {this, &FacilityInstanceManager::ResetAnimationsEnabled});
}

void FacilityInstanceManager::ResetAnimationsEnabled() {
  // The list is emptied as it is taken, and players destroyed during the delay are skipped.
  for (const auto& animation : std::exchange(_animations, {})) {
    if (animation) animation->SetEnabled(true);
  }
}

// Reskins the slots whose current facility belongs to the suit. An id of zero or less passes a
// null look to `SetSkin`.
void FacilityInstanceManager::OnSkinChange(std::string suitTag, int facilityId) {
  GameDataHelp& rows = GameDataHelp::Instance();
  const FacilityInstance::Look look =
      facilityId > 0 ? rows.GetFacilityInfoConfigById(rows.GetFacilityConfigById(facilityId)->resId[0]) : nullptr;
  for (const auto& slot : GetAllFacility()) {
    // Nothing is purged on this path, so a slot may be gone, and a slot may also have no facility.
    if (slot && slot->GetFacilityData() && slot->GetFacilityData()->Config()->suitTag == suitTag) slot->SetSkin(look);
  }
}

void FacilityInstanceManager::OnEnable() {
  game::event().Add(this, MsgType::FacilityUseChange, {this, &FacilityInstanceManager::ApplyFacilityInstances});
  game::event().Add(this, MsgType::StoreMagicallyChange, {this, &FacilityInstanceManager::OnSkinChange});
}

void FacilityInstanceManager::OnDisable() { game::event().RemoveAll(this); }
