/*
 * Moves a node along a straight leg. StartLeg joins the update list and records the start, the
 * direction and the squared length; OnUpdate steps on until the leg is covered, then sets the node
 * exactly on the destination and reports the end. Stop leaves the list, and Reset also clears the
 * references.
 */
#include "game/roles/movers/LineMover.h"

#include "framework/core/update/UpdateSystem.h"

void LineMover::InitComponent(engine::Ref<engine::Node> moved, engine::Ref<engine::Node> mirrored,
                              engine::Ref<engine::IsoObject> box) {
  ts = moved;
  BindParts(mirrored, box);
  UpdateDirTs();
}

void LineMover::Reset() {
  Stop();
  onMoveEnd = nullptr;
  isoObject = nullptr;
  dirTs = ts = nullptr;
  iTimeScale = nullptr;
  SetDir(DestinationDir::None);
}

void LineMover::Stop(bool callMoveEnd) {
  if (!std::exchange(isMoving, false)) return;
  game::update().Remove(this);
  // Cleared before the call, so that a callback which sets up a new move does not lose its new
  // handler.
  const engine::Callback onEnd = std::exchange(onMoveEnd, nullptr);
  if (callMoveEnd) onEnd();
}

std::optional<engine::Vec3> LineMover::GetNextPathPoint() {
  return destinationNode ? std::optional(destinationNode->Position()) : std::nullopt;
}

void LineMover::StartLeg(engine::Vec3 target) {
  game::update().Add(this);
  startPos = ts->Position();
  const engine::Vec3 leg = target - startPos;
  startDistance = glm::dot(leg, leg);
  startDir = engine::Normalized(leg);
  UpdateMovingDir();
}

void LineMover::OnUpdate() {
  if (!isMoving) return;
  const engine::Vec3 next = ts->Position() + startDir * speed * deltaTime();
  // A leg too short to have a direction would never be covered.
  if (startDir != engine::Vec3(0) && glm::dot(next - startPos, next - startPos) < startDistance) {
    return ts->SetPosition(next);
  }
  ts->SetPosition(destinationNode->Position());
  OnMoveNodeEnd();
}
