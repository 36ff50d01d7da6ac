#pragma once

#include "engine/scene/Node.h"
#include "game/restaurant/facilities/Destination.h"

// Where a walk ends, and the way to face there.
class DestinationNode {
 public:
  DestinationNode(engine::Vec3 at, DestinationDir facing = DestinationDir::None, engine::Ref<Destination> source = {})
      : position(at), dir(facing), destination(source) {}
  explicit DestinationNode(Destination& source)
      : DestinationNode(source.GetNode().Position(), source.RoleDir(), source) {}

  engine::Vec3 Position() const { return position; }
  DestinationDir Dir() const { return dir; }
  // What it was made from; may be null.
  engine::Ref<Destination> GetDestination() const { return destination; }

 private:
  engine::Vec3 position;
  DestinationDir dir;
  engine::Ref<Destination> destination;
};

// The rules of facing that roles and movers share.
namespace Facing {

// The diagonal in which a step leads.
DestinationDir OfStep(engine::Vec3 step);
bool IsTowardsViewer(DestinationDir dir);
bool IsAwayFromViewer(DestinationDir dir);
// Figures are drawn facing right: this mirrors the node for a leftward facing and restores it for a rightward one.
void Mirror(engine::Node& node, DestinationDir dir);

}  // namespace Facing
