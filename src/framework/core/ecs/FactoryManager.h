#pragma once

#include <map>
#include <memory>

#include "engine/core/Ptr.h"

namespace ECS {

class Entity_ECS;

// Gives one kind of entity its components.
class IEntityFactory {
 public:
  virtual ~IEntityFactory() = default;

  Entity_ECS& InitEntity(Entity_ECS& entity);

 protected:
  virtual void AddCommonComponents(Entity_ECS& /*entity*/) {}
  virtual void AddComponents(Entity_ECS& /*entity*/) {}
};

// The factories of a world, by kind of entity. They are registered when the first one is asked for.
class FactoryManager {
 public:
  virtual ~FactoryManager() = default;

  // Drops the factories and registers them anew.
  void Register();

 protected:
  virtual void OnRegister() {}

  // Throws when the kind is taken.
  template <class T>
  T* Register(int kind) {
    return static_cast<T*>(Add(kind, std::make_unique<T>()));
  }
  // Null, with an error in the log, for an unknown kind.
  engine::Ptr<IEntityFactory> GetFactory(int kind);
  // The same, falling back on the default factory.
  engine::Ptr<IEntityFactory> Get(int kind);

  engine::Ptr<IEntityFactory> _factory;  // the default

 private:
  IEntityFactory* Add(int kind, std::unique_ptr<IEntityFactory> factory);

  std::map<int, std::unique_ptr<IEntityFactory>> factories;
  bool registered_ = false;
};

}  // namespace ECS
