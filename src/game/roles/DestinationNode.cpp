/*
 * Picks a diagonal from the signs of a step and flips a node's x scale to suit a facing.
 */
#include "game/roles/DestinationNode.h"

namespace Facing {

using enum DestinationDir;

DestinationDir OfStep(engine::Vec3 step) {
  const engine::Vec3 way = engine::Normalized(step);
  // Zero counts as not positive, so a step straight up gives LeftB45.
  if (way.y > 0) return way.x > 0 ? RightB45 : LeftB45;
  return way.x > 0 ? RightF45 : LeftF45;
}

bool IsTowardsViewer(DestinationDir dir) { return dir == LeftF45 || dir == RightF45; }

bool IsAwayFromViewer(DestinationDir dir) { return dir == Back || dir == LeftB45 || dir == RightB45; }

void Mirror(engine::Node& node, DestinationDir dir) {
  if (dir == None || dir == Front || dir == Back) return;
  const bool leftward = dir == Left || dir == LeftB45 || dir == LeftF45;
  const engine::Vec3 scale = node.LocalScale();
  // Flips only on a mismatch, so repeated calls change nothing.
  if (leftward != (scale.x < 0)) node.SetLocalScale({-scale.x, scale.y, scale.z});
}

}  // namespace Facing
