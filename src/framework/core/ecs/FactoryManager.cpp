/*
 * Builds entities' components through factories kept by kind, which are registered on the first
 * lookup.
 */
#include "framework/core/ecs/FactoryManager.h"

#include "engine/core/Log.h"

namespace ECS {

Entity_ECS& IEntityFactory::InitEntity(Entity_ECS& entity) {
  AddCommonComponents(entity);
  AddComponents(entity);
  return entity;
}

void FactoryManager::Register() {
  // Set before OnRegister, so that a lookup from inside it does not start the registration again.
  registered_ = true;
  // The map is emptied first, or registering the same kinds again would throw. The default is
  // cleared only if it is one of the factories dropped here.
  for (const auto& [kind, factory] : std::exchange(factories, {})) {
    if (_factory == factory.get()) _factory = nullptr;
  }
  OnRegister();
}

IEntityFactory* FactoryManager::Add(int kind, std::unique_ptr<IEntityFactory> factory) {
  const auto [entry, isNew] = factories.emplace(kind, std::move(factory));
  if (!isNew) throw engine::Error(fmt::format("entity kind {} has two factories", kind));
  return entry->second.get();
}

engine::Ptr<IEntityFactory> FactoryManager::GetFactory(int kind) {
  if (!registered_) Register();
  if (const auto found = factories.find(kind); found != factories.end()) return found->second.get();
  engine::Log::Error("未注册MapItemType:{0} {0},请创建 该类型的 创建器,并继承 IEntityFactory", kind);
  return nullptr;
}

engine::Ptr<IEntityFactory> FactoryManager::Get(int kind) {
  const engine::Ptr<IEntityFactory> factory = GetFactory(kind);
  // The missing kind is logged even when the default steps in.
  return factory ? factory : _factory;
}

}  // namespace ECS
