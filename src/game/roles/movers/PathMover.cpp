/*
 * Moves its own node with a path agent that is switched on leg by leg. StartLeg gives the agent a
 * target, and OnUpdate, which runs while the component is enabled, watches for the arrival and
 * passes it to OnMoveNodeEnd. Stop ends the walk and switches the agent off.
 */
#include "game/roles/movers/PathMover.h"

#include "engine/nav/PathAgent.h"
#include "engine/render/IsoObject.h"
#include "framework/core/update/UpdateSystem.h"

namespace {

// Compared with a squared distance, so a leg ends within about 0.32 units of its node.
constexpr float kArrivalDistanceSquared = 0.1f;

}  // namespace

void PathMover::Describe(engine::Type<PathMover>& type) {
  type.Base<Component>()
      .Field("aiPath", &PathMover::aiPath)
      .Field("isoObject", &PathMover::isoObject)
      .Field("dirTs", &PathMover::dirTs);
}

void PathMover::InitComponent(engine::Ref<engine::PathAgent> agent, engine::Ref<engine::Node> mirrored,
                              engine::Ref<engine::IsoObject> box) {
  if (!aiPath) aiPath = agent;
  BindParts(mirrored, box);
}

void PathMover::Awake() {
  if (!aiPath) aiPath = GetComponent<engine::PathAgent>();
}

void PathMover::OnEnable() { game::update().Add(this); }

void PathMover::OnDisable() {
  Stop();
  game::update().Remove(this);
}

void PathMover::Stop(bool callMoveEnd) {
  // Clearing isMoving before the callback lets a Stop from inside it return at once.
  if (!std::exchange(isMoving, false)) return;
  if (aiPath) aiPath->SetEnabled(false);
  if (callMoveEnd) onMoveEnd();
  onMoveEnd = nullptr;
}

void PathMover::SetSpeed(float unitsPerSecond) { aiPath->maxSpeed = unitsPerSecond; }

std::optional<engine::Vec3> PathMover::GetNextPathPoint() {
  aiPath->GetRemainingPath(pathBuffer);
  // Takes the second point of the remaining path. With fewer than two there is none, and
  // UpdateMovingDir leaves the facing alone.
  return pathBuffer.size() < 2 ? std::nullopt : std::optional(pathBuffer[1]);
}

void PathMover::StartLeg(engine::Vec3 target) {
  aiPath->SetEnabled(false);
  aiPath->SetDestination(target);
  aiPath->SearchPath();
  aiPath->SetEnabled(true);
}

void PathMover::OnUpdate() {
  if (!isMoving || !aiPath->IsEnabled()) return;
  // The Vec2 drops z, so height does not count towards the distance.
  const engine::Vec2 gap = destinationNode->Position() - GetNode().Position();
  if (aiPath->ReachedEndOfPath() && glm::dot(gap, gap) <= kArrivalDistanceSquared) return OnMoveNodeEnd();
  UpdateMovingDir();
}

void TestRoleMove::Describe(engine::Type<TestRoleMove>& type) {
  type.Base<Component>()
      .Required("mover", &TestRoleMove::mover)
      .Required("target", &TestRoleMove::target)
      .Action("Move", &TestRoleMove::Move)
      .Action("SetPos", &TestRoleMove::SetPos);
}
