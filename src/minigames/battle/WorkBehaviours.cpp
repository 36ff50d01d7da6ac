/*
 * Plays out what a battle character does on the stage: moving to its place, working at a station,
 * and showing the result. A behaviour sets itself up in OnEnter and on leaving either enters the
 * next one through the manager or sends an event that lets the battle's flow go on. How well the
 * work goes follows from the two attacks compared in PairOf. The waiter runs a small workflow of
 * its own inside its behaviour, whose states share a blackboard. World, arena and figure can each
 * be absent, so they are looked up and checked at every use.
 */
#include "minigames/battle/WorkBehaviours.h"

#include <cmath>

#include "data/localization/LocalizationManager.h"
#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "framework/core/ecs/EventSystem.h"
#include "framework/core/events/EventId.h"
#include "framework/core/tools/VariableArrayTs.h"
#include "framework/util/scene/CameraEx.h"
#include "game/world/effects/EffectHelp.h"
#include "minigames/battle/ArenaSystem.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/HeadToHead.h"
#include "minigames/battle/Roles.h"
#include "ui/hud/layers/HudsPanel.h"

namespace ECS::Battle {

namespace {

namespace EventId = Core::Event::EventId;

BattleWorld* OwnWorld() { return BattleWorld::Instance(); }

engine::Ref<Core::VariableArrayTs> ArenaNodes() {
  BattleWorld* world = OwnWorld();
  const auto arena = world ? world->data.Get<BattleArenaData>() : nullptr;
  return arena ? arena->arenaNodes : nullptr;
}

engine::Ref<engine::Node> ArenaNode(const std::string& name) {
  const auto nodes = ArenaNodes();
  return nodes ? nodes->Get(name) : nullptr;
}

engine::Ref<ArenaUIBind> ArenaBind() {
  BattleWorld* world = OwnWorld();
  const auto arenas = world ? world->GetSystem<ArenaSystem>() : nullptr;
  return arenas ? arenas->uiBind() : nullptr;
}

// The other role of the pair: the head-to-head flow's pair when there is one, else the first rival of the round.
engine::Ref<RoleComponent> OpponentOf(const RoleComponent& role) {
  BattleWorld* world = OwnWorld();
  // With no opponent to be found, PairOf counts the other attack as 0.
  if (!world || !world->context()) return {};
  const BattleData& data = world->context()->data;
  // Seen from the role: one of ours faces the enemy of the current pair, and an enemy faces ours.
  const RoleEntity other = role.data.isMyRole ? data.enemyRole() : data.myRole();
  if (other) return other->Get<RoleComponent>();
  const auto rounds = world->data.Get<BattleRoundListData>();
  RoundInfo* round = rounds ? rounds->CurrentRound() : nullptr;
  if (!round) return {};
  const RoleList& side = role.data.isMyRole ? round->Enemies : round->Ours;
  return side.empty() ? nullptr : side[0]->Get<RoleComponent>();
}

PairInfo PairOf(const RoleComponent& role) {
  PairInfo pair;
  pair.own = role.data.attack;
  const auto opponent = OpponentOf(role);
  pair.other = opponent ? opponent->data.attack : 0;
  // A tie goes to the rival, so that exactly one of a pair is the stronger: at 50 against 50 ours
  // gets false and the rival true.
  pair.isStronger = role.data.isMyRole ? pair.own > pair.other : pair.own >= pair.other;
  return pair;
}

// The raise is added after the projection, so it is a distance on the screen and does not shrink
// with the camera's. The battle's camera is preferred to the scene's; with neither, the world
// position is used as it stands.
engine::Vec3 ScreenPos(engine::Vec3 world, float raise) {
  BattleWorld* owner = OwnWorld();
  engine::Ref<engine::Camera> camera = owner && owner->context() ? owner->context()->data.camera : nullptr;
  if (!camera) camera = CameraEx::Scene();
  engine::Vec3 screen = camera ? CameraEx::WorldToScreenPos(world, camera) : world;
  screen.y += raise;
  return screen;
}

// Gives the origin while the role has no loaded figure.
engine::Vec3 RolePosition(const IComponent& component) {
  return component.entity && component.entity->ts && component.entity->ts->obj ? component.entity->ts->obj->Position()
                                                                               : engine::Vec3(0);
}

void SendWorkEnd() {
  if (BattleWorld* world = OwnWorld(); world && world->evt) world->evt->Send<RoleWorkEnd>();
}

void ShowChildren(engine::Node& node, bool shown) {
  for (const auto& child : node.Children()) child->SetActive(shown);
}

}  // namespace

// --- Moves ---

void IMove::OnEnter() {
  // des, dir and moveAnim have to be set before the behaviour is entered, as they are read right
  // here. Arrival ends the behaviour through the callback.
  PlayAnim(moveAnim);
  const auto owner = role();
  if (!owner || !owner->mover()) return;
  owner->mover()->SetDestination(des, dir, [this] { Exit(); });
}

void IMove::OnExit() {
  // Also covers leaving before arrival, so an unfinished walk does not go on under the next
  // behaviour.
  if (const auto owner = role(); owner && owner->mover()) owner->mover()->Stop();
}

// The warp has two parts in one running time, first out and then in. With 1 second out and 0.5 in,
// the time is 1.5: smoke covers the old place for 1 second, and Tick makes the jump once 0.5 is
// left. Without a battle context the way out takes 1 second and the way in keeps its present
// value.
void IWarpMove::OnEnter() {
  jumped_ = false;
  BattleWorld* world = OwnWorld();
  const float moveOut = world && world->context() ? world->context()->data.timeMoveOut : 1;
  const float moveIn = world && world->context() ? world->context()->data.timeMoveIn : timeMoveIn;
  timeMoveIn = moveIn;
  SetTime(moveIn + moveOut, moveIn + moveOut);
  EffectHelp::Instance().PlayEffect(ModelShowComponent::kSmoke, RolePosition(*this), moveOut);
}

void IWarpMove::Tick(float frameSeconds) {
  IRoleBehaviour::Tick(frameSeconds);
  // Checked after the base tick, which may have ended the behaviour. jumped_ keeps it to one jump
  // for each entry.
  if (jumped_ || isOver || remainTime > timeMoveIn) return;
  jumped_ = true;
  if (const auto owner = role(); owner && owner->mover()) {
    owner->mover()->SetPosition(des);
    owner->mover()->SetDirection(dir);
    // Ends a walk that was still under way, which would carry the character off from its new
    // place.
    owner->mover()->Stop();
  }
  if (isPlayEndEffect) EffectHelp::Instance().PlayEffect(ModelShowComponent::kSmoke, des, timeMoveIn);
}

void MoveToTable::OnExit() {
  // Idle is entered before the event goes out, so a listener that starts the role's work is not
  // overruled by Idle afterwards.
  if (manager()) manager()->Enter<Idle>();
  if (BattleWorld* world = OwnWorld(); world && world->evt) world->evt->Send<MoveTableEvent>();
}

void MoveBack::OnExit() {
  const auto owner = role();
  if (!owner || !manager()) return;
  // isWin has to be set by the time the character is back, as it picks the pose here.
  if (owner->isWin) {
    manager()->Enter<Win>();
  } else {
    manager()->Enter<Fail>();
  }
}

// Takes no time: it reports the score above the character's head and exits at once, even without
// an owner, so the flow is not held up. The cast drops the fraction, so an attack of 57.9 shows as
// 57.
void WorkResult::OnEnter() {
  const auto owner = role();
  if (owner) {
    game::event().Send(EventId::BattleRoleScoreChange, ScreenPos(RolePosition(*this), 250), owner->data.isMyRole,
                       static_cast<int>(owner->data.attack));
  }
  Exit();
}

// --- Work at the stations ---

void IEffectWork::PlaySideEffect(const std::string& effect) {
  // cleanEffect holds a single effect, so the previous one is given back before it is overwritten.
  RecycleEffect();
  const auto owner = role();
  const auto at = ArenaNode(owner && owner->data.isMyRole ? "myEffectPos" : "enemyEffectPos");
  const engine::Vec3 position = at ? at->Position() : RolePosition(*this);
  // The 10 seconds outlast the works that use this, which take 2, 4 and at most 8, so it is
  // RecycleEffect that ends the effect on time.
  cleanEffect = EffectHelp::Instance().PlayEffect(effect, position, 10).Get();
}

void IEffectWork::RecycleEffect() {
  // Find is asked first, so a role destroyed during teardown does not reach for a helper that is
  // already gone. Clearing the reference makes a second call harmless, as OnExit and OnDestroy
  // both come here.
  if (cleanEffect && EffectHelp::Find()) EffectHelp::Instance().Recycle(cleanEffect.Get());
  cleanEffect = nullptr;
}

void IEffectWork::OnDestroy() {
  RecycleEffect();
  IRoleBehaviour::OnDestroy();
}

void Bill::OnEnter() {
  IRoleBehaviour::OnEnter();
  const auto owner = role();
  const bool isOur = owner && owner->data.isMyRole;
  const auto bind = ArenaBind();
  const auto slot = bind ? bind->Get<BillArenaUI>(0, isOur) : nullptr;
  node = slot ? slot->foodNode : nullptr;
  if (node) {
    node->SetActive(true);
    ShowChildren(*node, true);
  }
  count = 0;
  totalScore = 0;
  isPlaying = true;
  // A full interval passes before the first bill is scored.
  remain = interval;
  BattleWorld* world = OwnWorld();
  const auto arenas = world ? world->GetSystem<ArenaSystem>() : nullptr;
  if (slot && arenas) slot->RandomFoods(arenas->billFoods());
  const engine::Vec3 at = slot && slot->uiPos ? slot->uiPos->Position() : RolePosition(*this);
  game::event().Send(EventId::BattleBillUpdatePos, ScreenPos(at, 0), isOur);
  // Tick stops scoring after the last food but does not exit, so this time decides how long the
  // bill stays on show.
  SetTime(9, 9);
}

void Bill::Tick(float frameSeconds) {
  IRoleBehaviour::Tick(frameSeconds);
  if (!isPlaying || isOver) return;
  const auto owner = role();
  const bool isOur = owner && owner->data.isMyRole;
  const int foods = node ? node->ChildCount() : 0;
  // The sum goes out on the tick after the last score. Without a food node the count of foods is
  // 0, so a sum of 0 is sent on the first tick.
  if (count >= foods) {
    isPlaying = false;
    // Compares the attacks strictly for both sides instead of using isStronger, so in a tie
    // neither side is marked as the stronger.
    const bool stronger = owner && PairOf(*owner).own > PairOf(*owner).other;
    game::event().Send(EventId::BattleBill, totalScore, true, stronger, isOur);
    return;
  }
  remain -= frameSeconds;
  if (remain > 0) return;
  // Adding the interval rather than setting it keeps the overshoot: with an interval of 1 and
  // remain at -0.1, the next wait is 0.9, so slow frames do not stretch the pace.
  remain += interval;
  // The scores are random and do not depend on the attack, so the sum may be higher on the side
  // that is not the stronger.
  const int score = engine::Random::Range(10, 100);
  totalScore += score;
  ++count;
  game::event().Send(EventId::BattleBill, score, false, false, isOur);
}

void Bill::OnExit() {
  isPlaying = false;
  SendWorkEnd();
}

void Cooking::OnEnter() {
  IRoleBehaviour::OnEnter();
  SetTime(4, 4);
  PlaySideEffect(kEffect);
}

void Cooking::OnExit() {
  RecycleEffect();
  // RoleWorkEnd is not sent here but by ProductDisplay, so the flow waits for the dish as well: 4
  // seconds of cooking and 2 of display.
  if (manager()) manager()->Enter<ProductDisplay>();
}

void PrepareFood::OnEnter() {
  IRoleBehaviour::OnEnter();
  SetTime(2, 2);
  const auto owner = role();
  const auto bind = ArenaBind();
  if (const auto slot = bind ? bind->Get<PrepareFoodUI>(0, owner && owner->data.isMyRole) : nullptr) {
    slot->GetNode().SetActive(true);
  }
  PlaySideEffect(kEffect);
}

void PrepareFood::OnExit() {
  RecycleEffect();
  if (manager()) manager()->Enter<ProductDisplay>();
}

int ProductDisplay::GetIndex(float power1, float power2) {
  const bool flag = power1 > power2;
  const float weaker = flag ? power2 : power1;
  const float r = std::abs(power1 - power2) / weaker;
  // Two powers of 0 divide 0 by 0, which is not a number and would fail every comparison below,
  // ending as 6. A single 0 gives infinity, which grades correctly as 1 or 6.
  if (std::isnan(r)) return 3;
  if (r <= 0) return 3;
  if (r < 0.5f) return flag ? 3 : 4;
  if (r < 1) return flag ? 2 : 5;
  return flag ? 1 : 6;
}

void ProductDisplay::OnEnter() {
  IRoleBehaviour::OnEnter();
  SetTime(2, 2);
  const auto owner = role();
  if (!owner) return;
  const PairInfo pair = PairOf(*owner);
  const auto bind = ArenaBind();
  const auto slot = bind ? bind->Get<IArenaUI>(0, owner->data.isMyRole) : nullptr;
  // Show counts from 0, hence the minus 1. The slot is whichever arena UI stands on this side, and
  // one that has no product to display is passed over.
  if (auto* display = dynamic_cast<IProductDisplay*>(slot.Get())) display->Show(GetIndex(pair.own, pair.other) - 1);
}

void ProductDisplay::OnExit() { SendWorkEnd(); }

void Greet::OnEnter() {
  IRoleBehaviour::OnEnter();
  SetTime(4, 4);
  if (const auto owner = role(); owner && owner->mover()) owner->mover()->SetDirection(DestinationDir::Left);
}

void Greet::OnExit() { SendWorkEnd(); }

void Wash::OnEnter() {
  IRoleBehaviour::OnEnter();
  SetTime(8, 8);
  const auto owner = role();
  if (!owner) return;
  const PairInfo pair = PairOf(*owner);
  // Seconds for each washed piece: 1 for the stronger, and longer for the weaker by the ratio of
  // the attacks, so 50 against 100 takes 2. Five pieces would then need 10 seconds, and the limit
  // of 8 set above cuts the work short. The test for 0 keeps the division valid.
  interval = pair.isStronger || pair.own <= 0 ? 1 : std::max(pair.own, pair.other) / pair.own;
  const auto bind = ArenaBind();
  const auto slot = bind ? bind->Get<WashArenaUI>(0, owner->data.isMyRole) : nullptr;
  node = slot ? slot->washNode : nullptr;
  if (node) {
    node->SetActive(true);
    // The pieces start hidden, and Tick uncovers them one by one in child order.
    ShowChildren(*node, false);
  }
  count = 0;
  remain = interval;
  isWashing = true;
  PlaySideEffect(kEffect);
}

void Wash::Tick(float frameSeconds) {
  IRoleBehaviour::Tick(frameSeconds);
  // isWashing stays false when OnEnter found no owner, and then the time limit alone ends the
  // work.
  if (!isWashing || isOver) return;
  remain -= frameSeconds;
  if (remain > 0) return;
  remain += interval;
  if (node && count < node->ChildCount()) node->Child(count)->SetActive(true);
  ++count;
  // The work ends as the last piece appears, without waiting for the time limit. With no node, or
  // one without children, it ends after the first interval.
  if (!node || count >= node->ChildCount()) Exit();
}

void Wash::OnExit() {
  isWashing = false;
  RecycleEffect();
  SendWorkEnd();
}

// --- The waiter's round ---

namespace {

engine::Ref<WaiterBlackboard> WaiterData(const Core::WorkFlowState& state) {
  return state.data().As<WaiterBlackboard>();
}

}  // namespace

void Waiter::OnEnter() {
  IRoleBehaviour::OnEnter();
  const auto owner = role();
  if (!owner) return;
  // OnExit destroys the workflow, so each round normally builds a new one.
  if (!_workFlow) {
    _workFlow = Pop<Core::WorkFlow>();
    _workFlow->AddData<WaiterBlackboard>();
    // The states follow one table's round: walk, clean, check. The check starts the walk again
    // while tables are left.
    _workFlow->AddState<WaiterMove>();
    _workFlow->AddState<WaiterClean>();
    _workFlow->AddState<WaiterCheckCleanOver>();
    if (BattleWorld* world = OwnWorld()) _workFlow->iTimeScale = world;
  }
  const auto board = _workFlow->data.As<WaiterBlackboard>();
  // Has to come before the fields are filled, or it would wipe what is set below.
  board->ResetData();
  board->role = owner;
  board->dir = owner->mover() ? owner->mover()->dir() : DestinationDir::None;
  BattleWorld* world = OwnWorld();
  board->context = world ? world->context() : nullptr;
  board->waiter = this;
  const PairInfo pair = PairOf(*owner);
  // The stronger waiter cleans a table in 1.5 seconds, and the weaker takes longer by the ratio of
  // the attacks: 50 against 100 gives 1.5 * 100 / 50 = 3.
  const float cleanTime = pair.isStronger || pair.own <= 0 ? 1.5f : 1.5f * std::max(pair.own, pair.other) / pair.own;
  _workFlow->GetState<WaiterClean>()->SetTime(cleanTime, cleanTime);
  board->uiBind = ArenaBind();
  const bool isOur = owner->data.isMyRole;
  if (const auto start = ArenaNode(isOur ? "myStartPos" : "enemyStartPos")) board->workPos = start->Children();
  if (const auto clean = ArenaNode(isOur ? "myCleanPos" : "enemyCleanPos")) board->cleanPos = clean->Children();
  // A board that already counts as finished ends the work here, and OnExit still sends
  // RoleWorkEnd. Otherwise the round has no time limit of its own and lasts until
  // WaiterCheckCleanOver calls EndWork.
  if (board->IsAllEnd()) return Exit();
  _workFlow->Startup(_workFlow->RootState);
}

void Waiter::Tick(float frameSeconds) {
  IRoleBehaviour::Tick(frameSeconds);
  // Checked after the base tick, because ending the behaviour destroys the workflow.
  if (_workFlow && !isOver) _workFlow->OnUpdate();
}

void Waiter::OnExit() {
  Core::Entity::Destroy(_workFlow);
  SendWorkEnd();
}

void Waiter::OnDestroy() {
  // For a role destroyed in the middle of its round, when OnExit has not cleaned up.
  Core::Entity::Destroy(_workFlow);
  IRoleBehaviour::OnDestroy();
}

void WaiterMove::OnEnter() {
  const auto board = WaiterData(*this);
  const auto target = board ? board->GetCurNode() : nullptr;
  // A missing target or mover finishes the state instead of waiting for an arrival that would not
  // come.
  if (!board || !board->role || !target || !board->role->mover()) return Finish();
  if (board->waiter) {
    auto* event = IEvent::Pop<AnimEvent>();
    event->Init(board->role->entity, "move", 0, 1);
    if (BattleWorld* world = OwnWorld(); world && world->evt) world->evt->Send(event);
  }
  board->role->mover()->SetDestination(target->Position(), DestinationDir::Right, [this] { Finish(); });
}

void WaiterMove::OnStop() {
  const auto board = WaiterData(*this);
  if (board && board->role && board->role->mover()) board->role->mover()->Stop();
}

void WaiterClean::OnEnter() {
  // The same state object serves every table, so without this the second table would start with
  // the time the first one used up.
  ResetRemainingTime();
  const auto board = WaiterData(*this);
  if (!board || !board->role) return;
  auto* event = IEvent::Pop<AnimEvent>();
  event->Init(board->role->entity, "clean", 0, 1);
  if (BattleWorld* world = OwnWorld(); world && world->evt) world->evt->Send(event);
  const auto slot =
      board->uiBind ? board->uiBind->Get<WaiterArenaUI>(board->index, board->role->data.isMyRole) : nullptr;
  // Kept until OnStop, which hides this bowl once its table is clean.
  bowl_ = slot ? slot->bowl : nullptr;
  if (const auto at = board->GetCleanPos()) {
    effect_ = EffectHelp::Instance().PlayEffect("P_Effect_CleanSmoke_01", at->Position(), 10).Get();
  }
}

void WaiterClean::OnStop() {
  if (effect_ && EffectHelp::Find()) EffectHelp::Instance().Recycle(effect_.Get());
  effect_ = nullptr;
  if (bowl_) bowl_->SetActive(false);
  bowl_ = nullptr;
}

void WaiterCheckCleanOver::OnEnter() {
  const auto board = WaiterData(*this);
  if (!board) return;
  // Counts the table just cleaned before IsAllEnd is asked, so that the last one is not left out.
  board->OnceWorkEnd();
  if (!board->IsAllEnd()) {
    owner->GetState<WaiterClean>()->ResetRemainingTime();
    owner->Startup(owner->GetState<WaiterMove>());
    return;
  }
  // Stays the last step, since the end of the waiter's work destroys the workflow this state
  // belongs to.
  if (board->waiter) board->waiter->EndWork();
}

}  // namespace ECS::Battle

