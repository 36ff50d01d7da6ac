#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "framework/core/TypeNames.h"

namespace Korvel {

// What the two kinds of component manager share: one remembered `T`, sought in the scenes or made when it is missing.
template <class T, bool kFindsInactive>
class SceneInstance : public engine::Component {
 public:
  static T& Instance() {
    if (T* known = Stored().Get()) return *known;
    if (!Find()) Stored() = engine::Node::Create(Core::ShortTypeName(typeid(T)))->template AddComponent<T>();
    return *Stored();
  }

  // The instance, or null rather than a new one. For OnDisable and OnDestroy, which also run when scenes unload.
  static engine::Ref<T> Find() {
    if (!Stored()) Stored() = engine::Scenes::FindComponent<T>(kFindsInactive);
    return Stored();
  }

 protected:
  static engine::Ref<T>& Stored() { return engine::PerRun<Slot>().instance; }

 private:
  struct Slot {
    engine::Ref<T> instance;
  };
};

// A manager on a node. The last one to wake is the instance, so an override of Awake must call this one.
template <class T>
class ComponentSingleton : public SceneInstance<T, false> {
 protected:
  void Awake() override { this->Stored() = static_cast<T*>(this); }
};

// A manager on a node, active or not, that stays idle until it is initialised.
template <class T>
class ComponentManagerBase : public SceneInstance<T, true> {
 public:
  // Only the first call does anything.
  void Initialize() {
    if (!std::exchange(isInitialize, true)) OnInitialize();
  }

  // Removes the component and leaves its node.
  virtual void DestroyManager() {
    OnDestroyManager();
    this->Destroy();
    this->Stored() = nullptr;
  }

 protected:
  virtual void OnInitialize() {}
  // Before the first OnUpdate.
  virtual void OnBegin() {}
  virtual void OnUpdate(float /*deltaTime*/) {}
  virtual void OnDestroyManager() {}

  bool isInitialize = false;
  bool isBegined = false;

 private:
  void Update() override {
    if (!isInitialize) return;
    if (!isBegined) {
      OnBegin();
      isBegined = true;
    }
    OnUpdate(engine::Time::DeltaTime());
  }
};

}  // namespace Korvel
