#pragma once

#include <memory>

#include "engine/core/List.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}
class SingletonComponentBase;

// A single instance that the framework's teardown disposes.
class ISingleton {
 public:
  virtual void Dispose() = 0;

 protected:
  ~ISingleton() = default;
};

// A framework singleton that needs no node.
class SingletonItem : public engine::Object, public ISingleton {
 public:
  // Runs when the instance is made, and again when the game manager boots after that.
  virtual void OnAwake() {}
  void Dispose() override { OnDispose(); }

 protected:
  virtual void OnDispose() {}
};

namespace Core {

// The framework's singletons, in the order they came into being.
class SingletonManager {
 public:
  static SingletonManager& Singleton() { return engine::PerRun<SingletonManager>(); }

  void Add(ISingleton& singleton);
  void Remove(ISingleton* singleton);
  const engine::List<engine::Ref<ISingleton>>& Items() const { return _singletons; }

  // Wakes the plain singletons made so far; only the first call does anything.
  void Init();
  // Disposes them all. They stay listed, and stay their types' instances.
  void Dispose();

  // Keeps the component across scene loads: under singletonMono when `isSetChild`, else where it is.
  void SetSingletonParent(SingletonComponentBase* singleton, bool isSetChild);
  engine::Node& singletonMono();

 private:
  engine::Ref<engine::Node> _singletonMono;
  engine::List<engine::Ref<ISingleton>> _singletons;
  bool isInit = false;
};

}  // namespace Core

// A service that is made on first use and lasts for the run: `class RedDotManager : SingletonBase<RedDotManager>`.
template <class T>
class SingletonBase : public SingletonItem {
 public:
  static T& Instance() {
    auto& instance = engine::PerRun<Slot>().instance;
    if (!instance) {
      instance.reset(new T());
      Core::SingletonManager::Singleton().Add(*instance);
      instance->OnAwake();
    }
    return static_cast<T&>(*instance);
  }

 private:
  struct Slot {
    std::unique_ptr<SingletonItem> instance;
  };
};
