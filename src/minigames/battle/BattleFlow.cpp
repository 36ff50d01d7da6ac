/*
 * Runs a battle as a chain of flow states, which do their work in OnEnter and call Finish to move
 * on, at once or from a callback. BattleInitData has to come first, because the others read the
 * data entities it adds to the world. BattleRunningStageNew owns a nested flow that plays one
 * round per pass: roles take their places, the VS show runs, the result is acted out and the stage
 * is cleared. BattleNextArenaCheck then restarts that flow or sends BattleRunningOverEvent, which
 * ends the running stage. BalanceStage settles the outcome.
 */
#include "minigames/battle/BattleFlow.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/assets/SceneObjectLoader.h"
#include "framework/core/ecs/EventSystem.h"
#include "framework/core/events/EventId.h"
#include "framework/core/tools/VariableArrayTs.h"
#include "framework/ui/panels/UIManager.h"
#include "minigames/battle/ArenaSystem.h"
#include "minigames/battle/BattlePanels.h"
#include "minigames/battle/BattleStreet.h"
#include "minigames/battle/Behaviours.h"
#include "minigames/battle/Roles.h"
#include "minigames/battle/WorkBehaviours.h"

namespace ECS::Battle {

namespace {

namespace EventId = Core::Event::EventId;

constexpr float kFirstRoundDelay = 0.1f;
constexpr float kShowRolesDelay = 0.6f;  // real seconds, whatever the battle's speed
constexpr float kResultSeconds = 3;

// Null until a stage with a node table has been stored, so callers treat the node as optional.
engine::Ref<engine::Node> SceneNode(BattleWorld& world, const std::string& name) {
  const auto scene = world.data.Get<BattleSceneData>();
  return scene && scene->sceneNodes ? scene->sceneNodes->Get(name) : nullptr;
}

// `enter` is a plain function pointer, so a lambda passed here cannot capture anything. Roles
// without a component or a behaviour manager are passed over.
void EnterAll(const RoleList& roles, void (*enter)(BehaviourManager&)) {
  for (const RoleEntity& role : roles) {
    if (!role) continue;
    if (const auto component = role->Get<RoleComponent>(); component && component->behaviourManager()) {
      enter(*component->behaviourManager());
    }
  }
}

void EnterIdle(BehaviourManager& manager) { manager.Enter<Idle>(); }

// What each job does at its station while the round's bars fill.
const char* WorkAnimOf(RoleType type) {
  switch (type) {
    case RoleType::Cook: return "cook";
    case RoleType::PrepareFood: return "cut";
    case RoleType::Bill: return "bill";
    case RoleType::Washer: return "wash";
    case RoleType::Waiter: return "clean";
    case RoleType::Greeter: return "talk";
    default: return "idle";
  }
}

}  // namespace

// --- BattleInitData ---

void BattleInitData::OnEnter() {
  BattleWorld& owner = *world();
  owner.data.Add<BattleArenaData>();
  const auto scene = owner.data.Add<BattleSceneData>();
  scene->sceneName = kSceneName;
  scene->isAwaitLoaded = true;
  owner.data.Add<BattleRoundIndexData>()->roundIndex = 1;
  AddRoundInfo();
  // Finish comes after all the entities are in place, since SubBattleInitAll and
  // BattleNextArenaCheck use them directly.
  Finish();
}

void BattleInitData::AddRoundInfo() {
  BattleRoundListData& list = *world()->data.Add<BattleRoundListData>();
  list.ResetData();
  const auto cfg = context()->data.streetCfg;
  // `round` counts from 0 here. A row with too few scores gives the rivals 0, which the player's
  // score then only has to match.
  const auto scoreOf = [&](int round) { return cfg && round < cfg->new_score.Count() ? cfg->new_score[round] : 0; };
  CreateRoundInfo(list, 0, BattleStyle::Cook, scoreOf(0));
  CreateRoundInfo(list, 2, BattleStyle::Efficiency, scoreOf(1));
  CreateRoundInfo(list, 4, BattleStyle::Experience, scoreOf(2));
  // A round's number is its position plus one, the same rule by which GetRoundInfo finds it, so
  // the order of the three calls above decides the order of play.
  for (int i = 0; i < list.rounds.Count(); ++i) list.rounds[i].round = i + 1;
}

// Both sides take the seats `firstSeat` and the one after it. A seat past the end of a list reads
// as 0, which AddRole treats as empty: with five monsters, `firstSeat` 4 gives one rival.
void BattleInitData::CreateRoundInfo(BattleRoundListData& list, int firstSeat, BattleStyle style, int enemyScore) {
  const BattleData& data = context()->data;
  const auto at = [](const engine::List<int>& ids, int index) { return index < ids.Count() ? ids[index] : 0; };
  const engine::List<int> monsters = data.streetCfg ? data.streetCfg->monster : engine::List<int>{};
  const engine::List<int> staff{at(data.staffList, firstSeat), at(data.staffList, firstSeat + 1)};
  const engine::List<int> enemies{at(monsters, firstSeat), at(monsters, firstSeat + 1)};
  const BattleStreet::Selection selection = BattleStreet::CurrentSelection();
  RoundInfo round(style);
  // The skills that act on the team need its members, so the battle's own seats stand in when the
  // selection names none. A stimulate boost of 0.5 is passed as the factor 1.5.
  round.AddRole(staff, enemies, selection.teamIds.empty() ? data.staffList : selection.teamIds,
                1 + selection.stimulateBoost);
  // This has to follow AddRole, which sets the rivals' score back to 0.
  round.enemyScore = static_cast<float>(enemyScore);
  list.AddRound(std::move(round));
}

// --- BattleLoadSceneTemplate ---

void BattleLoadSceneTemplate::OnEnter() {
  // The loader is made once and used again when the state is entered again.
  if (!sceneLoader) {
    sceneLoader = Pop<SceneObjectEntityLoader>();
    sceneLoader->Init(world()->root, {this, &BattleLoadSceneTemplate::OnLoadDisplay}, {});
  }
  sceneData = world()->data.Get<BattleSceneData>();
  if (!sceneData || sceneData->sceneName.empty()) {
    engine::Log::Error("战斗场景 sceneName  不能为空");
    return Finish();
  }
  // Read before Load, because OnLoadDisplay may run inside that call and finish the state. When
  // the stage is awaited, OnLoadDisplay does the finishing; otherwise the state moves on right
  // after Load.
  const bool awaits = sceneData->isAwaitLoaded;
  sceneLoader->Load(sceneData->sceneName);
  // A stage that cannot be loaded calls nothing back: the battle goes on without it rather than wait for ever.
  if (!awaits || !sceneLoader->obj()) Finish();
}

void BattleLoadSceneTemplate::OnLoadDisplay() {
  // OnDestroy clears `sceneData`, so a load that reports after that is ignored.
  if (!sceneData) return;
  const auto scene = sceneLoader->obj();
  scene->SetActive(true);
  // SceneNode looks names up through `sceneData`, so the stage must be stored before the bench and
  // the entrance are searched for.
  sceneData->SetSceneObj(scene);
  if (const auto camera = scene->GetComponentInChildren<engine::Camera>(true)) context()->data.camera = camera;
  // The jury's bench stands only where there is a jury.
  if (const auto bench = SceneNode(*world(), "judgeNode"); bench && bench->Parent()) {
    bench->Parent()->SetActive(!context()->data.Judges.empty());
  }
  auto* loaded = IEvent::Pop<BattleSceneLoadedEvent>();
  loaded->world = world();
  loaded->sceneName = sceneData->sceneName;
  world()->evt->Send(loaded);
  BattleEnterAnimInit();
  if (sceneData->isAwaitLoaded) Finish();
}

// Hides the background and holds the entrance at time 0, so that the stage waits in its opening
// pose until PlayEnterAnimation restarts the clip.
void BattleLoadSceneTemplate::BattleEnterAnimInit() {
  BattleWorld& owner = *world();
  if (const auto background = SceneNode(owner, "BattleBackgroundAnim")) background->SetActive(false);
  const auto enter = SceneNode(owner, "BattleEnterAnim");
  if (!enter) return;
  if (const auto clips = enter->GetComponent<engine::ClipPlayer>()) {
    clips->Stop();
    clips->Sample({}, 0);
  }
}

void BattleLoadSceneTemplate::OnDestroy() {
  Core::Entity::Destroy(sceneLoader);
  sceneData = nullptr;
  IBattleFlowState::OnDestroy();
}

// --- BattlePreLoadRoles ---

void BattlePreLoadRoles::OnEnter() {
  if (const auto roles = world()->GetSystem<RoleSystem>()) roles->LoadRoles();
  Finish();
}

// --- BattleRunningStageNew ---

void BattleRunningStageNew::Awake() {
  // A nested flow left from an earlier Awake is destroyed before its place is taken.
  Core::Entity::Destroy(subFlow);
  subFlow = Pop<Core::WorkFlow>();
  const auto board = subFlow->AddData<BattleBlackboard>();
  // The outer flow may not have its blackboard or world yet at this point; OnEnter sets the world
  // when it is still absent.
  if (const auto flow = owner; flow && flow->data) {
    if (const auto parent = flow->data.As<BattleBlackboard>()) board->SetWorld(parent->world);
  }
}

void BattleRunningStageNew::OnEnter() {
  BattleWorld& owner = *world();
  // The listener is in place before the nested flow starts, since this event is what finishes the
  // stage.
  owner.evt->Add<BattleRunningOverEvent>(this, {this, &BattleRunningStageNew::OnStageOver});
  const auto board = subFlow->data.As<BattleBlackboard>();
  if (board && !board->world) board->SetWorld(world());
  // The world supplies the nested flow's time scale, so the rounds follow the battle's speed.
  subFlow->iTimeScale = world().Get();
  BattlePanels::ShowHud(owner);
  BattleStreet::HideStreetScreen();
  owner.timer.Delay(this, kFirstRoundDelay, [this] {
    // The nested flow may have been destroyed during the delay.
    if (subFlow) subFlow->Startup();
  });
}

void BattleRunningStageNew::OnStageOver(BattleRunningOverEvent&) {
  // Removed before finishing, so that a second event cannot finish the stage again.
  if (const auto owner = world()) owner->evt->Remove<BattleRunningOverEvent>(this);
  Finish();
}

void BattleRunningStageNew::OnDestroy() {
  Core::Entity::Destroy(subFlow);
  IBattleFlowState::OnDestroy();
}

// --- SubBattleInitAll ---

void SubBattleInitAll::OnEnter() {
  BattleWorld& owner = *world();
  if (listensToSkips()) owner.evt->Add<BattleSkip>(this, {this, &SubBattleInitAll::OnBattleSkip});
  roundIndex = owner.data.Get<BattleRoundIndexData>()->roundIndex;
  const auto rounds = owner.data.Get<BattleRoundListData>();
  // SubBattleVS and SubBattleRoundResult ask for CurrentRound, which goes by this number. It lags
  // behind `roundIndex` after BattleNextArenaCheck counts up, until this line brings it level.
  rounds->curRoundNumber = roundIndex;
  round = rounds->GetRoundInfo(roundIndex);
  InitRoleBattleScene();
  game::event().Send(EventId::BattleJudgeResult, -1, JudgeResult::draw, engine::Vec3(0));
}

void SubBattleInitAll::InitRoleBattleScene() {
  const auto arenas = world()->GetSystem<ArenaSystem>();
  if (!round || !arenas) return;
  // The roles must be known before the arena loads, because places are assigned to them on loading
  // and the callback runs only after that.
  arenas->InitRoundRoles(*round);
  arenas->LoadArena(round->arenaName(), {this, &SubBattleInitAll::Delay});
}

void SubBattleInitAll::Delay() {
  world()->timer.Delay(this, kShowRolesDelay, {this, &SubBattleInitAll::ShowRoles})->SetIgnoreTimeScale(true);
}

void SubBattleInitAll::ShowRoles() {
  if (!round) return Finish();
  for (const RoleEntity& role : round->Ours) MoveRoleToTable(role);
  for (const RoleEntity& role : round->Enemies) MoveRoleToTable(role);
  Finish();
}

// Shows the role and stands it at the `workPos` of its place. A role without a place is still
// shown and idles where it is.
void SubBattleInitAll::MoveRoleToTable(const RoleEntity& role) {
  if (!role) return;
  if (const auto loader = role->Get<RoleLoader>()) loader->SetActive(true);
  const auto arenas = world()->GetSystem<ArenaSystem>();
  const auto slot = arenas ? arenas->GetRoleArena(role) : nullptr;
  const auto workPos = slot && slot->nodes() ? slot->nodes()->Get("workPos") : nullptr;
  const auto show = role->Get<ModelShowComponent>();
  if (workPos && show) {
    // The place's own right-hand direction, taken into the stage, tells where to face. For a place
    // at x 3 the point lands at x 4, so right.x is 1 and the role faces right; if the place is
    // mirrored it lands at x 2, and -1 means left.
    const engine::Vec3 right = workPos->TransformPoint(engine::Vec3(1, 0, 0)) - workPos->Position();
    const DestinationDir facing = right.x > 0 ? DestinationDir::Right : DestinationDir::Left;
    show->SetPosition(workPos->Position(), context()->data.timeMoveOut);
    show->SetDirection(facing);
  }
  if (const auto component = role->Get<RoleComponent>(); component && component->behaviourManager()) {
    component->behaviourManager()->Enter<Idle>();
  }
}

void SubBattleInitAll::OnStop() {
  // The timer leads to ShowRoles, which calls Finish; left running, it would finish a state that
  // has already been left.
  if (const auto owner = world()) owner->timer.Cancel(this);
}

void SubBattleInitAll::OnBattleSkip(BattleSkip&) {
  if (const auto owner = world()) owner->timer.Cancel(this);
}

// --- SubBattleVS ---

void SubBattleVS::OnEnter() {
  BattleWorld& owner = *world();
  owner.evt->Add<BattleVSOver>(this, {this, &SubBattleVS::OnVSOver});
  const auto index = owner.data.Get<BattleRoundIndexData>();
  // The entrance belongs to the first round only; later rounds go straight to the VS panel.
  if (index && index->roundIndex == 1) PlayFirstBattleAnim();
  OpenVSPanel();
  // The round is decided already; its characters work at their stations while the show runs.
  const auto rounds = owner.data.Get<BattleRoundListData>();
  const RoundInfo* round = rounds ? rounds->CurrentRound() : nullptr;
  for (const RoleEntity& role : round ? round->Roles : RoleList{}) {
    const auto component = role ? role->Get<RoleComponent>() : nullptr;
    if (!component) continue;
    auto* work = IEvent::Pop<AnimEvent>();
    work->Init(role, WorkAnimOf(component->data.type), 0, 1);
    owner.evt->Send(work);
  }
}

void SubBattleVS::PlayFirstBattleAnim() { PlayEnterAnimation(*world(), this); }

// Plays the entrance and turns the background on once the clip's length has passed. The delay is
// booked under `timerOwner`, so cancelling that owner's timers also stops the background from
// appearing.
void PlayEnterAnimation(BattleWorld& owner, const engine::Object* timerOwner) {
  const auto enter = SceneNode(owner, "BattleEnterAnim");
  const auto background = SceneNode(owner, "BattleBackgroundAnim");
  if (!enter || !background) return;
  const auto clips = enter->GetComponent<engine::ClipPlayer>();
  if (!clips) return;
  clips->Restart();
  owner.timer.Delay(timerOwner, clips->Length(), [background] {
    // The node may be gone with its stage by the time the delay ends.
    if (background) background->SetActive(true);
  });
}

void SubBattleVS::OpenVSPanel() {
  BattleWorld& owner = *world();
  // The panel stays open from round to round: the first round opens it, and later ones only ask it
  // to show its info again. OnStop hides the info, and BalanceStage closes the panel.
  if (!BattlePanels::IsVSPanelOpen()) {
    BattlePanels::ShowVSPanel(owner);
  } else {
    game::event().Send(EventId::ShowBattleVsInfo);
  }
}

void SubBattleVS::OnStop() { game::event().Send(EventId::HideBattleVsInfo); }

// --- SubBattleRoundResult ---

void SubBattleRoundResult::OnEnter() {
  BattleWorld& owner = *world();
  const auto rounds = owner.data.Get<BattleRoundListData>();
  RoundInfo* round = rounds ? rounds->CurrentRound() : nullptr;
  for (const RoleEntity& role : round ? round->Roles : RoleList{}) {
    const auto component = role ? role->Get<RoleComponent>() : nullptr;
    if (!component || !component->behaviourManager()) continue;
    // Each side is asked separately, so a tie still has one winner: at 100 to 100 ours get true
    // and the rivals false. The flag is set before the behaviour is entered, so it is there from
    // the start.
    component->isWin = round->IsWin(component->data.isMyRole);
    component->behaviourManager()->Enter<RoleBattleResult>();
  }
  owner.timer.Delay(this, kResultSeconds, {this, &SubBattleRoundResult::Finish});
}

void SubBattleRoundResult::OnStop() {
  const auto owner = world();
  if (!owner) return;
  const auto index = owner->data.Get<BattleRoundIndexData>();
  const auto rounds = owner->data.Get<BattleRoundListData>();
  RoundInfo* round = rounds ? rounds->CurrentRound() : nullptr;
  // `roundIndex` still names the round just played, as BattleNextArenaCheck counts up later. After
  // rounds 1 and 2 the roles return to idle; after round 3 they keep their result behaviour.
  if (index && round && index->roundIndex < index->maxRounds) EnterAll(round->Roles, &EnterIdle);
  owner->timer.Cancel(this);
}

// --- SubBattleEnd ---

void SubBattleEnd::MoveRoleBack(const RoleEntity& role, DestinationDir dir) {
  const auto component = role ? role->Get<RoleComponent>() : nullptr;
  const auto back = role ? role->Get<MoveBack>() : nullptr;
  const auto loader = role ? role->Get<RoleLoader>() : nullptr;
  const auto figure = loader ? loader->obj() : nullptr;
  // A role that lacks one of these parts is left where it stands.
  if (!component || !back || !figure || !figure->Parent()) return;
  // The way back ends at the figure's parent node, so the place need not be remembered anywhere.
  // Target, direction and speed are set before Enter starts the walk.
  back->des = figure->Parent()->Position();
  back->dir = dir;
  if (component->mover()) component->mover()->SetSpeed(kMoveBackSpeed);
  component->behaviourManager()->Enter(back);
}

void SubBattleEnd::OnEnter() {
  // The head-to-head pair goes back to its places in the lines.
  const BattleData& data = context()->data;
  if (data.myRole() && data.enemyRole()) {
    MoveRoleBack(data.myRole(), DestinationDir::Right);
    MoveRoleBack(data.enemyRole(), DestinationDir::Left);
  }
  // A round's cooks leave the stage with their round, before the next round's stations come on, so that nobody stands
  // at a station of a round they do not cook in; the last round's stay for the result.
  BattleWorld& owner = *world();
  const auto index = owner.data.Get<BattleRoundIndexData>();
  const auto rounds = owner.data.Get<BattleRoundListData>();
  // True after rounds 1 and 2 and false after round 3, which leaves the last round's roles on
  // stage.
  if (index && rounds && index->roundIndex < index->maxRounds) {
    if (const RoundInfo* round = rounds->GetRoundInfo(index->roundIndex)) {
      for (const RoleEntity& role : round->Roles) {
        if (const auto loader = role ? role->Get<RoleLoader>() : nullptr) loader->SetActive(false);
      }
    }
    BattlePanels::EndVSRound();
  }
  Finish();
}

void SubBattleEnd::OnStop() {
  if (onEnd) onEnd();
  if (const auto owner = world()) owner->timer.Cancel(this);
}

// --- BattleNextArenaCheck ---

void BattleNextArenaCheck::OnEnter() {
  // Counted before Finish, because OnStop decides by the new number: 2 and 3 start another pass,
  // while 4 is beyond the maximum of 3.
  world()->data.Get<BattleRoundIndexData>()->AddRound();
  Finish();
}

void BattleNextArenaCheck::OnStop() {
  const auto owner = world();
  if (!owner) return;
  if (owner->data.Get<BattleRoundIndexData>()->IsBeyondMaxRounds()) {
    // BattleRunningStageNew listens for this and finishes, which lets the outer flow go on.
    owner->evt->Send<BattleRunningOverEvent>();
  } else if (this->owner) {
    // The local `owner` is the world and hides the member of the same name, so `this->` is needed
    // to reach the flow.
    this->owner->Restart();
  }
}

// --- BalanceStage ---

void BalanceStage::OnEnter() {
  BattleWorld& owner = *world();
  BattlePanels::HideVSPanel();
  // Three rounds are won together; the head-to-head battle has pairs instead.
  const auto rounds = owner.data.Get<BattleRoundListData>();
  // A round list means that every round must be won; without one, the head-to-head points or its
  // quick-time event decide.
  if (rounds ? rounds->IsWin() : context()->data.IsHeadToHeadWon()) {
    // The outcome is settled before the result panel opens.
    BattleWin();
    BattlePanels::ShowResult(owner, true);
  } else {
    BattleFail();
    BattlePanels::ShowResult(owner, false);
  }
}

void BalanceStage::BattleWin() { BattleStreet::SettleWin(BattleStreet::CurrentSelection()); }

void BalanceStage::BattleFail() { BattleStreet::SettleFail(BattleStreet::CurrentSelection()); }

// --- BattleOver ---

void BattleOver::OnEnter() {
  // The blackboard shared by the flow's states goes here, so no state that needs it may follow.
  if (owner) Core::Entity::Destroy(owner->data);
  engine::Log::Error("BattleOver");
}

}  // namespace ECS::Battle
