#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/core/TypeNames.h"
#include "framework/core/pools/UObjectPool.h"

// One pool for each of several templates. A pool is named as its template's class or, when that is taken, as its node.
template <class T>
class UObjectPoolGroup {
 public:
  // Takes every active `T` below `root` as a template.
  void InitPools(const engine::Node& root) {
    for (const engine::Ref<T>& source : root.GetComponentsInChildren<T>()) AddItem(*source);
  }
  void AddItem(T& source) {
    const std::string className = Core::ShortTypeName(typeid(source));
    pools[pools.Contains(className) ? source.GetNode().Name() : className].Init(source, source.GetNode().Parent());
  }
  Korvel::Pool::UObjectPool<T>* GetPool(const std::string& key) { return pools.Find(key); }

  // A copy from the pool `res` or, for an empty name, from that of the class; null when there is no such pool.
  engine::Ref<T> Pop(const std::type_info& type, const std::string& res = {}) {
    const std::string className = Core::ShortTypeName(type);
    auto* pool = GetPool(res.empty() ? className : res);
    if (!pool) return {};
    if (pool->ItemType() != type) {
      engine::Log::Error("Pool Item Type: {} is not the same as {}", res, className);
      return {};
    }
    const engine::Ref<T> copy = pool->Pop();
    if (!res.empty()) objTypes[copy->InstanceId()] = res;
    return copy;
  }
  void Push(T& copy) {
    const std::string key = objTypes.Get(copy.InstanceId(), Core::ShortTypeName(typeid(copy)));
    auto* pool = GetPool(key);
    if (!pool) return engine::Log::Error("cannot push pool:{}", key);
    pool->Push(copy);
  }

 private:
  engine::OrderedMap<std::string, Korvel::Pool::UObjectPool<T>> pools;
  engine::OrderedMap<int, std::string> objTypes;  // the pools of the copies that were asked for by name
};
