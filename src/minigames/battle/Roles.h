#pragma once

#include <string>

#include "framework/core/ecs/FactoryManager.h"
#include "framework/core/ecs/IEvent.h"
#include "framework/core/ecs/ISystem.h"
#include "framework/core/ecs/RenderLoader.h"
#include "game/roles/DestinationNode.h"
#include "minigames/battle/BattleData.h"

class LineMover;
namespace engine {
class Figure;
class IsoObject;
class PathAgent;
}  // namespace engine

namespace ECS {
class EntityManager;
}

namespace ECS::Battle {

class BehaviourManager;
class MoveComponent;

// A character of the battle: its data, its behaviours and whether its side won the round on show.
class RoleComponent : public IComponent {
 public:
  void Awake() override;

  engine::Ref<MoveComponent> mover() const { return _mover; }
  engine::Ref<BehaviourManager> behaviourManager() const { return _behaviourManager; }
  // The behaviours' frame.
  void Tick(float frameSeconds);

  RoleData data;
  bool isWin = false;

 protected:
  void OnDestroy() override;

 private:
  engine::Ref<MoveComponent> _mover;
  engine::Ref<BehaviourManager> _behaviourManager;
};

// Walks the character in straight lines on the battle's time, and turns it.
class MoveComponent : public IComponent, public IRender {
 public:
  void Awake() override;

  void SetDirection(DestinationDir facing);
  void SetPosition(engine::Vec3 position);
  void SetSpeed(float unitsPerSecond);
  void SetPath(engine::List<DestinationNode> path, engine::Callback onMoveEnd = {});
  void SetDestination(engine::Vec3 position, DestinationDir facing, engine::Callback onMoveEnd = {});
  void SetDestination(const DestinationNode& destinationNode, engine::Callback onMoveEnd = {});
  void InitComponent(engine::Ref<engine::Node> moved, engine::Ref<engine::Node> isoFixTs,
                     engine::Ref<engine::Node> dirTs, engine::Ref<engine::IsoObject> isoObject);
  void Stop();

  engine::Ref<LineMover> mover() const { return _mover; }
  DestinationDir dir() const { return _dir; }
  engine::Vec3 pos() const { return _pos; }
  float speed() const { return _speed; }

  void OnLoadRender() override {}
  void OnUnloadRender() override {}

 protected:
  void OnDestroy() override;

 private:
  engine::Ref<LineMover> _mover;
  float _speed = 1;
  DestinationDir _dir = DestinationDir::None;
  engine::Vec3 _pos{0};
};

// Places the character, with a puff of smoke where it appears.
class ModelShowComponent : public IComponent {
 public:
  static constexpr const char* kSmoke = "P_Effect_BuildSmoke_01";

  engine::Ref<RoleComponent> role() const;
  void SetDirection(DestinationDir facing);
  void SetPosition(engine::Vec3 position, float effectTime);
};

// The parts of a character template that the battle moves and animates.
class RoleRenderVariable : public IRenderVariable {
 public:
  static void Describe(engine::Type<RoleRenderVariable>& type);

  engine::Ref<engine::PathAgent> aiPath;
  engine::Ref<engine::Node> isoFixTs;
  engine::Ref<engine::IsoObject> isoObject;
  engine::Ref<engine::Node> model;
  engine::Ref<engine::Figure> animation;

 protected:
  void OnInitComponents() override;
};

// Loads a restaurant character as a battle role, with the restaurant's own logic switched off until it goes back.
class RoleLoader : public RenderLoader {
 protected:
  void OnLoadDisplay() override;
  void OnUnLoadDisplay() override;
  void OnDestroy() override;

 private:
  void SwitchLogic(bool on);
};

// A judge is one of the restaurant's guests: its figure, too, goes back to the restaurant with its logic on.
class JudgeLoader : public RoleLoader {};

// Plays the character's animations, and remembers the last one for a template that comes later.
class SkeletonAnimator : public IComponent, public IRender {
 public:
  static constexpr float kMix = 0.2f;

