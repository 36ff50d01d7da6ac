#pragma once

#include <memory>

#include "engine/core/List.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"

// The managers that a restart drops.
class SingletonHub {
 public:
  class IDestroySingleton : public engine::Object {
   public:
    virtual void Destroy() = 0;

   protected:
    // Silences a dropped singleton, and keeps its memory for the calls that may still be running in it.
    static void Retire(std::unique_ptr<IDestroySingleton> singleton);
  };

  static SingletonHub& Instance() { return engine::PerRun<SingletonHub>(); }

  void Add(IDestroySingleton& singleton);
  // The newest goes first.
  void DestroyAll();
  int Count() const { return singletonList.Count(); }

 private:
  engine::List<engine::Ref<IDestroySingleton>> singletonList;
  std::vector<std::unique_ptr<IDestroySingleton>> retired_;
};

namespace Korvel {

// A game manager that is made on first use, and anew after a restart: `class FoodManager : Singleton<FoodManager>`.
template <class T>
class Singleton : public SingletonHub::IDestroySingleton {
 public:
  static T& Instance() {
    auto& instance = engine::PerRun<Slot>().instance;
    if (instance) return static_cast<T&>(*instance);
    T* made = new T();
    instance.reset(made);
    SingletonHub::Instance().Add(*made);
    static_cast<Singleton*>(made)->OnCreate();
    return *made;
  }
  static bool HasInstance() { return engine::PerRun<Slot>().instance != nullptr; }

  // The next use of Instance makes a fresh one.
  void Destroy() override { Retire(std::move(engine::PerRun<Slot>().instance)); }

 protected:
  // Runs once Instance answers. Whatever sends events or calls other managers belongs here, not in the constructor.
  virtual void OnCreate() {}

 private:
  struct Slot {
    std::unique_ptr<IDestroySingleton> instance;
  };
};

}  // namespace Korvel