namespace ECS::Battle {

// --- The head-to-head flow's own ---

void Cheer::OnEnter() {
  IRoleBehaviour::OnEnter();
  // A silent cheer also clears a bubble left from an earlier one.
  if (!isSpeak) return RemoveBubble();
  const auto owner = role();
  const auto loader = entity ? entity->Get<RoleLoader>() : nullptr;
  const auto figure = loader ? loader->obj() : nullptr;
  // The bubble hangs on the loaded figure and takes its text from the role's config, so without
  // either, or with no cheer lines, nothing is said.
  if (!owner || !figure || !owner->data.cfg || owner->data.cfg->cheer.empty()) return RemoveBubble();
  const std::string text = Korvel::LocalizationManager::GetString(engine::Random::Pick(owner->data.cfg->cheer));
  hud = HudMgr::Instance()
            .Add<ChatHud>(*figure, HudTag::Battle, owner->data.isMyRole ? std::string() : std::string(kRivalBubble))
            .Get();
  if (!hud) return;
  hud->SetContent(text, 0);
  BattleWorld* world = OwnWorld();
  const auto camera = world && world->context() ? world->context()->data.camera : nullptr;
  hud->StartFollow(engine::Vec3(0, kBubbleRaise, 0), camera);
}

void Cheer::OnExit() {
  RemoveBubble();
  SendWorkEnd();
}

void Cheer::RemoveBubble() {
  if (hud) HudMgr::Instance().Remove(*hud);
  // Cleared so that OnExit followed by OnDestroy does not remove the same bubble twice.
  hud = nullptr;
}

void Cheer::OnDestroy() {
  RemoveBubble();
  isSpeak = false;
  IRoleBehaviour::OnDestroy();
}

void RoleReady::OnExit() {
  BattleWorld* world = OwnWorld();
  // The role reports ready on leaving this behaviour, not on entering it, so the round system
  // counts it once its preparation is over.
  if (const auto rounds = world ? world->GetSystem<BattleRoundSystem>() : nullptr) rounds->AddReady(role());
}

void IPairResult::OnEnter() {
  IRoleBehaviour::OnEnter();
  if (!entity) return;
  // result() comes from the concrete behaviour, which lets winning and losing share this code. The
  // entity's id tells listeners whose result it is.
  game::event().Send(EventId::RoleBattleResult, entity->id, result(), ScreenPos(RolePosition(*this), 200));
}

void Judge::OnEnter() {
  if (!entity) return;
  // result must be set before the judge enters this behaviour, as it is sent straight away.
  game::event().Send(EventId::BattleJudgeResult, entity->id, result, ScreenPos(RolePosition(*this), 240));
}

void Judge::OnExit() {
  if (manager()) manager()->Enter<Idle>();
}

}  // namespace ECS::Battle
