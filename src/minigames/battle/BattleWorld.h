#pragma once

#include "data/config/rows/BattleRows.h"
#include "framework/core/ecs/IWorld.h"
#include "framework/core/flow/WorkFlow.h"
#include "minigames/battle/BattleData.h"

namespace ECS::Battle {

class BattleContext;

// The cooking battle's world. There is one, made by the first battle and woken again by every later one.
class BattleWorld : public IWorldT<BattleContext> {
 public:
  // Null before the first battle.
  static BattleWorld* Instance();
  // True from a battle's start until its world is torn down.
  static bool IsRunning();
  // Starts a battle of the six seats (0 for an empty one) against the row's rivals.
  static void Init(const engine::List<int>& staffList, engine::Ptr<const Korvel::StreetBattleConfig> cfg);
  // The same seats and rivals in the head-to-head battle: one pair at a time, with a jury. No street battle opens it.
  static void InitHeadToHead(const engine::List<int>& staffList, engine::Ptr<const Korvel::StreetBattleConfig> cfg);

  // Where the world's nodes hang.
  static constexpr float kRootX = 2000, kRootY = 1000;

 protected:
  // After the world's own teardown the street gets its panel and HUD back.
  void OnDestroy() override;

 private:
  static void Start(const engine::List<int>& staffList, engine::Ptr<const Korvel::StreetBattleConfig> cfg,
                    bool headToHead);
};

// The battle's shared state: its systems, its flow and its data.
class BattleContext : public IContextT<BattleWorld> {
 public:
  void Init(const std::any& param) override;
  void InitSystems();
  void InitGameProcess();
  // Replaces the three rounds by the head-to-head pairs.
  void InitHeadToHeadProcess();
  void StartUp();
  // Goes straight to the balance; every round is already scored.
  void Skip();
  template <class T>
  void Enter() {
    _workFlow->Goto<T>();
  }
  // Every role of the round on show stands idle.
  void ResetRoleState();

  engine::Ref<Core::WorkFlow> state() const { return _workFlow; }

  BattleData data;

 protected:
  void OnDestroy() override;

 private:
  // A new flow with its blackboard, in place of the previous one.
  void NewFlow();
  // Puts the flow on the world's time and update list.
  void RunFlow();

  engine::Ref<Core::WorkFlow> _workFlow;
};

// The data of every battle flow and sub-flow.
class BattleBlackboard : public IBlackboard {
 public:
  void SetWorld(engine::Ref<BattleWorld> owner);

  engine::Ref<BattleWorld> world;
  engine::Ref<BattleContext> context;

 protected:
  void OnDestroy() override;
};

// The base of the battle's flow states.
class IBattleFlowState : public Core::WorkFlowState, public IEventTarget {
 public:
  engine::Ref<BattleBlackboard> data() const { return WorkFlowState::data().As<BattleBlackboard>(); }
  engine::Ref<BattleWorld> world() const;
  engine::Ref<BattleContext> context() const;
};

// --- The battle world's own events ---

class BattleSceneLoadedEvent : public IEvent {
 public:
  engine::Ref<BattleWorld> world;
  std::string sceneName;
};
// The last round is over.
class BattleRunningOverEvent : public IEvent {};
// The VS panel has shown its round.
class BattleVSOver : public IEvent {};
// A warp to the table has ended (head-to-head flow).
class MoveTableEvent : public IEvent {};
// A work behaviour has ended.
class RoleWorkEnd : public IEvent {};
// The HUD's score roll has ended (head-to-head flow).
class RoleBattleEnd : public IEvent {};
class QTEEvent : public IEvent {
 public:
  bool success = false;
};

}  // namespace ECS::Battle

// The way into a street battle: the staff selection first.
class Battle {
 public:
  // `battleType` is an EnumMonopolyBattleType; `gridId` the square of a grid battle, else 0. Nothing calls `call`.
  static void OpenBattle(int battleId, int battleType, int gridId, engine::Callback call = {});
};
