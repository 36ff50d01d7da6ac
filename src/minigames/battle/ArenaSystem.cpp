/*
 * Loads the arena of a battle round and gives each cook a station in it. InitRoundRoles fills the
 * map of roles, LoadArena starts the loader, and OnArenaLoadDisplay then resets the stations,
 * plays the opening animation and pairs roles with stations. GetRoleArena reads those pairs
 * afterwards. The roles must be in the map before the arena is displayed, since pairing happens
 * only then.
 */
#include "minigames/battle/ArenaSystem.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/FoodRows.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Random.h"
#include "framework/assets/SceneObjectLoader.h"
#include "framework/core/ecs/Entity_ECS.h"
#include "framework/core/ecs/IWorld.h"
#include "framework/core/tools/VariableArrayTs.h"
#include "framework/util/widgets/EngineEx.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/Roles.h"

namespace ECS::Battle {

// --- Places ---

void IArenaUI::Describe(engine::Type<IArenaUI>& type) { type.Base<UIBind>().Field("isOur", &IArenaUI::isOur); }

void IArenaUI::Start() {
  // Nodes that were set beforehand are kept; the lookup only fills a gap.
  if (!_nodes) _nodes = GetNode().GetComponent<Core::VariableArrayTs>();
}

void BillArenaUI::Describe(engine::Type<BillArenaUI>& type) {
  type.Base<IArenaUI>().Field("uiPos", &BillArenaUI::uiPos).Field("foodNode", &BillArenaUI::foodNode);
}

void BillArenaUI::Start() {
  IArenaUI::Start();
  foods.clear();
  if (foodNode) foods = foodNode->Children();
}

void BillArenaUI::RandomFoods(const engine::List<std::string>& sprites) {
  // Fetches the children here too, so the call also works before Start has run.
  if (foods.empty() && foodNode) foods = foodNode->Children();
  // Stops at the shorter list: with five foods and three sprites, the first three change and the
  // other two keep their picture.
  for (int i = 0; i < foods.Count() && i < sprites.Count(); ++i) {
    if (const auto renderer = foods[i]->GetComponent<engine::SpriteRenderer>())
      EngineEx::SetSprite(renderer, sprites[i]);
  }
}

namespace {

void HideChildren(const engine::Ref<engine::Node>& node) {
  if (!node) return;
  for (const auto& child : node->Children()) child->SetActive(false);
}

void ShowChild(const engine::Ref<engine::Node>& node, int index) {
  // An index out of range shows nothing. Children shown earlier stay visible until Init hides them
  // all.
  if (node && index >= 0 && index < node->ChildCount()) node->Child(index)->SetActive(true);
}

}  // namespace

void CookFoodUI::Describe(engine::Type<CookFoodUI>& type) {
  type.Base<IArenaUI>().Field("foodNode", &CookFoodUI::foodNode);
}
void CookFoodUI::Init() { HideChildren(foodNode); }
void CookFoodUI::Show(int index) { ShowChild(foodNode, index); }

void PrepareFoodUI::Describe(engine::Type<PrepareFoodUI>& type) {
  type.Base<IArenaUI>().Field("foodNode", &PrepareFoodUI::foodNode);
}
void PrepareFoodUI::Init() { HideChildren(foodNode); }
void PrepareFoodUI::Show(int index) { ShowChild(foodNode, index); }

void WaiterArenaUI::Describe(engine::Type<WaiterArenaUI>& type) {
  type.Base<IArenaUI>().Field("bowl", &WaiterArenaUI::bowl);
}
void WaiterArenaUI::Init() {
  if (bowl) bowl->SetActive(true);
}

void WashArenaUI::Describe(engine::Type<WashArenaUI>& type) {
  type.Base<IArenaUI>().Field("washNode", &WashArenaUI::washNode);
}
void WashArenaUI::Init() { HideChildren(washNode); }

// --- ArenaUIBind ---

void ArenaUIBind::Describe(engine::Type<ArenaUIBind>& type) {
  type.Base<UIBind>()
      .Field("ours", &ArenaUIBind::ours)
      .Field("enemies", &ArenaUIBind::enemies)
      .Field("animations", &ArenaUIBind::animations);
}

void ArenaUIBind::Start() {
  // The first animation's length stands for the whole set.
  if (!animations.empty() && animations[0]) _animationDuration = animations[0]->Length();
}

// A rewind plays at negative speed from wherever the clip stands, so a time scale of 2 gives -2.
// Only forward play jumps back to the start.
void ArenaUIBind::PlayAnim(bool isRewind, float timeScale) {
  for (const auto& clips : animations) {
    if (!clips) continue;
    engine::ClipState* state = clips->Find();
    if (!state) continue;
    state->speed = isRewind ? -timeScale : timeScale;
    if (!isRewind) state->SetNormalizedTime(0);
    clips->Play();
  }
}

// Rebuilds both lists from the stations below this node, sorted by their isOur flag.
void ArenaUIBind::AutoAdd() {
  ours.clear();
  enemies.clear();
  for (const auto& slot : GetNode().GetComponentsInChildren<IArenaUI>(true))
    (slot->isOur ? ours : enemies).push_back(slot);
}

// --- ArenaSystem ---

void ArenaSystem::Awake() {
  // A second Awake keeps the loader that is already there.
  if (arenaLoader) return;
  arenaLoader = Pop<SceneObjectEntityLoader>();
  arenaLoader->Init(world()->root, {this, &ArenaSystem::OnArenaLoadDisplay}, {});
}

// Both sides share one map keyed by role id, so an id has to be unique across them or the later
// entry replaces the earlier. Every place starts empty, and calling this again drops the pairs
// made before.
void ArenaSystem::InitRoundRoles(const RoundInfo& roundInfo) {
  roles.clear();
  for (const RoleEntity& role : roundInfo.Ours) {
    if (role) roles[role->id] = {role, nullptr};
  }
  for (const RoleEntity& role : roundInfo.Enemies) {
    if (role) roles[role->id] = {role, nullptr};
  }
}

void ArenaSystem::LoadArena(const std::string& arenaName, engine::Callback onLoad) {
  // Dropped before loading, so nothing is assigned to the stations of the previous arena in the
  // meantime.
  _uiBind = nullptr;
  if (arenaLoader) arenaLoader->Load(arenaName, onLoad);
}

void ArenaSystem::LoadArena(const std::string& arenaName, RoleType type, engine::Callback onLoad) {
  // Set before the load begins, as OnArenaLoadDisplay reads it to decide whether to draw foods for
  // the till.
  arenaType = type;
  LoadArena(arenaName, std::move(onLoad));
}

engine::Ref<IArenaUI> ArenaSystem::GetRoleArena(const RoleEntity& role) const {
  if (!role) return {};
  const auto found = roles.Find(role->id);
  // Empty both for an unknown role and for one that found no station.
  return found ? found->second : engine::Ref<IArenaUI>{};
}

void ArenaSystem::OnArenaLoadDisplay() {
  const auto arena = arenaLoader->obj();
  if (!arena) return;
  arenaNodes = arena->GetComponent<Core::VariableArrayTs>();
  if (const auto data = world()->data.Get<BattleArenaData>()) data->arenaNodes = arenaNodes;
  const auto scene = world()->data.Get<BattleSceneData>();
  // Without a scene or an "arena" node in it, the arena stays where the loader put it.
  if (const auto anchor = scene && scene->sceneNodes ? scene->sceneNodes->Get("arena") : nullptr) {
    arena->SetPosition(anchor->Position());
  }
  _uiBind = arena->GetComponent<ArenaUIBind>();
  // Stations are reset before anyone is assigned, and the foods come last, since BillArenaInit
  // needs _uiBind.
  InitAll();
  AssignAllArena();
  if (arenaType == RoleType::Bill) BillArenaInit();
}

void ArenaSystem::InitAll() {
  if (!_uiBind) return;
  for (const auto& slot : _uiBind->ours) {
    if (slot) slot->Init();
  }
  for (const auto& slot : _uiBind->enemies) {
    if (slot) slot->Init();
  }
  _uiBind->PlayAnim(false, world()->timeScale());
}

void ArenaSystem::AssignAllArena() {
  if (!_uiBind) return;
  // Every station first takes a cook of its own job, so that a lone washer stands at the sink even where the till
  // comes first; only then do the stations left over take the cooks left over.
  for (const bool byJob : {true, false}) {
    for (const auto* side : {&_uiBind->ours, &_uiBind->enemies}) {
      for (const auto& slot : *side) {
        if (slot) AssignArena(*slot, byJob);
      }
    }
  }
}

// Gives the station to a free role of its own side. A role of the matching job takes it at once in
// either pass; any other free role is only remembered, and gets it in the second pass.
void ArenaSystem::AssignArena(IArenaUI& slot, bool byJob) {
  for (const auto& [id, entry] : roles) {
    // A station filled in the first pass is left alone in the second.
    if (entry.second.Get() == &slot) return;
  }
  std::pair<RoleEntity, engine::Ref<IArenaUI>>* last = nullptr;
  for (auto& [id, entry] : roles) {
    auto& [role, place] = entry;
    if (place || !role) continue;
    const auto component = role->Get<RoleComponent>();
    if (!component || component->data.isMyRole != slot.isOur) continue;
    if (component->data.type == slot.roleType()) {
      place = &slot;
      return;
    }
    // Overwritten on each turn, so among several free roles without the right job the last one in
    // the map's order is taken.
    last = &entry;
  }
  if (last && !byJob) last->second = &slot;
}

void ArenaSystem::BillArenaInit() {
  // Cleared before the early returns, so an arena without a till or without food rows leaves no
  // icons from the last one.
  _billFoods.clear();
  const auto slot = _uiBind ? _uiBind->Get<BillArenaUI>(0, true) : nullptr;
  if (!slot || !slot->foodNode) return;
  const auto foods = Korvel::ConfigMgr::GetAll<Korvel::FoodConfig>();
  if (foods.empty()) return;
  for (int i = 0; i < slot->foodNode->ChildCount(); ++i) {
    // One icon per food node, each drawn on its own, so the same dish can appear more than once.
    _billFoods.push_back(foods[engine::Random::Range(0, foods.Count())]->sceneIcon);
  }
}

void ArenaSystem::OnDestroy() {
  Core::Entity::Destroy(arenaLoader);
  _uiBind = nullptr;
  arenaNodes = nullptr;
  roles.clear();
  arenaType = RoleType::None;
  _billFoods.clear();
  ISystem::OnDestroy();
}

}  // namespace ECS::Battle
