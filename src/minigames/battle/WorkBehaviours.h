#pragma once

#include "framework/core/flow/WorkFlow.h"
#include "game/roles/DestinationNode.h"
#include "game/roles/patrol/IDurationState.h"
#include "minigames/battle/BattleTypes.h"
#include "minigames/battle/Behaviours.h"

class ChatHud;

namespace ECS::Battle {

class ArenaUIBind;
class BattleContext;

// The work at a station and the moves between stations. The three-round flow only places its roles; these play when a
// flow sends the characters to work.

// Walks to `des`, and ends on arrival.
class IMove : public IRoleBehaviour {
 public:
  std::string moveAnim = "move";
  engine::Vec3 des{0};
  DestinationDir dir = DestinationDir::None;

 protected:
  void OnEnter() override;
  void OnExit() override;
};

// Vanishes in a puff of smoke and shows up at `des` in another.
class IWarpMove : public IRoleBehaviour {
 public:
  void Tick(float frameSeconds) override;

  engine::Vec3 des{0};
  DestinationDir dir = DestinationDir::None;
  bool isPlayEndEffect = true;
  float timeMoveIn = 1;

 protected:
  void OnEnter() override;

 private:
  bool jumped_ = false;
};

class MoveToTable : public IWarpMove, public Sorted<10> {
 protected:
  void OnExit() override;
};

class MoveBack : public IWarpMove, public Sorted<100> {
 protected:
  void OnExit() override;
};

// Shows the role's score over its head, and ends at once.
class WorkResult : public IRoleBehaviour, public IJudgeEndBehaviour, public Sorted<50> {
 protected:
  void OnEnter() override;
};

// A work behaviour that holds an effect at its side's effect node and gives it back when it ends.
class IEffectWork : public IRoleBehaviour, public IWorking {
 public:
  engine::Lease<engine::Node> cleanEffect;

 protected:
  void PlaySideEffect(const std::string& effect);
  void RecycleEffect();
  void OnDestroy() override;
};

// The cashier rings up bills, one a second, then the total.
class Bill : public IRoleBehaviour, public IWorking, public Sorted<50> {
 public:
  std::string stateAnim() const override { return "bill"; }
  void Tick(float frameSeconds) override;

  int count = 0;
  engine::Ref<engine::Node> node;
  float interval = 1;
  float remain = 0;
  bool isPlaying = false;
  int totalScore = 0;

 protected:
  void OnEnter() override;
  void OnExit() override;
};

class Cooking : public IEffectWork, public Sorted<50> {
 public:
  static constexpr const char* kEffect = "P_Effect_Kinche_BaoChao_01";
  std::string stateAnim() const override { return "cook"; }

 protected:
  void OnEnter() override;
  void OnExit() override;
};

class PrepareFood : public IEffectWork, public Sorted<50> {
 public:
  static constexpr const char* kEffect = "P_Effect_QieCai_01";
  std::string stateAnim() const override { return "cut"; }

 protected:
  void OnEnter() override;
  void OnExit() override;
};

// Puts out the dish that matches how the pair compares.
class ProductDisplay : public IRoleBehaviour, public Sorted<50> {
 public:
  std::string stateAnim() const override { return "idle"; }
  // 1 to 6: 1 for far the stronger, 6 for far the weaker, 3 for equals.
  static int GetIndex(float power1, float power2);

 protected:
  void OnEnter() override;
  void OnExit() override;
};

class Greet : public IRoleBehaviour, public IWorking, public Sorted<50> {
 public:
  std::string stateAnim() const override { return "cheer"; }

 protected:
  void OnEnter() override;
  void OnExit() override;
};

// Washes the plates of its station one by one; the weaker side takes longer for each.
class Wash : public IEffectWork, public Sorted<50> {
 public:
  static constexpr const char* kEffect = "P_Effect_Washing_01";
  std::string stateAnim() const override { return "wash"; }
  void Tick(float frameSeconds) override;

  bool isWashing = false;
  int count = 0;
  engine::Ref<engine::Node> node;
  float interval = 1;
  float remain = 0;

