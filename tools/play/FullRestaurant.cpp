#include "play/FullRestaurant.h"

#include "data/config/ConfigTables.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/GuideRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/TaskRows.h"
#include "data/config/rows/WorkRows.h"
#include "game/guide/GuideManager.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/facilities/FloorManager.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/levels/LevelManager.h"

namespace play {
namespace {

// There is one post more than there are waiters: the second of those for the private rooms alone.
constexpr int kSparePost = 13;
constexpr int kHiredStaffType = 1;
constexpr int kFeatureOpened = 3;  // a trigger's type

}  // namespace

void FurnishEverything() {
  GameDataHelp& tables = GameDataHelp::Instance();
  // A restaurant this full has long heard what Rosa says as each feature opens, but for the upper floor, which is built
  // here: of that she speaks, once the floor is there.
  for (const auto& trigger : game::cfg().FuncTriggerConfig().DataList()) {
    const bool isUpstairs =
        trigger->type == kFeatureOpened && trigger->value == static_cast<int>(FunctionOpenId::SecondFloor);
    if (!isUpstairs) Core::GuideManager::Instance().SaveAsFinished(trigger->funcCfgId);
  }
  LevelManager::Instance().SetPlayerLevel(tables.GetAllPlayerLevelConfig().Count());
  FunctionMgr::Instance().OpenAllFunction();
  for (int region = 1; region <= static_cast<int>(RestaurantRegion::SecondFloor); ++region) {
    if (!FacilityManager::Instance().IsUnlockRegion(region)) FacilityManager::Instance().UnlockRegion(region);
  }
  FloorManager::Instance().CreateFloorObject(static_cast<int>(RestaurantRegion::SecondFloor));
  for (const auto facility : tables.GetAllFacilityConfig()) Furnish(facility->id);
  for (const auto dish : tables.GetAllFoodConfig()) FoodManager::Instance().UnlockFood(dish->id);
  for (const auto row : tables.GetAllStaffConfig()) {
    if (row->type == kHiredStaffType) StaffManager::Instance().AddOneStaffData(row->id);
  }
  FillPosts();
}

void Furnish(int facilityId) {
  FacilityManager& facilities = FacilityManager::Instance();
  if (!facilities.IsUnlockFacility(facilityId)) facilities.UnlockItemFacility(facilityId);
  facilities.Use(facilityId, /*isAuto=*/true, /*save=*/false);
}

// The best people come last in their lists, and they have the skills.
void FillPosts() {
  StaffManager& roster = StaffManager::Instance();
  for (const auto post : GameDataHelp::Instance().GetAllWorkConfig()) {
    if (post->id == kSparePost || roster.GetStaffByWork(post->id)) continue;
    const auto free = roster.GetStaffList(static_cast<StaffJobType>(post->job)).Where([](const auto& staff) {
      return !staff->IsWork();
    });
    if (!free.empty()) roster.SetStaffToWork(free.back(), post->id, /*isAuto=*/true);
  }
}

}  // namespace play
