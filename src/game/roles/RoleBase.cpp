/*
 * Runs a role's frame in two passes. The update steps the state machine and handles arrival; the
 * late update settles the facing, mirrors the figure and then plays the stored animation request.
 * Walking is left to the path agent, from whose remaining path the facing is read back. OnEnable
 * and OnDisable join and leave both update lists, so a disabled role neither turns nor animates by
 * itself.
 */
#include "game/roles/RoleBase.h"

#include "engine/anim/Figure.h"
#include "engine/core/Log.h"
#include "engine/nav/PathAgent.h"
#include "engine/render/IsoObject.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "game/world/StateMachine.h"
#include "game/world/effects/SkeletonAnimationTool.h"

void RoleBase::Describe(engine::Type<RoleBase>& type) {
  type.Base<Component>()
      .Required("aiPath", &RoleBase::aiPath)
      .Required("isoObj", &RoleBase::isoObj)
      .Field("skeletonAnim", &RoleBase::skeletonAnim)
      .Field("chatHudHolder", &RoleBase::chatHudHolder)
      .Field("personResId", &RoleBase::personResId);
}

void RoleBase::Start() {
  InitStateMachine();
  // Overwrites a facing or a SetAutoAnim(false) that was given before Start ran.
  roleDir = DestinationDir::Left;
  fixAngles_Z = 0;
  autoAnim = true;
  UpdateRedAxis();
}

void RoleBase::OnEnable() {
  game::update().Add(this);
  game::lateUpdate().Add(this);
}

void RoleBase::OnDisable() {
  game::update().Remove(this);
  game::lateUpdate().Remove(this);
}

void RoleBase::OnUpdate() {
  if (stateMachine) stateMachine->OnUpdate();
  if (!ReachedEndOfPath()) return;
  FaceAsAtDestination();
  // Sent on every update while the role stands at the end of its path, not once per walk, so a
  // listener has to bear repeats.
  game::event().Send(Core::Event::EventId::StoryRoleMoveEnd, this);
}

void RoleBase::OnLateUpdate() {
  FixRoleDir();
  UpdateRedAxis();
  if (autoAnim) PlayAnimation(animName, _loop, animSpeed);
}

void RoleBase::SetPosition(engine::Vec3 position) {
  // The isometric box follows the node by itself.
  GetNode().SetPosition(position);
  game::event().Send(MsgType::IsoFixTransform, isoObj);
}

void RoleBase::SetDestinationNode(const DestinationNode& des) {
  // The agent is off while its target is swapped. Enabling it last also means that a role halted
  // by SetAiPathEnable(false) walks again.
  aiPath->SetEnabled(false);
  destinationNode = des;
  aiPath->SetDestination(des.Position());
  aiPath->SearchPath();
  aiPath->SetEnabled(true);
}

bool RoleBase::ReachedEndOfPath() const { return aiPath->ReachedEndOfPath(); }

void RoleBase::SetAiPathEnable(bool enabled) { aiPath->SetEnabled(enabled); }

std::optional<engine::Vec3> RoleBase::GetNextPathPoint() {
  aiPath->GetRemainingPath(pathBuffer);
  // A path of one point or none has no next point, and FixRoleDir then leaves the facing as it is.
  return pathBuffer.size() < 2 ? std::nullopt : std::optional(pathBuffer[1]);
}

void RoleBase::FaceAsAtDestination() {
  if (destinationNode && destinationNode->Dir() != DestinationDir::None) roleDir = destinationNode->Dir();
}

void RoleBase::FixRoleDir() {
  if (!aiPath->IsEnabled() || ReachedEndOfPath()) return;
  if (const auto next = GetNextPathPoint()) roleDir = Facing::OfStep(*next - GetNode().Position());
}

void RoleBase::UpdateRedAxis() {
  if (!skeletonAnim) return;
  Facing::Mirror(skeletonAnim->GetNode(), roleDir);
  skeletonAnim->turnedAway = Facing::IsAwayFromViewer(roleDir);
}

void RoleBase::FixAngles_Z() {
  if (!skeletonAnim) return;
  if (ReachedEndOfPath()) GetNode().SetEulerAngles({});
  fixAngles_Z = -GetNode().EulerAngles().z;
  skeletonAnim->GetNode().SetLocalRotation(fixAngles_Z);
}

void RoleBase::SetPlayAnimation(std::string_view name, float speed, bool loop) {
  animName = name;
  animSpeed = speed;
  _loop = loop;
}

void RoleBase::SetWalkAnimation() { SetPlayAnimation(Facing::IsTowardsViewer(roleDir) ? "move" : "move2"); }

float RoleBase::PlayAnimation(const std::string& name, bool loop, float speed) {
  if (!skeletonAnim || name.empty()) return 0;
  // Doubled before the comparison below: with an effect present, a request at speed 1 asks for 2,
  // so a figure already running at 2 is left alone. Once the effects are gone, 1 no longer equals
  // 2 and the animation is played again.
  if (!skillEffDictionary.empty()) speed *= 2;
  if (skeletonAnim->AnimationName() == name && skeletonAnim->Speed() == speed) return 0;
  if (!skeletonAnim->HasAnimation(name)) {
    engine::Log::Missing("PlayAnimation Error Role: {} AnimName: {}", skeletonAnim->LookName(), name);
    return 0;
  }
  return SkeletonAnimationTool::PlayAnimation(skeletonAnim, name, loop, speed, /*mix=*/0);
}

void RoleBase::ReloadSkeletonDataAsset(const std::string& look) { skeletonAnim->SetLook(look); }