 protected:
  void OnEnter() override;
  void OnExit() override;
};

class Waiter;

// What the waiter's round of tables shares.
class WaiterBlackboard : public IBlackboard {
 public:
  int count() const { return workPos.Count(); }
  bool IsAllEnd() const { return index >= count(); }
  engine::Ref<engine::Node> GetCurNode() const { return index < workPos.Count() ? workPos[index] : nullptr; }
  engine::Ref<engine::Node> GetCleanPos() const { return index < cleanPos.Count() ? cleanPos[index] : nullptr; }
  void OnceWorkEnd() { ++index; }
  void ResetData() {
    index = 0;
    workPos.clear();
    cleanPos.clear();
  }

  int index = 0;
  engine::List<engine::Ref<engine::Node>> workPos;
  engine::List<engine::Ref<engine::Node>> cleanPos;
  engine::Ref<RoleComponent> role;
  DestinationDir dir = DestinationDir::None;
  engine::Ref<BattleContext> context;
  engine::Ref<Waiter> waiter;
  engine::Ref<ArenaUIBind> uiBind;

 protected:
  void OnDestroy() override { ResetData(); }
};

class WaiterMove : public Core::WorkFlowState {
 protected:
  void OnEnter() override;
  void OnStop() override;
};

class WaiterClean : public IDurationState {
 protected:
  void OnEnter() override;
  void OnStop() override;

 private:
  engine::Lease<engine::Node> effect_;
  engine::Ref<engine::Node> bowl_;
};

class WaiterCheckCleanOver : public Core::WorkFlowState {
 protected:
  void OnEnter() override;
};

// The waiter walks to each table of its side and clears it.
class Waiter : public IRoleBehaviour, public IWorking, public Sorted<50> {
 public:
  std::string stateAnim() const override { return "clean"; }
  void Tick(float frameSeconds) override;
  // Ends the behaviour once.
  void EndWork() { Exit(); }

  engine::Ref<Core::WorkFlow> workFlow() const { return _workFlow; }

 protected:
  void OnEnter() override;
  void OnExit() override;
  void OnDestroy() override;

 private:
  engine::Ref<Core::WorkFlow> _workFlow;
};

// --- The head-to-head flow's own ---

// The waiting team cheers its pair on; one of a side says so in a bubble.
class Cheer : public IRoleBehaviour, public Sorted<0> {
 public:
  static constexpr const char* kRivalBubble = "RightChatHud";
  static constexpr float kBubbleRaise = 160;  // screen pixels above the character
  std::string stateAnim() const override { return "cheer"; }

  engine::Lease<ChatHud> hud;
  bool isSpeak = false;

 protected:
  void OnEnter() override;
  void OnExit() override;
  void OnDestroy() override;

 private:
  void RemoveBubble();
};

// At the table and ready; the pair starts when both have reported.
class RoleReady : public IRoleBehaviour, public Sorted<20> {
 public:
  std::string stateAnim() const override { return "cheer"; }

 protected:
  void OnExit() override;
};

// The mark over a character back at its place: how its pair ended.
class IPairResult : public IRoleBehaviour {
 public:
  std::string stateAnim() const override { return "idle"; }

 protected:
  void OnEnter() override;
  virtual BattleResult result() const = 0;
};
class Win : public IPairResult, public Sorted<0> {
 protected:
  BattleResult result() const override { return BattleResult::win; }
};
class Fail : public IPairResult, public Sorted<0> {
 protected:
  BattleResult result() const override { return BattleResult::fail; }
};

// A judge shows its verdict for `duration` seconds, then stands idle.
class Judge : public IJudgeBehaviour {
 public:
  JudgeResult result = JudgeResult::draw;

 protected:
  void OnEnter() override;
  void OnExit() override;
};

// The role's opponent in its pair, and the stronger of the two.
struct PairInfo {
  float own = 0;
  float other = 0;
  // On a tie the rival counts as the stronger.
  bool isStronger = false;
};

}  // namespace ECS::Battle
