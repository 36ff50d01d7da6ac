/*
 * Casts each registered singleton to a component, so that plain ones drop out of the list.
 */
#include "framework/core/singletons/SingletonComponent.h"

void SingletonManagerDebug::Start() {
  list.clear();
  for (const engine::Ref<ISingleton>& singleton : Core::SingletonManager::Singleton().Items()) {
    if (const auto component = singleton.As<SingletonComponentBase>()) list.push_back(component);
  }
}
