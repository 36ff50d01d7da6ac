/*
 * Carries a battle from its start to its teardown. One world per run is woken for each battle; its
 * context holds the systems, the data and the flow, which ticks from the world's update list.
 * States reach the world and context through the flow's blackboard. Teardown idles the roles,
 * drops flow and data, and then gives the street its screen back.
 */
#include "minigames/battle/BattleWorld.h"

#include "engine/core/Application.h"
#include "engine/core/PerRun.h"
#include "framework/core/ecs/EntityManager.h"
#include "framework/ui/panels/UIManager.h"
#include "minigames/battle/ArenaSystem.h"
#include "minigames/battle/BattleFlow.h"
#include "minigames/battle/BattleStreet.h"
#include "minigames/battle/Behaviours.h"
#include "minigames/battle/HeadToHead.h"
#include "minigames/battle/HeadToHeadFlow.h"
#include "minigames/battle/Roles.h"

namespace ECS::Battle {

BattleWorld* BattleWorld::Instance() { return engine::FindPerRun<BattleWorld>(); }

// The world outlives its battles, so finding it is not enough: it must also be awake and hold a
// context.
bool BattleWorld::IsRunning() {
  const BattleWorld* world = Instance();
  return world && !world->isDestroyed() && world->context();
}

void BattleWorld::Init(const engine::List<int>& staffList, engine::Ptr<const Korvel::StreetBattleConfig> cfg) {
  Start(staffList, cfg, false);
}

void BattleWorld::InitHeadToHead(const engine::List<int>& staffList,
                                 engine::Ptr<const Korvel::StreetBattleConfig> cfg) {
  Start(staffList, cfg, true);
}

void BattleWorld::Start(const engine::List<int>& staffList, engine::Ptr<const Korvel::StreetBattleConfig> cfg,
                        bool headToHead) {
  BattleWorld& world = engine::PerRun<BattleWorld>();
  // A battle that is still on ends before the next one starts.
  if (!world.isDestroyed() && world.context()) world.Destroy();
  world.Awake<BattleContext>(staffList);
  // Swaps the flow before anything has started it, so the three-round states are dropped without
  // being entered.
  if (headToHead) world.context()->InitHeadToHeadProcess();
  // The data has to be filled before StartUp, because the restarted flow works from it.
  world.context()->data.Init(staffList, cfg);
  world.context()->StartUp();
}

void BattleWorld::OnDestroy() {
  // Read before the base teardown, so that a repeated call on a destroyed world leaves the
  // street's screen alone.
  const bool wasRunning = !isDestroyed();
  IWorld::OnDestroy();
  // A game that quits in the middle of a battle tears the battle down with everything else: the restaurant's screen
  // is going too, and switching it on again would wake panels that ask after a world already destroyed.
  if (wasRunning && !engine::Application::IsQuitting()) BattleStreet::RestoreStreetScreen();
}

void BattleContext::Init(const std::any& /*param*/) {
  InitSystems();
  InitGameProcess();
}

void BattleContext::InitSystems() {
  AddSystem<RoleSystem>();
  AddSystem<JudgeSystem>();
  AddSystem<ArenaSystem>();
  AddSystem<AnimationSystem>();
  AddSystem<BattleRoundSystem>();
  AddSystem<BattleControlSystem>();
}

void BattleContext::NewFlow() {
  // The update list holds a bare pointer to the flow, so the old one must leave the list before it
  // is destroyed.
  if (_workFlow && world()) world()->updateModule.RemoveUpdate(_workFlow.Get());
  Core::Entity::Destroy(_workFlow);
  _workFlow = Pop<Core::WorkFlow>();
  _workFlow->AddData<BattleBlackboard>()->SetWorld(world());
}

void BattleContext::RunFlow() {
  // The world is the flow's time source, so the flow follows the world's time scale.
  _workFlow->iTimeScale = world().Get();
  world()->updateModule.AddUpdate(_workFlow.Get(), 0);
}

void BattleContext::InitGameProcess() {
  NewFlow();
  _workFlow->AddState<BattleInitData>();
  _workFlow->AddState<BattleLoadSceneTemplate>();
  _workFlow->AddState<BattlePreLoadRoles>();
  // Kept in a variable because the round's steps go into this stage's own sub-flow, not into the
  // main one.
  const auto running = _workFlow->AddState<BattleRunningStageNew>();
  running->AddSubState<SubBattleInitAll>();
  running->AddSubState<SubBattleVS>();
  running->AddSubState<SubBattleRoundResult>();
  running->AddSubState<SubBattleEnd>();
  running->AddSubState<BattleNextArenaCheck>();
  _workFlow->AddState<BalanceStage>();
  _workFlow->AddState<BattleOver>();
  RunFlow();
}

void BattleContext::InitHeadToHeadProcess() {
  NewFlow();
  _workFlow->AddState<BattleInitHeadToHead>();
  _workFlow->AddState<BattleLoadSceneTemplate>();
  _workFlow->AddState<BattleRunningStage>();
  _workFlow->AddState<QTEStage>();
  _workFlow->AddState<BalanceStage>();
  _workFlow->AddState<BattleOver>();
  RunFlow();
}

void BattleContext::StartUp() { _workFlow->Restart(); }

// The round index goes to its maximum before the balance opens: with `maxRounds` at 3 it becomes
// 3. Without index data the jump still happens.
void BattleContext::Skip() {
  if (const auto index = world()->data.Get<BattleRoundIndexData>()) index->SetRoundIndex(index->maxRounds);
  _workFlow->Startup<BalanceStage>();
}

// Does nothing without a current round, and passes over empty role entries and roles that have no
// behaviour manager.
void BattleContext::ResetRoleState() {
  const auto rounds = world()->data.Get<BattleRoundListData>();
  RoundInfo* round = rounds ? rounds->CurrentRound() : nullptr;
  if (!round) return;
  for (const RoleEntity& role : round->Roles) {
    if (!role) continue;
    if (const auto component = role->Get<RoleComponent>(); component && component->behaviourManager()) {
      component->behaviourManager()->Enter<Idle>();
    }
  }
}

void BattleContext::OnDestroy() {
  if (world()) {
    // Must come before `data.Clear()`, since the current round and its roles are found through the
    // data.
    ResetRoleState();
    if (_workFlow) world()->updateModule.RemoveUpdate(_workFlow.Get());
  }
  Core::Entity::Destroy(_workFlow);
  data.Clear();
  IContextT::OnDestroy();
}

// The context is taken once, here; a null owner clears both references.
void BattleBlackboard::SetWorld(engine::Ref<BattleWorld> owner) {
  world = owner;
  context = owner ? owner->context() : nullptr;
}

void BattleBlackboard::OnDestroy() {
  world = nullptr;
  context = nullptr;
}

// Null when the state has no blackboard or the blackboard has been torn down.
engine::Ref<BattleWorld> IBattleFlowState::world() const {
  const auto board = data();
  return board ? board->world : nullptr;
}

engine::Ref<BattleContext> IBattleFlowState::context() const {
  const auto board = data();
  return board ? board->context : nullptr;
}

}  // namespace ECS::Battle
