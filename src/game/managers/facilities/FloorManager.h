#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Node.h"
#include "framework/core/singletons/Singleton.h"

// Builds the floors that are not part of the scene when they are first needed, and takes the view there.
class FloorManager : public Korvel::Singleton<FloorManager> {
 public:
  // Shows the region behind the loading panel.
  void Enter(int region);
  // CreateFloor, unless the region has its floor already.
  void CreateFloorObject(int region);
  // Null for a region without a floor template.
  engine::Ref<engine::Node> CreateFloor(int region);
  void DestroyFloor(int region);
  // Whether the node is part of the floor built for the region, such as a sink in the upstairs kitchen.
  bool IsOnFloor(const engine::Node& node, int region) const;

 private:
  engine::OrderedMap<int, engine::Ref<engine::Node>> floors;
};
