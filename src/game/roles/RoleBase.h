#pragma once

#include <optional>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "game/roles/DestinationNode.h"

namespace engine {
class Figure;
class IsoObject;
class PathAgent;
}  // namespace engine
class StateMachine;

// Somebody who walks about the map: a guest, a staff member, a passer-by or the guide. It faces the way it walks, and
// plays the animation that was asked for last in a frame.
class RoleBase : public engine::Component {
 public:
  static void Describe(engine::Type<RoleBase>& type);

  // An override calls the base first.
  virtual void OnUpdate();
  virtual void OnLateUpdate();
  void Dispose() { OnDispose(); }

  // --- Walking ---
  void SetPosition(engine::Vec3 position);
  virtual void SetDestinationNode(Destination& destination) { SetDestinationNode(DestinationNode(destination)); }
  virtual void SetDestinationNode(const DestinationNode& des);
  // The node of the present or last walk.
  const std::optional<DestinationNode>& GetDestinationNode() const { return destinationNode; }
  bool ReachedEndOfPath() const;
  void SetAiPathEnable(bool enabled);
  std::optional<engine::Vec3> GetNextPathPoint();

  // --- Facing ---
  DestinationDir RoleDir() const { return roleDir; }
  void SetRoleDir(DestinationDir dir) { roleDir = dir; }
  // Takes the facing that the walk's node asks for, if any.
  void FaceAsAtDestination();
  void FixRoleDir();
  void UpdateRedAxis();
  // Keeps the figure upright on a role that is turned.
  void FixAngles_Z();

  // --- Animation ---
  // Asks for an animation, which the late update plays.
  void SetPlayAnimation(std::string_view name, float speed = 1, bool loop = true);
  // Asks for the walk that suits the facing.
  void SetWalkAnimation();
  // While this is off, requests wait and the caller plays animations itself.
  void SetAutoAnim(bool value) { autoAnim = value; }
  // Plays at once, and returns the length in seconds; 0 when it is already running at that speed, or is unknown.
  virtual float PlayAnimation(const std::string& name, bool loop, float speed);
  virtual void ApplySkin(int /*skinId*/) {}
  // Changes the figure's look; its animation goes on.
  virtual void ReloadSkeletonDataAsset(const std::string& look);

  engine::Ref<engine::Figure> SkeletonAnim() const { return skeletonAnim; }
  engine::Ref<engine::Node> ChatHudHolder() const { return chatHudHolder; }
  int PersonResId() const { return personResId; }
  void SetPersonResId(int resId) { personResId = resId; }

  // The effects of skills, by name. While there is any, the role's animations run twice as fast.
  engine::OrderedMap<std::string, engine::Ref<engine::Node>> skillEffDictionary;

 protected:
  // A kind that has a state machine builds it here, and stores it in `stateMachine`.
  virtual void InitStateMachine() = 0;
  virtual void OnDispose() {}
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::PathAgent> aiPath;
  engine::Ref<engine::IsoObject> isoObj;
  engine::Ref<engine::Figure> skeletonAnim;
  engine::Ref<engine::Node> chatHudHolder;
  std::optional<DestinationNode> destinationNode;
  engine::Ref<StateMachine> stateMachine;
  std::string animName;
  float animSpeed = 1;
  bool _loop = true;
  bool autoAnim = true;
  DestinationDir roleDir = DestinationDir::None;

 private:
  int personResId = 0;
  float fixAngles_Z = 0;
  std::vector<engine::Vec3> pathBuffer;
};

// A role with no behaviour of its own.
class Passenger : public RoleBase {
 protected:
  void InitStateMachine() override {}
};
