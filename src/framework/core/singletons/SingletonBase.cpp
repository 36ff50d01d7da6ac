/*
 * Wakes and disposes the registered singletons in list order, and gives singleton components a
 * shared parent node, which is found or made on first request and then remembered.
 */
#include "framework/core/singletons/SingletonBase.h"

#include "framework/core/singletons/SingletonComponent.h"
#include "framework/core/tools/Util.h"
#include "framework/util/scene/TransformExtension.h"

namespace Core {

void SingletonManager::Add(ISingleton& singleton) {
  if (!_singletons.Contains(&singleton)) _singletons.emplace_back(singleton);
}

void SingletonManager::Remove(ISingleton* singleton) {
  if (singleton) _singletons.Remove(singleton);
}

void SingletonManager::Init() {
  // The flag is set before the loop, so a nested call from an OnAwake returns at once.
  if (std::exchange(isInit, true)) return;
  // Indexed, with Count read afresh each round, because an OnAwake may create another singleton
  // and so append to this list.
  for (int i = 0; i < _singletons.Count(); ++i) {
    if (const auto item = _singletons[i].As<SingletonItem>()) item->OnAwake();
  }
}

void SingletonManager::Dispose() {
  for (int i = 0; i < _singletons.Count(); ++i) {
    if (_singletons[i]) _singletons[i]->Dispose();
  }
}

void SingletonManager::SetSingletonParent(SingletonComponentBase* singleton, bool isSetChild) {
  if (!singleton) return;
  isSetChild ? TransformExtension::ResetParent(singleton->GetNode(), singletonMono())
             : singleton->GetNode().KeepAcrossScenes();
}

engine::Node& SingletonManager::singletonMono() {
  if (!_singletonMono) _singletonMono = Util::FindOrCreate("__SingletonMono__", true);
  return *_singletonMono;
}

}  // namespace Core
