/*
 * Walks a node through a list of destinations and keeps its facing up to date. SetPath stores the
 * list and starts leg 0, which a subclass carries out in StartLeg. When the subclass reports an
 * arrival through OnMoveNodeEnd, the next leg starts or the walk ends.
 */
#include "game/roles/movers/Mover.h"

#include "engine/render/IsoObject.h"

void Mover::BindParts(engine::Ref<engine::Node> mirrored, engine::Ref<engine::IsoObject> box) {
  if (!dirTs) dirTs = mirrored;
  if (!isoObject) isoObject = box;
}

void Mover::SetPath(engine::List<DestinationNode> nodes, engine::Callback onEnd) {
  Stop();
  path = std::move(nodes);
  onMoveEnd = std::move(onEnd);
  MoveIndex(0);
}

bool Mover::MoveIndex(int index) {
  if (!path.HasIndex(index)) return false;
  isMoving = true;
  pathIndex = index;
  destinationNode = path[index];
  StartLeg(destinationNode->Position());
  return true;
}

void Mover::SetPosition(engine::Vec3 position) {
  MovedNode().SetPosition(position);
  // The isometric box follows the node by itself, and only has to be put on the floor.
  if (isoObject) isoObject->height = 0;
}

void Mover::SetDir(DestinationDir facing) {
  _dir = facing;
  UpdateDirTs();
}

void Mover::UpdateDirTs() {
  if (dirTs) Facing::Mirror(*dirTs, _dir);
}

void Mover::UpdateMoveEndDir() {
  if (destinationNode && destinationNode->Dir() != DestinationDir::None) SetDir(destinationNode->Dir());
}

void Mover::UpdateMovingDir() {
  if (const auto next = GetNextPathPoint()) SetDir(Facing::OfStep(*next - MovedNode().Position()));
}

// The end facing is set first, while destinationNode is still the node just reached. With two
// nodes, pathIndex goes from 1 to 2, MoveIndex fails, and Stop calls onMoveEnd.
void Mover::OnMoveNodeEnd() {
  UpdateMoveEndDir();
  if (!MoveIndex(++pathIndex)) Stop(/*callMoveEnd=*/true);
}
