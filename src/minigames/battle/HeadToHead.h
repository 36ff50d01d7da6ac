#pragma once

#include "framework/core/ecs/FactoryManager.h"
#include "framework/core/ecs/IComponent.h"
#include "framework/core/ecs/ISystem.h"
#include "minigames/battle/BattleData.h"

namespace ECS::Battle {

class BehaviourManager;

// The head-to-head battle: the teams meet one pair at a time, each does its job at the arena's tables, a jury of six
// votes, and the pair walks back to cheer or sulk. Its systems are in every battle world; its flow is built by
// `BattleContext::InitHeadToHeadProcess`.

// A judge on the jury bench: it stands idle, and shows its verdict when the pair's work is done.
class JudgeComponent : public IComponent {
 public:
  void Awake() override;

  engine::Ref<BehaviourManager> behaviourManager() const { return _behaviourManager; }
  int id() const { return data.id; }
  void Tick(float frameSeconds);

  JudgeData data;

 protected:
  void OnDestroy() override;

 private:
  engine::Ref<BehaviourManager> _behaviourManager;
};

// Puts the jury on its bench and runs the judges' behaviours.
class JudgeSystem : public ISystem, public IUpdateSystem {
 public:
  const std::type_info* itemType() const override { return &typeid(JudgeComponent); }
  void Update() override;
  // Judge i under child i of the stage's "judgeNode", facing right, shown.
  void LoadJudges();
  // Every judge back to standing idle.
  void ResetAllJudges();
};

class JudgeFactory : public IEntityFactory {
 protected:
  void AddComponents(Entity_ECS& entity) override;
};

// The work of the pair on show: both start when both have reported at their tables, the jury votes when the first has
// finished, and the pair's scores are shown.
class BattleRoundSystem : public ISystem {
 public:
  static constexpr float kJudgeStepMs = 300;
  static constexpr float kJudgeShowSeconds = 0.5f;

  void Awake() override;
  void StartRound();
  // The second report sets the pair to work.
  void AddReady(engine::Ref<RoleComponent> role);
  // How many of six judges vote for the player: 3 for equals, up to 6 for twice the rival's power, down to 0.
  static int GetWinCount(float myPower, float enemyPower);
  // `total` verdicts, the first `win` of them for the player.
  void UpdateJudgeResult(int total, int win);
  // Takes one verdict at random; a draw when none is left.
  JudgeResult RandomJudge();
  // The judges show their verdicts one after another, 0.3 s of real time apart at the battle's pace, then the pair's
  // scores are shown.
  void StartJudge();
  // Decides the pair by power and shows both scores.
  void EndRoleBattle();

  engine::Ref<RoleComponent> myRole, enemyRole;
  int readyCount = 0;
  int movebackCount = 0;
  engine::List<JudgeResult> judgeResult;
  bool isJudge = false;

 protected:
  void OnDestroy() override;

 private:
  void Execute();
  void OnWorkEnd();
  void NextJudge(int judge, float stepSeconds);

  // Between the pair's start and the jury's vote: the end of any other behaviour that reports as work (the cheering of
  // the waiting, a pair already judged) is not the pair's.
  bool isWorking = false;
};

// Moves each registered character on to its next behaviour in list order when the current one is over. No battle
// world has one unless a flow adds it.
class QueueBehavioursSystem : public ISystem, public IUpdateSystem {
 public:
  void AddBehaviour(engine::Ref<BehaviourManager> manager);
  void RemoveBehaviour(const engine::Ref<BehaviourManager>& manager);
  void Update() override;

  engine::List<engine::Ref<BehaviourManager>> behaviourManagers;

 protected:
  void OnDestroy() override;
};

// Registers a character's behaviours with the world's queue, when the world has one.
void RegisterWithQueue(IComponent& owner, engine::Ref<BehaviourManager> manager);

}  // namespace ECS::Battle
