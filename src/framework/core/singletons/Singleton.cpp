#include "framework/core/singletons/Singleton.h"

void SingletonHub::IDestroySingleton::Retire(std::unique_ptr<IDestroySingleton> singleton) {
  if (!singleton) return;
  singleton->Expire();
  Instance().retired_.push_back(std::move(singleton));
}

void SingletonHub::Add(IDestroySingleton& singleton) {
  if (!singletonList.Contains(&singleton)) singletonList.emplace_back(singleton);
}

void SingletonHub::DestroyAll() {
  // One that is brought back meanwhile joins the new list, so the next restart still finds it.
  const auto recorded = std::exchange(singletonList, {});
  for (int i = recorded.Count() - 1; i >= 0; --i) {
    if (recorded[i]) recorded[i]->Destroy();
  }
}
