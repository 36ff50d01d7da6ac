/*
 * Parks returned nodes under one lasting node and spreads the destruction of discarded ones over
 * frames. Both pools park the node first and only then let the base Push decide whether to list
 * the object. Clear leads to DestroyItem, which queues the node with game::poolObj(), for
 * components too, and the cache's update action drains that queue.
 */
#include "framework/core/pools/PoolSceneObject.h"

namespace Core::Pool {
namespace {

struct CacheSlot {
  engine::Ref<SceneObjectCache> instance;
};

engine::Node& NodeOfComponent(engine::Object& item) { return dynamic_cast<engine::Component&>(item).GetNode(); }

}  // namespace

SceneObjectCache& SceneObjectCache::Singleton() {
  engine::Ref<SceneObjectCache>& instance = engine::PerRun<CacheSlot>().instance;
  if (!instance) {
    instance = engine::Node::Create("SceneObjectCache")->AddComponent<SceneObjectCache>();
    instance->GetNode().KeepAcrossScenes();
  }
  return *instance;
}

void SceneObjectCache::Cache(engine::Node& node) {
  node.SetActive(false);
  node.SetParent(GetNode());
  node.EndSubtreeLeases();
}

bool PoolSpawnObj::Push(engine::Object* item, bool /*isForcePush*/) {
  if (!item) return false;
  SceneObjectCache::Singleton().Cache(dynamic_cast<engine::Node&>(*item));
  return PoolSpawnBase::Push(item);
}

void PoolSpawnObj::DestroyItem(engine::Object& item) {
  game::poolObj().DestroyOnFrame(dynamic_cast<engine::Node&>(item));
}

engine::Object* PoolSpawnComp::Pop(Maker /*make*/) {
  engine::Object* item = PopExist();
  if (item) NodeOfComponent(*item).SetActive(true);
  return item;
}

bool PoolSpawnComp::Push(engine::Object* item, bool /*isForcePush*/) {
  if (!item) return false;
  // The object hears of its return while its node is still in place, before Cache deactivates and
  // moves it.
  if (auto* pooled = dynamic_cast<IObjectPool*>(item)) pooled->OnRecycle();
  SceneObjectCache::Singleton().Cache(NodeOfComponent(*item));
  return PoolSpawnBase::Push(item);
}

void PoolSpawnComp::DestroyItem(engine::Object& item) { game::poolObj().DestroyOnFrame(NodeOfComponent(item)); }

PoolSceneObject::PoolSceneObject() { SceneObjectCache::Singleton().AddUpdateAction({this, &PoolSceneObject::Update}); }

void PoolSceneObject::Update() {
  // An empty reference uses up a turn too, so seven queued entries take three frames: 3, 3 and 1.
  for (int i = 0; i < kDestroyedPerFrame && !destoryObjs.empty(); ++i) {
    if (destoryObjs.back()) destoryObjs.back()->Destroy();
    destoryObjs.pop_back();
  }
}

}  // namespace Core::Pool
