/*
 * Drives the battle from creating the teams to the quick-time event. BattleRunningStage owns a
 * sub-flow that plays init, round and end once for each pair, with the role index in the shared
 * battle data telling the states which pair is on. SubBattleInit loads the arena and waits for two
 * arrival reports or a timeout, and SubBattleRound hands the pair to BattleRoundSystem and waits
 * for the RoleBattleEnd event. The states subscribe to world events on entering or once the arena
 * has loaded, and unsubscribe in OnStop, so a state that is cut short leaves no listener behind.
 */
#include "minigames/battle/HeadToHeadFlow.h"

#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "framework/core/Game.h"
#include "framework/core/ecs/EventSystem.h"
#include "framework/core/events/EventId.h"
#include "framework/core/tools/VariableArrayTs.h"
#include "minigames/battle/ArenaSystem.h"
#include "minigames/battle/BattlePanels.h"
#include "minigames/battle/BattleStreet.h"
#include "minigames/battle/HeadToHead.h"
#include "minigames/battle/Roles.h"
#include "minigames/battle/WorkBehaviours.h"

namespace ECS::Battle {

namespace {

namespace EventId = Core::Event::EventId;

engine::Ref<RoleComponent> ComponentOf(const RoleEntity& role) { return role ? role->Get<RoleComponent>() : nullptr; }

float PowerOf(const RoleList& team) {
  float power = 0;
  for (const RoleEntity& role : team) {
    // A role that is missing or has no RoleComponent adds nothing to the team's power.
    if (const auto component = ComponentOf(role)) power += component->data.attack;
  }
  return power;
}

// Over once its walk back has ended, or when it never began.
bool IsBack(const engine::Ref<RoleComponent>& role) {
  if (!role || !role->behaviourManager()) return true;
  const auto back = role->entity->Get<MoveBack>();
  return !back || back->isOver || role->behaviourManager()->current() != back;
}

}  // namespace

// --- BattleInitHeadToHead ---

void BattleInitHeadToHead::OnEnter() {
  BattleWorld& owner = *world();
  owner.data.Add<BattleArenaData>();
  const auto scene = owner.data.Add<BattleSceneData>();
  scene->sceneName = BattleInitData::kSceneName;
  scene->isAwaitLoaded = true;
  owner.data.Add<BattleRoundIndexData>()->roundIndex = 1;
  BattleData& data = context()->data;
  data.CreateRoles(engine::List<int>(data.staffList));
  data.CreateJudges();
  // The sums read the roles themselves, so they have to come after CreateRoles; before it the
  // teams would not have their members to add up.
  data.myScore = PowerOf(data.Ours);
  data.enemyScore = PowerOf(data.Enemies);
  Finish();
}

// --- BattleRunningStage ---

void BattleRunningStage::OnEnter() {
  isNeedUpdate = false;
  BattleWorld& owner = *world();
  context()->data.SetRoleIndex(0);
  // A sub-flow left from an earlier entry is destroyed before the new one is built, so two cannot
  // run side by side.
  Core::Entity::Destroy(subFlow);
  subFlow = Pop<Core::WorkFlow>();
  subFlow->AddData<BattleBlackboard>()->SetWorld(world());
  subFlow->AddState<SubBattleInit>();
  subFlow->AddState<SubBattleRound>();
  subFlow->AddState<SubBattleEnd>()->onEnd = {this, &BattleRunningStage::OnSubBattleEnd};
  // The sub-flow takes its time scale from the world, so it keeps pace with the battle when the
  // speed changes.
  subFlow->iTimeScale = world().Get();
  BattlePanels::ShowHud(owner);
  BattleStreet::HideStreetScreen();
  OnLoadDisplay();
}

void BattleRunningStage::OnLoadDisplay() {
  BattleWorld& owner = *world();
  PlayEnterAnimation(owner, this);
  if (const auto roles = owner.GetSystem<RoleSystem>()) roles->LoadRolesOld();
  if (const auto judges = owner.GetSystem<JudgeSystem>()) judges->LoadJudges();
  // The teams wait in line, in view, for their turn.
  const BattleData& data = context()->data;
  for (const RoleList* team : {&data.Ours, &data.Enemies}) {
    for (const RoleEntity& role : *team) {
      if (const auto loader = role->Get<RoleLoader>()) loader->SetActive(true);
      if (const auto component = ComponentOf(role); component && component->behaviourManager())
        component->behaviourManager()->Enter<Idle>();
    }
  }
  // Has to come last: starting the sub-flow can send the first pair to its tables, and the loop
  // above would put them back to Idle.
  subFlow->Startup();
}

void BattleRunningStage::OnSubBattleEnd() {
  BattleData& data = context()->data;
  if (data.IsLastRole()) {
    // After the last pair the stage does not finish yet. It keeps both roles and lets OnUpdate
    // poll until their walk back is over.
    myRole = ComponentOf(data.myRole());
    enemyRole = ComponentOf(data.enemyRole());
    isNeedUpdate = true;
    return;
  }
  // The index moves on before the restart, because SubBattleInit picks its pair by it on entering.
  // With three pairs it runs through 0, 1 and 2.
  data.SetRoleIndex(data.roleIndex() + 1);
  subFlow->Startup<SubBattleInit>();
}

void BattleRunningStage::OnUpdate() {
  if (isNeedUpdate && IsBack(myRole) && IsBack(enemyRole)) Finish();
}

void BattleRunningStage::OnStop() {
  isNeedUpdate = false;
  if (const auto owner = world()) owner->timer.Cancel(this);
  Core::Entity::Destroy(subFlow);
  game::event().Send(EventId::BattleJudgeResult, -1, JudgeResult::draw, engine::Vec3(0));
}

void BattleRunningStage::OnDestroy() {
  // Covers a stage that is destroyed without having been stopped; after OnStop the sub-flow has
  // already been handed to Destroy.
  Core::Entity::Destroy(subFlow);
  myRole = nullptr;
  enemyRole = nullptr;
  IBattleFlowState::OnDestroy();
}

// --- SubBattleInit ---

std::string SubBattleInit::GetRoleArena(RoleType type) {
  switch (type) {
    case RoleType::Waiter: return "WaiterArena";
    case RoleType::Bill: return "CashierArena";
    case RoleType::Greeter: return "UsherArena";
    case RoleType::PrepareFood: return "AssistantArena";
    case RoleType::Cook: return "ChefArena";
    case RoleType::Washer:
    default: return "WashArena";
  }
}

void SubBattleInit::OnEnter() {
  const BattleData& data = context()->data;
  roundIndex = data.roleIndex();
  engine::Log::Error("开始第 {} 回合", roundIndex);
  round = data.GetRoundData(roundIndex);
  myRole = data.myRole();
  enemyRole = data.enemyRole();
  // Should a warp never report, the pair goes on all the same; the wait is cut short when the pair arrives.
  game::timer().Delay(this, kGiveUpSeconds, [this] { Finish(); });
  game::event().Send(EventId::BattleJudgeResult, -1, JudgeResult::draw, engine::Vec3(0));
  BattleWorld& owner = *world();
  // Clears the ready count left from the pair before, so that the two reports from SubBattleRound
  // are the first and second of this round.
  if (const auto rounds = owner.GetSystem<BattleRoundSystem>()) rounds->StartRound();
  const auto arenas = owner.GetSystem<ArenaSystem>();
  const auto my = ComponentOf(myRole);
  // Without an arena system or a player's role there is nothing to wait for. The timer started
  // above is cancelled in OnStop.
  if (!arenas || !my) return Finish();
  RoundInfo pair;
  pair.Ours.push_back(myRole);
  // With no rival the enemy list stays empty and no second warp is started, so the wait may last
  // until the timeout; SubBattleRound then finds no rival and finishes at once.
  if (enemyRole) pair.Enemies.push_back(enemyRole);
  arenas->InitRoundRoles(pair);
  arenas->LoadArena(GetRoleArena(my->data.type), my->data.type, {this, &SubBattleInit::OnArenaLoaded});
}

void SubBattleInit::OnArenaLoaded() {
  count = 0;
  // The count is reset and the listener added before either role is moved, so that a warp which
  // reports immediately is still counted.
  world()->evt->Add<MoveTableEvent>(this, {this, &SubBattleInit::OnMoveTable});
  const auto my = ComponentOf(myRole);
  MoveRoleToTable(myRole, "myStartPos",
                  my && my->data.type == RoleType::Greeter ? DestinationDir::Left : DestinationDir::Right);
  MoveRoleToTable(enemyRole, "enemyStartPos", DestinationDir::Left);
  StartCheer(context()->data);
}

void SubBattleInit::MoveRoleToTable(const RoleEntity& role, const char* startNode, DestinationDir facing) {
  const auto component = ComponentOf(role);
  const auto arena = world()->data.Get<BattleArenaData>();
  const auto at = arena && arena->arenaNodes ? arena->arenaNodes->Get(startNode) : nullptr;
  const auto warp = role ? role->Get<MoveToTable>() : nullptr;
  // If anything needed for the warp is missing, the role stays where it is and makes no report;
  // the give-up timer then ends the wait.
  if (!component || !at || !warp || !component->behaviourManager()) return;
  // Target and facing must be in place before Enter, which runs the behaviour's OnEnter
  // immediately.
  warp->des = at->Position();
  warp->dir = facing;
  if (component->mover()) component->mover()->SetSpeed(1);
  component->behaviourManager()->Enter(warp);
}

void SubBattleInit::OnMoveTable(MoveTableEvent&) {
  // Counts events without looking at who sent them: the first makes 1 and waits, the second makes
  // 2 and finishes.
  if (++count >= 2) Finish();
}

void SubBattleInit::OnStop() {
  if (const auto owner = world()) owner->evt->Remove<MoveTableEvent>(this);
  game::timer().Cancel(this);
}

void StartCheer(const BattleData& data) {
  for (const RoleList* side : {&data.Ours, &data.Enemies}) {
    // Those after the current index are still waiting. At index 0 in a team of three, members 1
    // and 2 cheer and one of them speaks; at index 2 first is 3, nobody is left and the side is
    // skipped.
    const int first = data.roleIndex() + 1;
    if (first >= side->Count()) continue;
    const int speaker = engine::Random::Range(first, side->Count());
    for (int i = first; i < side->Count(); ++i) {
      const auto cheer = (*side)[i]->Get<Cheer>();
      const auto manager = (*side)[i]->Get<BehaviourManager>();
      if (!cheer || !manager) continue;
      // Written for each cheering member, not just the speaker, so that one who spoke in an
      // earlier round loses the flag. It is set before Enter so that the behaviour starts with the
      // right value.
      cheer->isSpeak = i == speaker;
      manager->Enter(cheer);
    }
  }
}

// --- SubBattleInitNew ---

void SubBattleInitNew::Delay() {
  // Runs on the world's timer, and the cheering members are worked out when the delay ends, from
  // the role index at that moment.
  world()->timer.Delay(this, kShowDelay, [this] {
    StartCheer(context()->data);
    ShowRoles();
  });
}

// --- SubBattleRound ---

void SubBattleRound::OnEnter() {
  BattleWorld& owner = *world();
  // Subscribed before the pair reports, since the second AddReady below starts the work within the
  // same call.
  owner.evt->Add<RoleBattleEnd>(this, {this, &SubBattleRound::OnRoleBattleEnd});
  const BattleData& data = context()->data;
  const auto rounds = owner.GetSystem<BattleRoundSystem>();
  const auto my = ComponentOf(data.myRole());
  const auto enemy = ComponentOf(data.enemyRole());
  // An incomplete pair is passed over: nobody reports, so no work starts and no scores are sent
  // for it.
  if (!rounds || !my || !enemy) return Finish();
  rounds->AddReady(my);
  rounds->AddReady(enemy);
}

void SubBattleRound::OnStop() {
  if (const auto owner = world()) owner->evt->Remove<RoleBattleEnd>(this);
}

// --- QTEStage ---

bool QTEStage::CheckCanOpenQTE(const BattleData& data) {
  // With qtePercent at 0.8, scores of 85 to 100 open the event, while 70 to 100 is too far behind
  // and 100 to 100 is no loss. For scores that are not negative, the first test also rules out
  // dividing by 0.
  return data.myScore < data.enemyScore && data.myScore / data.enemyScore >= data.qtePercent;
}

void QTEStage::OnEnter() {
  if (!CheckCanOpenQTE(context()->data)) return Finish();
  world()->evt->Add<QTEEvent>(this, {this, &QTEStage::OnQTE});
  BattlePanels::ShowQTE(*world());
}

void QTEStage::OnQTE(QTEEvent& event) {
  // Removed before the result is stored, so that a second answer cannot overwrite the first.
  if (const auto owner = world()) owner->evt->Remove<QTEEvent>(this);
  context()->data.success = event.success;
  Finish();
}

void QTEStage::OnStop() {
  // Needed for a stage stopped before any answer came; after an answer the listener is already
  // gone.
  if (const auto owner = world()) owner->evt->Remove<QTEEvent>(this);
}

}  // namespace ECS::Battle
