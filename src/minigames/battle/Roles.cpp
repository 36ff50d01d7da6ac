/*
 * Builds the battle's characters as entities, gives them a figure on the stage and keeps their
 * behaviours running. A role is created by job: the common components come first, and the job's
 * factory then adds its work to the behaviour manager that RoleComponent brings. Loading the
 * figure hands its parts to the animator and the mover, which both remember what was asked of them
 * earlier and apply it then. While a role holds a restaurant figure, the restaurant's own
 * components on it stay off, and they are switched on again when the loader is destroyed.
 */
#include "minigames/battle/Roles.h"

#include "engine/anim/WorldFigure.h"
#include "engine/core/PerRun.h"
#include "engine/nav/PathAgent.h"
#include "engine/render/IsoObject.h"
#include "framework/core/ecs/EntityManager.h"
#include "framework/core/ecs/EventSystem.h"
#include "framework/core/tools/VariableArrayTs.h"
#include "game/restaurant/guests/Customer.h"
#include "game/roles/CullRoleManager.h"
#include "game/roles/movers/LineMover.h"
#include "game/roles/staff/Staff.h"
#include "game/world/StateMachine.h"
#include "game/world/effects/EffectHelp.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/Behaviours.h"
#include "minigames/battle/HeadToHead.h"
#include "minigames/battle/WorkBehaviours.h"

