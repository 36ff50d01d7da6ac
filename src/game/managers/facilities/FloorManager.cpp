/*
 * Instantiates a floor from its region's template, hangs it under the isometric world and
 * remembers it by region. Enter and CreateFloorObject reuse a remembered floor, and DestroyFloor
 * forgets it so that it can be built again.
 */
#include "game/managers/facilities/FloorManager.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/RegionRows.h"
#include "engine/render/IsoObject.h"
#include "framework/assets/Assets.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/world/GameWorld.h"
#include "game/world/camera/CameraController.h"
#include "ui/home/SceneLoadingPanel.h"

void FloorManager::Enter(int region) {
  SceneLoadingPanel::Open(region);
  CreateFloorObject(region);
}

void FloorManager::CreateFloorObject(int region) {
  if (!floors.Get(region)) CreateFloor(region);
}

engine::Ref<engine::Node> FloorManager::CreateFloor(int region) {
  const auto row = Korvel::ConfigMgr::Get<Korvel::FloorConfig>(region);
  if (!row || row->res.empty()) return nullptr;
  const auto floor = Assets::Instantiate(row->res);
  floor->SetParent(GameWorld::Instance().GetIsoWorld()->GetNode());
  floor->SetLocalPosition(engine::Vec3(0));
  floor->SetActive(true);
  floors[region] = floor;
  // Runs last, with the floor in place, so that the slots it brings get the facilities in use.
  FacilityInstanceManager::Instance().ApplyFacilityInstances(false);
  return floor;
}

void FloorManager::DestroyFloor(int region) {
  if (const auto floor = floors.Get(region)) Assets::Destroy(floor);
  floors.Remove(region);
}

bool FloorManager::IsOnFloor(const engine::Node& node, int region) const {
  const engine::Ref<engine::Node> floor = floors.Get(region);
  if (!floor) return false;
  // Climbs from the node itself to the root, so the floor's own node counts as on the floor.
  for (const engine::Node* part = &node; part; part = part->Parent().Get()) {
    if (part == floor.Get()) return true;
  }
  return false;
}
