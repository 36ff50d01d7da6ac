/*
 * Registers this folder's components with the engine, each under a string equal to its class name.
 */
#include "game/world/effects/CircleLayoutGroup.h"
#include "game/world/effects/DepthSorting.h"
#include "game/world/effects/EffectHelp.h"
#include "game/world/effects/ModifyMatOffset.h"
#include "game/world/effects/NameFollowObject.h"
#include "game/world/effects/SkeletonAnimationTool.h"
#include "game/world/effects/TipsItemMoveUI.h"

void RegisterGameWorldEffects() {
  // The string is written separately from the class, so renaming a class does not change it.
  // EffectInfo, a plain struct, and the SkeletonAnimationTool namespace are not components and
  // have no entry.
  engine::Register<AutoPlaySkeletonAnimOnEnable>("AutoPlaySkeletonAnimOnEnable");
  engine::Register<CircleLayoutGroup>("CircleLayoutGroup");
  engine::Register<EffectHelp>("EffectHelp");
  engine::Register<IsoWorldHelp>("IsoWorldHelp");
  engine::Register<ModifyMatOffset>("ModifyMatOffset");
  engine::Register<NameFollowObject>("NameFollowObject");
  engine::Register<SortingElement>("SortingElement");
  engine::Register<SortingManager>("SortingManager");
  engine::Register<TipsItemMoveUI>("TipsItemMoveUI");
}
