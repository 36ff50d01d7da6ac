#pragma once

#include "minigames/battle/BattleFlow.h"

namespace ECS::Battle {

class RoleComponent;

// The head-to-head battle's steps: the teams, then one pair after another at the arena of its job, then the quick-time
// event of a close loss, then the balance. `BattleContext::InitHeadToHeadProcess` chains them.

// Prepares the data entities, the two teams and the jury; the running scores are the teams' powers.
class BattleInitHeadToHead : public IBattleFlowState {
 protected:
  void OnEnter() override;
};

// Lines the teams up and the jury on its bench, and plays the pairs in a sub-flow.
class BattleRunningStage : public IBattleFlowState {
 public:
  engine::Ref<Core::WorkFlow> subFlow;
  bool isNeedUpdate = false;
  engine::Ref<RoleComponent> myRole, enemyRole;

  void OnUpdate() override;

 protected:
  void OnEnter() override;
  void OnStop() override;
  void OnDestroy() override;

 private:
  void OnLoadDisplay();
  void OnSubBattleEnd();
};

// One pair's arena: both warp to their tables, and the waiting cheer them on.
class SubBattleInit : public IBattleFlowState {
 public:
  static constexpr float kGiveUpSeconds = 5;  // real seconds, should a warp never report

  // The arena of a job's contest.
  static std::string GetRoleArena(RoleType type);

  RoleEntity myRole, enemyRole;
  engine::Ref<RoundData> round;
  int roundIndex = 0;
  int count = 0;

 protected:
  void OnEnter() override;
  void OnStop() override;

 private:
  void OnArenaLoaded();
  void MoveRoleToTable(const RoleEntity& role, const char* startNode, DestinationDir facing);
  void OnMoveTable(MoveTableEvent&);
};

// On each side one of those still waiting, drawn at random, speaks; all of them cheer.
void StartCheer(const BattleData& data);

// The three-round set-up of a round, without the skip, half a second of battle time before the characters show, and
// with the cheering of those still waiting.
class SubBattleInitNew : public SubBattleInitAll {
 public:
  static constexpr float kShowDelay = 0.5f;

 protected:
  bool listensToSkips() const override { return false; }
  void Delay() override;
};

// The pair works until the HUD has rolled its scores.
class SubBattleRound : public IBattleFlowState {
 protected:
  void OnEnter() override;
  void OnStop() override;

 private:
  void OnRoleBattleEnd(RoleBattleEnd&) { Finish(); }
};

// A close loss gives the player a quick-time event to turn it.
class QTEStage : public IBattleFlowState {
 public:
  static bool CheckCanOpenQTE(const BattleData& data);

 protected:
  void OnEnter() override;
  void OnStop() override;

 private:
  void OnQTE(QTEEvent& event);
};

}  // namespace ECS::Battle
