#pragma once

#include "engine/scene/Node.h"
#include "framework/core/TypeNames.h"
#include "framework/core/singletons/SingletonBase.h"

// A framework singleton that stands in the scene.
class SingletonComponentBase : public engine::Component, public ISingleton {
 public:
  virtual void Reset() {}
  void Dispose() override { OnDispose(); }

 protected:
  virtual void OnDispose() {}
};

// A service that a scene places. The first one to wake is the instance.
template <class T>
class SingletonComponent : public SingletonComponentBase {
 public:
  // Throws while none has woken.
  static T& Instance() { return *Find(); }
  static engine::Ref<T> Find() { return engine::PerRun<Slot>().instance; }

  // Makes the instance when there is none, and keeps it across scene loads.
  static void Create(bool isSetChild) {
    if (Find()) return;
    const auto made = engine::Node::Create(Core::ShortTypeName(typeid(T)))->template AddComponent<T>();
    Core::SingletonManager::Singleton().SetSingletonParent(made.Get(), isSetChild);
  }

 protected:
  void Awake() override {
    if (!Find()) {
      engine::PerRun<Slot>().instance = static_cast<T*>(this);
      Core::SingletonManager::Singleton().Add(*this);
    }
    OnAwake();
  }
  virtual void OnAwake() {}

 private:
  struct Slot {
    engine::Ref<T> instance;
  };
};

// An inspection aid: it lists the component singletons that were registered when it started.
class SingletonManagerDebug : public engine::Component {
 public:
  engine::List<engine::Ref<SingletonComponentBase>> list;

 protected:
  void Start() override;
};
