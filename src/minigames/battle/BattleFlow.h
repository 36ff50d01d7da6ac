#pragma once

#include "game/restaurant/facilities/Destination.h"
#include "minigames/battle/BattleWorld.h"

class SceneObjectEntityLoader;

namespace ECS::Battle {

// Prepares the data entities and builds the three rounds with their roles.
class BattleInitData : public IBattleFlowState {
 public:
  static constexpr const char* kSceneName = "BattleMain";

 protected:
  void OnEnter() override;

 private:
  void AddRoundInfo();
  void CreateRoundInfo(BattleRoundListData& list, int firstSeat, BattleStyle style, int enemyScore);
};

// Loads the battle's stage under the world root and poses its enter animation on the first frame.
class BattleLoadSceneTemplate : public IBattleFlowState {
 public:
  engine::Ref<BattleSceneData> sceneData;
  engine::Ref<SceneObjectEntityLoader> sceneLoader;

 protected:
  void OnEnter() override;
  void OnDestroy() override;

 private:
  void OnLoadDisplay();
  void BattleEnterAnimInit();
};

// Every character, hidden, under its team's node.
class BattlePreLoadRoles : public IBattleFlowState {
 protected:
  void OnEnter() override;
};

// Shows the rounds one after another in a sub-flow.
class BattleRunningStageNew : public IBattleFlowState {
 public:
  void Awake() override;
  template <class T>
  void AddSubState() {
    subFlow->AddState<T>();
  }

  engine::Ref<Core::WorkFlow> subFlow;

 protected:
  void OnEnter() override;
  void OnDestroy() override;

 private:
  void OnStageOver(BattleRunningOverEvent&);
};

// One round's arena and characters.
class SubBattleInitAll : public IBattleFlowState {
 public:
  RoundInfo* round = nullptr;
  int roundIndex = 0;

 protected:
  void OnEnter() override;
  void OnStop() override;
  virtual bool listensToSkips() const { return true; }
  // Waits before the characters show.
  virtual void Delay();
  void ShowRoles();

 private:
  void InitRoleBattleScene();
  void MoveRoleToTable(const RoleEntity& role);
  void OnBattleSkip(BattleSkip&);
};

// Opens the stage's curtain, and brings its background in once the curtain is open. The timer is `timerOwner`'s.
void PlayEnterAnimation(BattleWorld& owner, const engine::Object* timerOwner);

// The round's versus show on the VS panel.
class SubBattleVS : public IBattleFlowState {
 protected:
  void OnEnter() override;
  void OnStop() override;

 private:
  void PlayFirstBattleAnim();
  void OpenVSPanel();
  void OnVSOver(BattleVSOver&) { Finish(); }
};

// The round's characters cheer or sulk for three seconds.
class SubBattleRoundResult : public IBattleFlowState {
 protected:
  void OnEnter() override;
  void OnStop() override;
};

// Ends a round: the head-to-head pair walks back to its places; a round's cooks stay until the next round's come on.
class SubBattleEnd : public IBattleFlowState {
 public:
  static constexpr float kMoveBackSpeed = 2;

  // Back to the spot the character came from, facing `dir`.
  static void MoveRoleBack(const RoleEntity& role, DestinationDir dir);

  engine::Callback onEnd;

 protected:
  void OnEnter() override;
  void OnStop() override;
};

class BattleNextArenaCheck : public IBattleFlowState {
 protected:
  void OnEnter() override;
  void OnStop() override;
};

// Settles the battle with the street and opens the win or fail panel, whose closing ends the battle.
class BalanceStage : public IBattleFlowState {
 protected:
  void OnEnter() override;

 private:
  void BattleWin();
  void BattleFail();
};

// Never entered: the result panel ends the battle first.
class BattleOver : public IBattleFlowState {
 protected:
  void OnEnter() override;
};

}  // namespace ECS::Battle
