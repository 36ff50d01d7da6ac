/*
 * Keeps one registry per run, which maps a concrete type to its piece, and a list of the
 * components to update each frame. Components enter through Init or their own waking, while
 * modules are made by Get on first use and pass through Adopt. Lookups by base or interface fall
 * back to a walk over the pieces.
 */
#include "framework/core/boot/GameModule.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "framework/core/TypeNames.h"
#include "framework/core/boot/IFrameworkComponent.h"
#include "framework/core/boot/ReflectModule.h"

namespace Core {
namespace {

// The map and the update list only refer to pieces; `modules` owns the ones that Adopt made, and
// scene components belong to their nodes.
struct Registry {
  GameModule::Pieces pieces;
  std::vector<std::unique_ptr<IFrameworkModule>> modules;
  engine::List<engine::Ref<IFrameworkComponent>> updateModules;
  bool isInitialized = false;
};

Registry& registry() { return engine::PerRun<Registry>(); }

}  // namespace

void GameModule::Init(const engine::Node& root) {
  if (std::exchange(registry().isInitialized, true)) return;
  for (const auto& component : root.GetComponentsInChildren<IFrameworkComponent>(true)) Add(component.Get());
}

void GameModule::Init() { Init(*engine::Scenes::FindNode("GameFramework")); }

void GameModule::Add(IFramework* piece) {
  if (!piece) return;
  // Indexing makes an empty entry for a new type, which is then filled. The same piece may arrive
  // twice, once from Init and once from its own Awake, so only a different piece of that type is
  // an error.
  engine::Ref<IFramework>& entry = registry().pieces[typeid(*piece)];
  if (!entry) {
    entry = piece;
  } else if (entry != piece) {
    engine::Log::Error("{}:重复添加 请检查逻辑", ShortTypeName(typeid(*piece)));
  }
}

void GameModule::Remove(IFramework* piece) {
  if (!piece) return;
  piece->InnerDestroy();
  // A duplicate that was refused must not take the registered piece's entry with it.
  if (Find(typeid(*piece)) == piece) registry().pieces.Remove(typeid(*piece));
}

void GameModule::Destroy() {
  for (const engine::Ref<IFramework>& piece : registry().pieces.Values()) {
    if (piece) piece->InnerDestroy();
  }
}

const GameModule::Pieces& GameModule::GetComponents() { return registry().pieces; }

ReflectModule& GameModule::reflect() { return *Get<ReflectModule>(); }

IFramework* GameModule::Find(const std::type_info& type) { return registry().pieces.Get(type).Get(); }

IFramework* GameModule::FindKind(const std::type_info& type, bool (*matches)(IFramework&)) {
  if (IFramework* exact = Find(type)) return exact;
  for (const auto& [key, piece] : registry().pieces) {
    // The match is also stored under the type that was asked for. The first
    // GetModule<IGameRestart>() walks the pieces, and the next one is answered by Find above.
    if (piece && matches(*piece)) return (registry().pieces[type] = piece).Get();
  }
  return nullptr;
}

IFrameworkModule& GameModule::Adopt(std::unique_ptr<IFrameworkModule> module) {
  IFrameworkModule& adopted = *registry().modules.emplace_back(std::move(module));
  // Waking comes before registration, so a module must not ask GameModule::Get for its own type in
  // OnAwake: it isn't found yet, and another would be made. The reference stays good if other
  // modules are adopted meanwhile, since it points to the module and not into the vector.
  adopted.Awake();
  Add(&adopted);
  return adopted;
}

void GameModule::ReportMissing(const std::type_info& type) {
  engine::Log::Error("{} : 不存在，请检查是否添加了该管理器", ShortTypeName(type));
}

void ModuleUpdateManager::AddUpdateModule(IFrameworkComponent& component) {
  // IsUpdateModule is asked only here, at waking, so a later change of its answer has no effect.
  if (component.IsUpdateModule()) registry().updateModules.emplace_back(component);
}

void ModuleUpdateManager::Update() {
  const auto& modules = registry().updateModules;
  // Count is read on every step, so a component that wakes during an OnUpdate is called in the
  // same pass. Entries aren't removed when a component ends, hence the null check.
  for (int i = 0; i < modules.Count(); ++i) {
    if (modules[i]) modules[i]->OnUpdate();
  }
}

}  // namespace Core