  void SetAnimator(engine::Ref<engine::Figure> figure);
  engine::Ref<engine::Figure> animator() const { return _animator; }
  // False when nothing was played: no name, no figure yet, or no such animation.
  bool Play(const std::string& name, int layer, float crossFade, bool loop, float speed);
  void Stop();
  void SetSpeed(float speed);
  bool HasClip(const std::string& name) const;
  void Pause();
  void Resume();
  void ResetAnimation();
  void SetSkin(const std::string& skinName);

  void OnLoadRender() override {}
  void OnUnloadRender() override;

  int layer = 0;
  std::string animName;
  bool isPause = false;
  std::string skin;
  bool loop = true;
  float timeScale = 1;

 private:
  engine::Ref<engine::Figure> _animator;
};

// Asks the animation system to play an animation on an entity.
class AnimEvent : public IEvent {
 public:
  void Init(engine::Ref<Entity_ECS> target, std::string name, int onLayer, float speed) {
    entity = target;
    animName = std::move(name);
    layer = onLayer;
    timeScale = speed;
  }
  void OnRecycle() override;

  engine::Ref<Entity_ECS> entity;
  std::string animName;
  int layer = 0;
  float mixTime = 0.2f;
  bool loop = true;
  float timeScale = 1;
};

// Loads and updates the roles.
class RoleSystem : public ISystem, public IUpdateSystem {
 public:
  const std::type_info* itemType() const override { return &typeid(RoleComponent); }
  void Update() override;
  // Every role of every round, hidden, under its team's node of the stage.
  void LoadRoles();
  void LoadRole(const RoleEntity& role, engine::Ref<engine::Node> node);
  // The head-to-head teams: the i-th of each under child i of its team's node, ours facing right and the rivals left,
  // hidden.
  void LoadRolesOld();

 private:
  void LoadRoleAt(const RoleEntity& role, engine::Ref<engine::Node> node, DestinationDir facing);
};

class AnimationSystem : public ISystem {
 public:
  void Awake() override;

 private:
  void OnAnim(AnimEvent& event);
};

// Hears the skip button.
class BattleControlSystem : public ISystem {
 public:
  void Awake() override;
};

// The factories of the battle's characters, by job.
class BattleFactory : public FactoryManager {
 public:
  static BattleFactory& Instance();
  static RoleEntity CreateRole(const RoleData& data) { return Instance().Create(data); }
  static RoleEntity CreateEnemy(const RoleData& data) { return Instance().Create(data); }
  static RoleEntity CreateJudge(const JudgeData& data) { return Instance().Create(data); }

  RoleEntity Create(const RoleData& roleData) { return Create(static_cast<int>(roleData.type)); }
  RoleEntity Create(const JudgeData& judgeData) { return Create(static_cast<int>(judgeData.type)); }
  engine::Ref<EntityManager> entityManager() const;

 protected:
  void OnRegister() override;

 private:
  RoleEntity Create(int kind);
};

// The components of every role.
class RoleFactory : public IEntityFactory {
 protected:
  void AddCommonComponents(Entity_ECS& entity) override;
};
class BillFactory : public RoleFactory {
 protected:
  void AddComponents(Entity_ECS& entity) override;
};
class CookFactory : public RoleFactory {
 protected:
  void AddComponents(Entity_ECS& entity) override;
};
class GreeterFactory : public RoleFactory {
 protected:
  void AddComponents(Entity_ECS& entity) override;
};
class PrepareFoodFactory : public RoleFactory {
 protected:
  void AddComponents(Entity_ECS& entity) override;
};
class WaiterFactory : public RoleFactory {
 protected:
  void AddComponents(Entity_ECS& entity) override;
};
class WashFactory : public RoleFactory {
 protected:
  void AddComponents(Entity_ECS& entity) override;
};

}  // namespace ECS::Battle