namespace ECS::Battle {

// --- RoleComponent ---

void RoleComponent::Awake() {
  // The job factories' AddWork fetches this manager without a null check, so it has to exist by
  // the time they run.
  _behaviourManager = entity->Add<BehaviourManager>();
  _behaviourManager->AddBehaviour<Idle>();
  _behaviourManager->AddBehaviour<MoveToTable>();
  _behaviourManager->AddBehaviour<MoveBack>();
  _behaviourManager->AddBehaviour<RoleBattleResult>();
  _behaviourManager->AddBehaviour<RoleWin>();
  _behaviourManager->AddBehaviour<RoleFail>();
  _behaviourManager->AddBehaviour<WorkResult>();
  // Idle is registered above before it is named as the fallback and entered, so a new role starts
  // out in a behaviour.
  _behaviourManager->SetFallback<Idle>();
  _behaviourManager->EnterFallback();
  _mover = entity->Add<MoveComponent>();
  RegisterWithQueue(*this, _behaviourManager);
}

void RoleComponent::Tick(float frameSeconds) {
  if (_behaviourManager) _behaviourManager->Tick(frameSeconds);
}

// The mover and the manager are components of the entity, so the references are just dropped here,
// while the data and the result go back to their defaults.
void RoleComponent::OnDestroy() {
  data = {};
  isWin = false;
  _mover = nullptr;
  _behaviourManager = nullptr;
  IComponent::OnDestroy();
}

// --- MoveComponent ---

void MoveComponent::Awake() {
  if (!_mover) _mover = Core::Entity::Pop<LineMover>();
  // The world is the mover's time scale, which makes walks follow the battle's clock.
  // InitComponent sets it again after Reset.
  if (const auto owner = world()) _mover->iTimeScale = owner.Get();
}

// The facing is stored as well as passed on, because a role is often turned before its figure is
// loaded; InitComponent applies the stored value.
void MoveComponent::SetDirection(DestinationDir facing) {
  _dir = facing;
  if (_mover) _mover->SetDir(facing);
}

// Before the mover has a transform, the position reaches _pos alone. InitComponent replays speed
// and facing but not the position, so place a character after its figure is loaded.
void MoveComponent::SetPosition(engine::Vec3 position) {
  _pos = position;
  if (_mover && _mover->ts) _mover->SetPosition(position);
}

void MoveComponent::SetSpeed(float unitsPerSecond) {
  _speed = unitsPerSecond;
  if (_mover) _mover->SetSpeed(unitsPerSecond);
}

// Needs a loaded figure: without the mover's transform the path is dropped and onMoveEnd is not
// called from here.
void MoveComponent::SetPath(engine::List<DestinationNode> path, engine::Callback onMoveEnd) {
  if (_mover && _mover->ts) _mover->SetPath(std::move(path), std::move(onMoveEnd));
}

void MoveComponent::SetDestination(engine::Vec3 position, DestinationDir facing, engine::Callback onMoveEnd) {
  SetDestination(DestinationNode(position, facing), std::move(onMoveEnd));
}

// _pos takes the destination at once, not on arrival, so pos() tells where the character is
// heading while it walks.
void MoveComponent::SetDestination(const DestinationNode& destinationNode, engine::Callback onMoveEnd) {
  _pos = destinationNode.Position();
  if (_mover && _mover->ts) _mover->SetDestination(destinationNode, std::move(onMoveEnd));
}

void MoveComponent::InitComponent(engine::Ref<engine::Node> moved, engine::Ref<engine::Node> /*isoFixTs*/,
                                  engine::Ref<engine::Node> dirTs, engine::Ref<engine::IsoObject> isoObject) {
  if (!_mover) return;
  // Reset comes before the other calls, so that the time scale, the nodes, the speed and the
  // facing set below are what the mover ends up with.
  _mover->Reset();
  if (const auto owner = world()) _mover->iTimeScale = owner.Get();
  _mover->InitComponent(moved, dirTs, isoObject);
  _mover->SetSpeed(_speed);
  _mover->SetDir(_dir);
}

void MoveComponent::Stop() {
  if (_mover) _mover->Stop();
}

void MoveComponent::OnDestroy() {
  Core::Entity::Destroy(_mover);
  // These match the initial values in the class, so nothing of this character's speed, facing or
  // place is left behind.
  _speed = 1;
  _dir = DestinationDir::None;
  _pos = engine::Vec3(0);
  IComponent::OnDestroy();
}

// --- ModelShowComponent ---

engine::Ref<RoleComponent> ModelShowComponent::role() const { return entity->Get<RoleComponent>(); }

void ModelShowComponent::SetDirection(DestinationDir facing) {
  if (const auto owner = role(); owner && owner->mover()) owner->mover()->SetDirection(facing);
}

// The smoke does not depend on the move: an effectTime of 0 moves the character without it, and a
// role without a mover still gets the smoke at the position.
void ModelShowComponent::SetPosition(engine::Vec3 position, float effectTime) {
  if (const auto owner = role(); owner && owner->mover()) owner->mover()->SetPosition(position);
  if (effectTime > 0) EffectHelp::Instance().PlayEffect(kSmoke, position, effectTime);
}

// --- The character's template ---

void RoleRenderVariable::Describe(engine::Type<RoleRenderVariable>& type) { type.Base<UIBind>(); }

void RoleRenderVariable::OnInitComponents() {
  engine::Node& root = GetNode();
  aiPath = root.GetComponent<engine::PathAgent>();
  // A deep template: root, fix node, sorting node, model. The restaurant's walkers keep the sorting box and the
  // figure nearer the root, so whatever the levels do not give is looked up below the root.
  if (root.ChildCount() > 0) {
    const auto fix = root.Child(0);
    if (fix->ChildCount() > 0) {
      if (const auto iso = fix->Child(0)->GetComponent<engine::IsoObject>()) {
        // These are set together once the sorting box is found at its expected level; with any
        // other layout they stay empty for the searches below.
        isoFixTs = fix;
        isoObject = iso;
        if (iso->GetNode().ChildCount() > 0) model = iso->GetNode().Child(0);
      }
    }
  }
  if (!isoObject) isoObject = root.GetComponentInChildren<engine::IsoObject>(true);
  if (model) animation = model->GetComponent<engine::WorldFigure>().Get();
  // A model found by level but without a figure of its own is replaced too: the model becomes the
  // node of the figure that was found, so the node that is turned is the one that is animated. If
  // no figure is found either, the model stays as it was.
  if (!animation) {
    const auto figure = root.GetComponentInChildren<engine::WorldFigure>(true);
    animation = figure.Get();
    if (figure) model = figure->GetNode();
  }
  // Comes last because it falls back on the parent of the model, which the search above may have
  // changed.
  if (!isoFixTs) isoFixTs = model ? model->Parent() : nullptr;
}

void RoleLoader::OnLoadDisplay() {
  const auto display = obj();
  engine::Ref<RoleRenderVariable> variable = this->variable().As<RoleRenderVariable>();
  // A figure whose template carries no variable component gets one here, and InitComponents must
  // then fill it before its fields are read below.
  if (!variable) variable = display->GetOrAddComponent<RoleRenderVariable>();
  variable->InitComponents();
  // This replays the skin and the animation that were asked for before the figure was there.
  if (const auto animator = entity->Get<SkeletonAnimator>()) animator->SetAnimator(variable->animation);
  if (const auto mover = entity->Get<MoveComponent>()) {
    // The whole display is what moves, while the model inside it is what turns.
    mover->InitComponent(display, variable->isoFixTs, variable->model, variable->isoObject);
  }
  SwitchLogic(false);
}

void RoleLoader::OnUnLoadDisplay() {}

void RoleLoader::OnDestroy() {
  // SwitchLogic works on obj(), so the restaurant's logic is switched back on before the base
  // class tears the loader down.
  if (obj()) SwitchLogic(true);
  RenderLoader::OnDestroy();
}

void RoleLoader::SwitchLogic(bool on) {
  const auto display = obj();
  if (!display) return;
  // A figure has just some of these components, a cook Staff and a guest Customer, so each is
  // looked up and skipped when absent.
  if (const auto staff = display->GetComponent<Staff>()) staff->SetEnabled(on);
  if (const auto customer = display->GetComponent<Customer>()) customer->SetEnabled(on);
  if (const auto machine = display->GetComponent<StateMachine>()) machine->SetEnabled(on);
  // A figure that the restaurant put away in the middle of a walk, such as a double whose time ran out, would walk on
  // to where the restaurant had sent it, off the stage: the stage moves its cooks by its own mover.
  if (const auto agent = display->GetComponent<engine::PathAgent>()) agent->SetEnabled(on);
  // The restaurant hides the figures that its own camera does not see, and the stage is far from it.
  for (const auto& cull : display->GetComponentsInChildren<CullRoleListener>(true)) {
    cull->SetEnabled(on);
    // A figure that was culled when its listener went off would stay hidden on the stage. On the
    // way back nothing is forced, and the enabled listener decides again.
    if (!on) cull->SetVisible(true);
  }
}

// --- SkeletonAnimator ---

void SkeletonAnimator::SetAnimator(engine::Ref<engine::Figure> figure) {
  _animator = figure;
  SetSkin(skin);
  Play(animName, layer, kMix, loop, timeScale);
}

// The request is stored before the figure is checked, so a false result can still lead to an
// animation later. For example, Play("move", 0, 0.5f, true, 1) before loading returns false, and
// SetAnimator then plays "move" looped at speed 1, but with the kMix blend of 0.2, since crossFade
// is not stored. An empty name leaves the stored request as it was.
bool SkeletonAnimator::Play(const std::string& name, int onLayer, float crossFade, bool loops, float speed) {
  if (name.empty()) return false;
  animName = name;
  layer = onLayer;
  timeScale = speed;
  loop = loops;
  if (!_animator || !_animator->HasAnimation(name)) return false;
  _animator->Play(name, loops, speed, crossFade);
  // The pause outlasts a change of animation: a paused character takes the new one but stands
  // still until Resume.
  if (isPause) _animator->paused = true;
  return true;
}

void SkeletonAnimator::Stop() {
  if (_animator) _animator->Stop();
}

// Changes the figure alone. timeScale keeps the speed of the last Play, and that is the one
// replayed on a new figure.
void SkeletonAnimator::SetSpeed(float speed) {
  if (_animator) _animator->SetSpeed(speed);
}

bool SkeletonAnimator::HasClip(const std::string& name) const { return _animator && _animator->HasAnimation(name); }

void SkeletonAnimator::Pause() {
  isPause = true;
  if (_animator) _animator->paused = true;
}

void SkeletonAnimator::Resume() {
  isPause = false;
  if (_animator) _animator->paused = false;
}

void SkeletonAnimator::ResetAnimation() {
  if (_animator) _animator->Stop();
}

// The name is stored even if the figure is missing or the look unknown; the figure itself changes
// when the look exists and differs from the one it wears.
void SkeletonAnimator::SetSkin(const std::string& skinName) {
  if (skinName.empty()) return;
  skin = skinName;
  if (_animator && _animator->LookName() != skinName && engine::Figure::HasLook(skinName)) _animator->SetLook(skinName);
}

void SkeletonAnimator::OnUnloadRender() {
  // The figure goes on to other use, so it must not be left frozen by a pause that belonged to
  // this role. The skin is forgotten as well, but animName stays and is played on the next figure.
  if (_animator && isPause) _animator->paused = false;
  isPause = false;
  _animator = nullptr;
  skin.clear();
}

// Init sets neither mixTime nor loop, so without this reset a reused event would carry over the
// values its last sender chose.
void AnimEvent::OnRecycle() {
  entity = nullptr;
  animName.clear();
  layer = 0;
  mixTime = 0.2f;
  loop = true;
  timeScale = 1;
}

// --- Systems ---

void RoleSystem::Update() {
  const auto owner = world();
  const float frame = owner ? owner->deltaTime() : 0;
  // The conditional expression yields a copy of the list, so a tick that adds or removes roles
  // does not disturb the loop. Without a world the frame is 0 and time stands still.
  for (const engine::Ref<IComponent>& component : items ? *items : ComponentList{}) {
    if (auto* role = dynamic_cast<RoleComponent*>(component.Get()); role && role->enabled) role->Tick(frame);
  }
}

void RoleSystem::LoadRoles() {
  const auto owner = world();
  const auto scene = owner->data.Get<BattleSceneData>();
  const auto rounds = owner->data.Get<BattleRoundListData>();
  if (!scene || !scene->sceneNodes || !rounds) return;
  const auto myNode = scene->sceneNodes->Get("myStaffNode");
  const auto enemyNode = scene->sceneNodes->Get("enemyStaffNode");
  for (const RoundInfo& round : rounds->rounds) {
    for (const RoleEntity& role : round.Ours) LoadRole(role, myNode);
    for (const RoleEntity& role : round.Enemies) LoadRole(role, enemyNode);
  }
}

void RoleSystem::LoadRolesOld() {
  const auto owner = world();
  const auto battle = context().As<BattleContext>();
  const auto scene = owner->data.Get<BattleSceneData>();
  if (!battle || !scene || !scene->sceneNodes) return;
  // A line with fewer places than roles puts the rest on the line's own node: with three children,
  // i = 3 gives the line itself. A missing line gives null, which LoadRoleAt turns away.
  const auto place = [](engine::Ref<engine::Node> line, int i) {
    return line && i < line->ChildCount() ? line->Child(i) : line;
  };
  const auto myNode = scene->sceneNodes->Get("myStaffNode");
  const auto enemyNode = scene->sceneNodes->Get("enemyStaffNode");
  for (int i = 0; i < battle->data.Ours.Count(); ++i) {
    LoadRoleAt(battle->data.Ours[i], place(myNode, i), DestinationDir::Right);
  }
  for (int i = 0; i < battle->data.Enemies.Count(); ++i) {
    LoadRoleAt(battle->data.Enemies[i], place(enemyNode, i), DestinationDir::Left);
  }
}

// A role that is empty or lacks a loader, a component or a node is skipped, so one bad entry does
// not stop the rest of the team.
void RoleSystem::LoadRoleAt(const RoleEntity& role, engine::Ref<engine::Node> node, DestinationDir facing) {
  const auto loader = role ? role->Get<RoleLoader>() : nullptr;
  const auto component = role ? role->Get<RoleComponent>() : nullptr;
  if (!loader || !component || !node) return;
  // The place in the line is the character's own spot, to which it walks back after its pair.
  loader->SetParent(node, false);
  loader->Load(component->data.res);
  // Follows Load because the mover passes a position on only when it has a transform, and that
  // comes with the figure.
  if (const auto mover = role->Get<MoveComponent>()) {
    mover->SetPosition(node->Position());
    mover->SetDirection(facing);
  }
  loader->SetActive(false);
}

// Unlike LoadRoleAt, this sets no position and turns both teams to the left. The role must not be
// empty, as it is used unchecked.
void RoleSystem::LoadRole(const RoleEntity& role, engine::Ref<engine::Node> node) {
  const auto loader = role->Get<RoleLoader>();
  const auto component = role->Get<RoleComponent>();
  if (!loader || !component) return;
  loader->SetParent(node, true);
  loader->Load(component->data.res);
  if (const auto mover = role->Get<MoveComponent>()) mover->SetDirection(DestinationDir::Left);
  loader->SetActive(false);
}

void AnimationSystem::Awake() { world()->evt->Add<AnimEvent>(this, {this, &AnimationSystem::OnAnim}); }

// An event for a character whose figure is still loading is not lost: Play stores the request for
// SetAnimator.
void AnimationSystem::OnAnim(AnimEvent& event) {
  if (!event.entity) return;
  if (const auto animator = event.entity->Get<SkeletonAnimator>()) {
    animator->Play(event.animName, event.layer, event.mixTime, event.loop, event.timeScale);
  }
}

void BattleControlSystem::Awake() {
  world()->evt->Add<BattleSkip>(this, [this](BattleSkip&) {
    // The context is looked up when the event arrives, not when the handler is added, and a
    // context of another type ignores the skip.
    if (const auto battle = context().As<BattleContext>()) battle->Skip();
  });
}

// --- Factories ---

namespace {

struct BattleFactoryHolder {
  BattleFactory factory;
};

}  // namespace

BattleFactory& BattleFactory::Instance() { return engine::PerRun<BattleFactoryHolder>().factory; }

// Asked of the current world on every call, so the factory, which can outlast a battle, holds no
// manager of an earlier one. Null when there is no world.
engine::Ref<EntityManager> BattleFactory::entityManager() const {
  BattleWorld* world = BattleWorld::Instance();
  return world ? world->entity : nullptr;
}

// Every kind of role ends up here, with its RoleType as the kind. Outside a battle the result is
// an empty role, which callers have to expect.
RoleEntity BattleFactory::Create(int kind) {
  const auto manager = entityManager();
  if (!manager) return {};
  const engine::Ref<Entity_ECS> entity = manager->Create<Entity_ECS>(kind);
  if (const auto factory = Get(kind)) factory->InitEntity(*entity);
  return entity;
}

void BattleFactory::OnRegister() {
  // A job without a factory of its own still makes a role, with nothing to do at a station.
  _factory = Register<RoleFactory>(static_cast<int>(RoleType::None));
  Register<BillFactory>(static_cast<int>(RoleType::Bill));
  Register<CookFactory>(static_cast<int>(RoleType::Cook));
  Register<GreeterFactory>(static_cast<int>(RoleType::Greeter));
  Register<PrepareFoodFactory>(static_cast<int>(RoleType::PrepareFood));
  Register<WaiterFactory>(static_cast<int>(RoleType::Waiter));
  Register<WashFactory>(static_cast<int>(RoleType::Washer));
  Register<JudgeFactory>(static_cast<int>(RoleType::Judge));
}

// MoveComponent and BehaviourManager are not in this list because RoleComponent::Awake adds them.
void RoleFactory::AddCommonComponents(Entity_ECS& entity) {
  entity.Add<RoleLoader>();
  entity.Add<SkeletonAnimator>();
  entity.Add<RoleComponent>();
  entity.Add<ModelShowComponent>();
}

namespace {
// Adds the listed behaviours to the role's manager, from left to right. It relies on the common
// components being there already, since the manager comes with RoleComponent.
template <class... Behaviours>
void AddWork(Entity_ECS& entity) {
  const auto manager = entity.Get<BehaviourManager>();
  (manager->AddBehaviour<Behaviours>(), ...);
}
}  // namespace

void BillFactory::AddComponents(Entity_ECS& entity) { AddWork<Bill>(entity); }
// Cooking enters ProductDisplay when it ends, so the two must be registered together; the same
// goes for PrepareFood below.
void CookFactory::AddComponents(Entity_ECS& entity) { AddWork<Cooking, ProductDisplay>(entity); }
void GreeterFactory::AddComponents(Entity_ECS& entity) { AddWork<Greet>(entity); }
void PrepareFoodFactory::AddComponents(Entity_ECS& entity) { AddWork<PrepareFood, ProductDisplay>(entity); }
void WaiterFactory::AddComponents(Entity_ECS& entity) { AddWork<Waiter>(entity); }
void WashFactory::AddComponents(Entity_ECS& entity) { AddWork<Wash>(entity); }

}  // namespace ECS::Battle
