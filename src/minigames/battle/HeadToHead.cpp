/*
 * Runs the contest of one pair: the second AddReady starts both roles' work, the first work end
 * after that closes it, and EndRoleBattle marks the winner and sends both scores. With judges
 * present, StartJudge comes in between, and NextJudge chains itself through the world's timer, one
 * judge a step. The flags isWorking and isJudge decide which work ends count, so they change
 * before the roles' behaviours are switched. The votes are for show: the winner comes from
 * comparing the two attack values. A separate queue can walk registered managers through their
 * behaviour lists.
 */
#include "minigames/battle/HeadToHead.h"

#include <cmath>

#include "engine/services/Random.h"
#include "framework/core/ecs/EventSystem.h"
#include "framework/core/events/EventId.h"
#include "framework/core/tools/VariableArrayTs.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/Behaviours.h"
#include "minigames/battle/Roles.h"
#include "minigames/battle/WorkBehaviours.h"

namespace ECS::Battle {

// --- Judges ---

void JudgeComponent::Awake() {
  _behaviourManager = entity->Add<BehaviourManager>();
  _behaviourManager->AddBehaviour<Idle>();
  _behaviourManager->AddBehaviour<Judge>();
  // SetFallback looks Idle up on the entity, so Idle has to be added first; EnterFallback then
  // starts it, since nothing is current yet.
  _behaviourManager->SetFallback<Idle>();
  _behaviourManager->EnterFallback();
  RegisterWithQueue(*this, _behaviourManager);
}

void JudgeComponent::Tick(float frameSeconds) {
  if (_behaviourManager) _behaviourManager->Tick(frameSeconds);
}

void JudgeComponent::OnDestroy() {
  data = {};
  _behaviourManager = nullptr;
  IComponent::OnDestroy();
}

void JudgeSystem::Update() {
  const auto owner = world();
  const float frame = owner ? owner->deltaTime() : 0;
  // The conditional yields a copy of the list, or an empty one when items is null, so the loop
  // does not depend on the list staying unchanged while judges tick.
  for (const engine::Ref<IComponent>& component : items ? *items : ComponentList{}) {
    if (auto* judge = dynamic_cast<JudgeComponent*>(component.Get()); judge && judge->enabled) judge->Tick(frame);
  }
}

void JudgeSystem::LoadJudges() {
  const auto battle = context().As<BattleContext>();
  const auto scene = world()->data.Get<BattleSceneData>();
  const auto bench = scene && scene->sceneNodes ? scene->sceneNodes->Get("judgeNode") : nullptr;
  if (!battle || !bench) return;
  const RoleList& judges = battle->data.Judges;
  // The shorter of the two lists sets the limit: six judges and a bench with four children place
  // judges 0 to 3 and leave the other two unloaded.
  for (int i = 0; i < judges.Count() && i < bench->ChildCount(); ++i) {
    const auto loader = judges[i]->Get<JudgeLoader>();
    const auto judge = judges[i]->Get<JudgeComponent>();
    if (!loader || !judge) continue;
    loader->SetParent(bench->Child(i), false);
    loader->Load(judge->data.res);
    if (const auto mover = judges[i]->Get<MoveComponent>()) {
      mover->SetPosition(bench->Child(i)->Position());
      mover->SetDirection(DestinationDir::Right);
    }
    loader->SetActive(true);
  }
}

void JudgeSystem::ResetAllJudges() {
  const auto battle = context().As<BattleContext>();
  for (const RoleEntity& judge : battle ? battle->data.Judges : RoleList{}) {
    if (const auto component = judge ? judge->Get<JudgeComponent>() : nullptr;
        component && component->behaviourManager())
      component->behaviourManager()->EnterFallback();
  }
}

void JudgeFactory::AddComponents(Entity_ECS& entity) {
  entity.Add<JudgeLoader>();
  entity.Add<SkeletonAnimator>();
  entity.Add<MoveComponent>();
  entity.Add<JudgeComponent>();
}

// --- The pair's work and the jury ---

void BattleRoundSystem::Awake() {
  AddEvent<RoleWorkEnd>([this](RoleWorkEnd&) { OnWorkEnd(); });
}

void BattleRoundSystem::StartRound() {
  readyCount = 0;
  isJudge = false;
}

void BattleRoundSystem::AddReady(engine::Ref<RoleComponent> role) {
  if (!role) return;
  // Counts reports, not distinct roles, so each role should report once a round. The side comes
  // from isMyRole, which makes the order of the two reports irrelevant.
  ++readyCount;
  (role->data.isMyRole ? myRole : enemyRole) = role;
  if (readyCount >= 2) Execute();
}

void BattleRoundSystem::Execute() {
  readyCount = 0;
  isJudge = false;
  // Must be set before the work behaviours are entered: OnWorkEnd drops an end that arrives while
  // this is false.
  isWorking = true;
  // A waiter's pair takes the same path: its work behaviour walks its round of tables.
  for (const auto& role : {myRole, enemyRole}) {
    if (role && role->behaviourManager()) role->behaviourManager()->EnterByType<IWorking>();
  }
}

void BattleRoundSystem::OnWorkEnd() {
  // Only the pair's own work ends the pair, and only once: the end of the slower one's work, cut short by the vote or
  // by the scores, is not a second end.
  if (isJudge || !isWorking) return;
  // With a jury on the bench, the first of the pair to finish calls it, and its last vote ends the pair; without one
  // the pair ends here.
  const auto battle = context().As<BattleContext>();
  if (battle && !battle->data.Judges.empty()) {
    StartJudge();
  } else {
    EndRoleBattle();
  }
}

int BattleRoundSystem::GetWinCount(float myPower, float enemyPower) {
  const bool flag = myPower > enemyPower;
  // The gap is measured against the weaker side. 120 to 100 gives 0.2 and 4 votes, 100 to 120 also
  // 0.2 but 2 votes; 150 to 100 gives 0.5, which is no longer below the first limit, so 5; 100 to
  // 200 gives 1 and 0 votes.
  const float r = std::abs(myPower - enemyPower) / (flag ? enemyPower : myPower);
  // Two powers of 0 make 0 / 0, which is NaN and would fail every comparison below; it counts as a
  // tie. A single 0 gives infinity and the full 6 or 0.
  if (std::isnan(r)) return 3;
  if (r <= 0) return 3;
  if (r < 0.5f) return flag ? 4 : 2;
  if (r < 1) return flag ? 5 : 1;
  return flag ? 6 : 0;
}

void BattleRoundSystem::UpdateJudgeResult(int total, int win) {
  // Appends without clearing, so StartJudge empties the list first. A total of 6 with 4 wins adds
  // four wins, then two fails.
  for (int i = 0; i < total; ++i) judgeResult.push_back(i < win ? JudgeResult::win : JudgeResult::fail);
}

JudgeResult BattleRoundSystem::RandomJudge() {
  if (judgeResult.empty()) return JudgeResult::draw;
  const int index = engine::Random::Range(0, judgeResult.Count());
  const JudgeResult verdict = judgeResult[index];
  // Drawn verdicts are removed, so chance sets only the order in which they appear, and the jury
  // as a whole still shows the count that GetWinCount chose.
  judgeResult.erase(judgeResult.begin() + index);
  return verdict;
}

void BattleRoundSystem::StartJudge() {
  const auto battle = context().As<BattleContext>();
  if (!battle || !world()) return;
  // Both flags change before the roles are sent to Idle, because cutting the slower one's work
  // short may report another work end, which OnWorkEnd must ignore.
  isJudge = true;
  isWorking = false;
  for (const auto& role : {myRole, enemyRole}) {
    if (role && role->behaviourManager()) role->behaviourManager()->Enter<Idle>();
  }
  judgeResult.clear();
  const float my = myRole ? myRole->data.attack : 0;
  const float enemy = enemyRole ? enemyRole->data.attack : 0;
  UpdateJudgeResult(battle->data.Judges.Count(), GetWinCount(my, enemy));
  // The steps are real time, measured at the pace the battle had when the vote began.
  const float scale = world()->timeScale();
  // At time scale 1 a step is 0.3 s; at scale 2 it is floor(300 * 0.5) / 1000 = 0.15 s. A scale of
  // 0 or less counts as 1, which avoids the division.
  const float step = std::floor(kJudgeStepMs * (scale > 0 ? 1 / scale : 1)) / 1000;
  NextJudge(0, step);
}

void BattleRoundSystem::NextJudge(int judge, float stepSeconds) {
  const auto battle = context().As<BattleContext>();
  if (!battle || !world()) return;
  const RoleList& judges = battle->data.Judges;
  // The index may equal the judge count: that call casts no vote and just waits out the last step.
  // Six judges make seven steps, 2.1 s at time scale 1, before the scores.
  if (judge < judges.Count()) {
    if (const auto vote = judges[judge] ? judges[judge]->Get<Judge>() : nullptr) {
      vote->result = RandomJudge();
      // The time is set before the vote is entered, and a judge's Tick counts it down in world
      // time, unlike the steps between judges, which ignore the time scale.
      vote->SetTime(kJudgeShowSeconds, kJudgeShowSeconds);
      if (const auto manager = judges[judge]->Get<BehaviourManager>()) manager->Enter(vote);
    }
  }
  // A step after every judge, and one more after the last before the scores.
  world()
      ->timer
      .Delay(this, stepSeconds,
             [this, judge, stepSeconds] {
               const auto owner = context().As<BattleContext>();
               if (owner && judge < owner->data.Judges.Count()) {
                 NextJudge(judge + 1, stepSeconds);
               } else {
                 EndRoleBattle();
               }
             })
      ->SetIgnoreTimeScale(true);
}

void BattleRoundSystem::EndRoleBattle() {
  const auto battle = context().As<BattleContext>();
  if (!world() || !battle) return;
  isWorking = false;
  const float a = myRole ? myRole->data.attack : 0;
  const float b = enemyRole ? enemyRole->data.attack : 0;
  if (myRole) myRole->isWin = a > b;
  // Equal powers go to the rival, here and in the winner below, even though the jury splits evenly
  // on them. Both flags are set before the behaviours change, since RoleBattleResult reads isWin
  // on entering.
  if (enemyRole) enemyRole->isWin = !(a > b);
  if (const auto pair = battle->data.GetRoundData(battle->data.roleIndex())) {
    pair->winner = a > b ? myRole : enemyRole;
    pair->loser = a > b ? enemyRole : myRole;
  }
  game::event().Send(Core::Event::EventId::BattleRoundScoreChange, a, b);
  for (const auto& role : {myRole, enemyRole}) {
    if (role && role->behaviourManager()) role->behaviourManager()->Enter<WorkResult>();
  }
}

void BattleRoundSystem::OnDestroy() {
  isJudge = false;
  isWorking = false;
  // The pending judge step captures this system, so it must not outlive it.
  if (const auto owner = world()) owner->timer.Cancel(this);
  myRole = nullptr;
  enemyRole = nullptr;
  readyCount = 0;
  judgeResult.clear();
  ISystem::OnDestroy();
}

// --- The queue ---

void QueueBehavioursSystem::AddBehaviour(engine::Ref<BehaviourManager> manager) {
  if (manager && !behaviourManagers.Contains(manager)) behaviourManagers.push_back(manager);
}

void QueueBehavioursSystem::RemoveBehaviour(const engine::Ref<BehaviourManager>& manager) {
  behaviourManagers.Remove(manager);
}

void QueueBehavioursSystem::Update() {
  // Walks a copy, because entering a behaviour can add or remove managers in the list. One added
  // meanwhile waits for the next update.
  for (const auto& manager : engine::List<engine::Ref<BehaviourManager>>(behaviourManagers)) {
    if (!manager) continue;
    const auto current = manager->current();
    // Moves at most one behaviour on per update. After the last in the list TryEnterNext finds
    // nothing, so the finished one stays current.
    if (current && current->isOver) manager->TryEnterNext();
  }
}

void QueueBehavioursSystem::OnDestroy() {
  behaviourManagers.clear();
  ISystem::OnDestroy();
}

void RegisterWithQueue(IComponent& owner, engine::Ref<BehaviourManager> manager) {
  const auto world = owner.world();
  if (const auto queue = world ? world->GetSystem<QueueBehavioursSystem>() : nullptr) queue->AddBehaviour(manager);
}

}  // namespace ECS::Battle
