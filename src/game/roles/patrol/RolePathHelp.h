#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "framework/core/singletons/SingletonBase.h"
#include "game/roles/DestinationNode.h"

using RolePath = engine::List<DestinationNode>;

// The paths of the passers-by, read once from their table and shared for the run.
class RolePathHelp : public SingletonBase<RolePathHelp> {
 public:
  void Init();
  // Null for an unknown id.
  engine::Ptr<const RolePath> GetPath(int pathId);

 private:
  engine::OrderedMap<int, RolePath> map;
  bool isInit = false;
};
