#pragma once

#include <string>

#include "framework/core/ecs/Entity_ECS.h"
#include "framework/core/ecs/SortList.h"

namespace ECS::Battle {

class BehaviourManager;
class JudgeComponent;
class RoleComponent;

// One thing a character does: it plays its animation and may end itself after `duration` seconds of world time.
class IUnitBehaviour : public IComponent {
 public:
  engine::Ref<BehaviourManager> manager() const { return _manager; }
  void SetManager(engine::Ref<BehaviourManager> owner) { _manager = owner; }

  virtual std::string stateAnim() const { return {}; }
  void Enter();
  void Exit();
  void SetTime(float total, float remain) {
    duration = total;
    remainTime = remain;
  }
  void AddTime(float t) { remainTime += t; }
  void SubTime(float t) { remainTime -= t; }
  void AddTimePercent(float p) { remainTime += duration * p; }
  void SubTimePercent(float p) { remainTime -= duration * p; }
  // Counts the time down; called through the manager each frame.
  virtual void Tick(float frameSeconds);

  float duration = 0;  // 0: no limit
  float remainTime = 0;
  bool isOver = false;

 protected:
  friend class BehaviourManager;
  virtual void OnEnter() { PlayAnim(stateAnim()); }
  virtual void OnExit() {}
  void PlayAnim(const std::string& animName);
  void OnDestroy() override;

 private:
  engine::Ref<BehaviourManager> _manager;
};

template <int Order>
class Sorted : public SortOrder {
 public:
  int order() const override { return Order; }
};

// A role's behaviour, with the role at hand.
class IRoleBehaviour : public IUnitBehaviour {
 public:
  engine::Ref<RoleComponent> role() const;
};

// A judge's behaviour, with the judge at hand.
class IJudgeBehaviour : public IUnitBehaviour {
 public:
  engine::Ref<JudgeComponent> role() const;
};

// Marks a role's work at its station.
class IWorking {
 protected:
  ~IWorking() = default;
};
class IJudgeEndBehaviour {
 protected:
  ~IJudgeEndBehaviour() = default;
};

// One behaviour at a time, with a fallback to go back to.
class BehaviourManager : public IComponent {
 public:
  void Awake() override { _current = nullptr; }

  template <std::derived_from<IUnitBehaviour> T>
  engine::Ref<T> AddBehaviour() {
    const engine::Ref<T> behaviour = entity->Add<T>();
    Insert(*behaviour);
    return behaviour;
  }
  void SetFallback(engine::Ref<IUnitBehaviour> behaviour) { _fallback = behaviour; }
  template <class T>
  void SetFallback() {
    _fallback = entity->Get<T>();
  }

  void Enter(engine::Ref<IUnitBehaviour> behaviour);
  template <class T>
  void Enter() {
    Enter(entity->Get<T>());
  }
  // The first behaviour in the list that is a `T`, a class or a marker.
  template <class T>
  void EnterByType() {
    for (const auto& behaviour : behaviours) {
      if (dynamic_cast<T*>(behaviour.Get())) return Enter(behaviour.Get());
    }
  }
  void Enter(int index);
  void EnterFallback();
  void TryEnterNext();
  int IndexOf(const IUnitBehaviour& behaviour) const;
  engine::Ref<IUnitBehaviour> GetBehaviour(int index) const;
  int Count() const { return behaviours.Count(); }

  engine::Ref<IUnitBehaviour> current() const { return _current; }
  engine::Ref<IUnitBehaviour> fallback() const { return _fallback; }
  // The current behaviour's frame.
  void Tick(float frameSeconds);

  SortList<IUnitBehaviour> behaviours;

 protected:
  void OnDestroy() override;

 private:
  void Insert(IUnitBehaviour& behaviour);
  void EndCurrent();

  engine::Ref<IUnitBehaviour> _current;
  engine::Ref<IUnitBehaviour> _fallback;
};

class Idle : public IRoleBehaviour, public Sorted<0> {
 public:
  std::string stateAnim() const override { return "idle"; }
};

// Turns into RoleWin or RoleFail by the role's `isWin`.
class RoleBattleResult : public IRoleBehaviour, public Sorted<100> {
 protected:
  void OnEnter() override;
};

// Cheers or sulks with an effect over the role, given back when it ends.
class IResultBehaviour : public IRoleBehaviour {
 public:
  engine::Lease<engine::Node> eft;

 protected:
  void OnEnter() override;
  void OnExit() override;
  void OnDestroy() override;
  virtual std::string effectName() const = 0;
};

class RoleWin : public IResultBehaviour, public Sorted<0> {
 public:
  static constexpr const char* kEffect = "P_Effect_Buff_battle_win";
  std::string stateAnim() const override { return "cheer"; }

 protected:
  std::string effectName() const override { return kEffect; }
};

class RoleFail : public IResultBehaviour, public Sorted<0> {
 public:
  static constexpr const char* kEffect = "P_Effect_Buff_battle_Lose";
  std::string stateAnim() const override { return "lost"; }

 protected:
  std::string effectName() const override { return kEffect; }
};

}  // namespace ECS::Battle
