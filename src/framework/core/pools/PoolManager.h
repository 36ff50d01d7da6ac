/*
 * Keeps a map from key to pool, in one variant keyed by concrete type and one keyed by name. Pop
 * and Push both go through GetOrAddSpawn to OpenSpawn, which adds the pool on first use, so
 * callers need no set-up. GetSpawn and GetCurCount only look and add nothing. The config struct
 * gives a pool its first limit; the pool raises that limit when it refuses an object, until
 * ResetMaxCount puts the configured one back.
 */
#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "framework/core/pools/PoolSpawn.h"
#include "framework/core/singletons/SingletonBase.h"

namespace Core::Pool {

// How many idle objects a new pool allows, and how many it has room for.
struct PoolLimits {
  int maxCount;
  int initCount;
};

struct PoolTypeManagerConfig {
  static PoolLimits For(std::type_index type);
};

struct PoolNameManagerConfig {
  static PoolLimits For(const std::string& name);
};

// A Ref or Lease, as opposed to a plain pointer.
template <class T>
concept ObjectHolder = requires(T holder) {
  holder.Get();
};

// Many pools of one kind, each made when its key is first asked for.
template <class Self, class Key, class Spawn, class Config>
class PoolManager : public SingletonBase<Self> {
 public:
  Spawn* GetSpawn(const Key& key) {
    const auto found = _pools.find(key);
    return found == _pools.end() ? nullptr : &found->second;
  }
  // The configured limit, not the pool's present one: a name pool opened at 64 that has refused
  // one object stands at 80, yet this still gives 64.
  static int GetMaxCount(const Key& key) { return Config::For(key).maxCount; }
  static int GetInitCount(const Key& key) { return Config::For(key).initCount; }
  int GetCurCount(const Key& key) {
    const Spawn* spawn = GetSpawn(key);
    return spawn ? spawn->Count() : 0;
  }
  int TypeCount() const { return static_cast<int>(_pools.size()); }

  void ResetMaxCount() {
    for (auto& [key, spawn] : _pools) spawn.SetMaxCount(GetMaxCount(key));
  }
  // Only idle objects reach DestroyItem; those handed out are untouched. Dropping the pools also
  // invalidates any Spawn reference or pointer taken earlier.
  void ClearAll() {
    for (auto& [key, spawn] : _pools) spawn.Clear();
    _pools.clear();
  }
  void Dispose() override { ClearAll(); }

 protected:
  Spawn& OpenSpawn(const Key& key, const std::type_info& itemType, PoolLimits limits) {
    // Indexing adds an empty pool for a new key. Init ignores later calls, so `limits` counts only
    // for the call that opens the pool, and CreateSpawn leaves an existing pool's limit alone.
    Spawn& spawn = _pools[key];
    spawn.Init(itemType, limits.maxCount, limits.initCount);
    return spawn;
  }

 private:
  std::unordered_map<Key, Spawn> _pools;
};

// One pool for each concrete type.
template <class Self, class Spawn>
class PoolTypeManger : public PoolManager<Self, std::type_index, Spawn, PoolTypeManagerConfig> {
 public:
  template <std::derived_from<engine::Object> T>
  T* Pop() {
    return static_cast<T*>(GetOrAddSpawn(typeid(T)).Pop(&Make<T>));
  }
  engine::Object* Pop(const std::type_info& type) { return GetOrAddSpawn(type).Pop(); }

  void Push(engine::Object* item) {
    // Filed under the object's dynamic type, which is the key that Pop<T> looks up and what its
    // static_cast relies on.
    if (item) GetOrAddSpawn(typeid(*item)).Push(item);
  }
  // Also clears the caller's reference.
  void Push(ObjectHolder auto& holder) { Push(std::exchange(holder, nullptr).Get()); }

  Spawn& GetOrAddSpawn(const std::type_info& type) {
    return this->OpenSpawn(type, type, PoolTypeManagerConfig::For(type));
  }
  Spawn& CreateSpawn(const std::type_info& type, int limitCount = 1'000'000, int initCount = 10) {
    return this->OpenSpawn(type, type, {limitCount, initCount});
  }
  template <class T>
  void SetMaxCount(int count) {
    GetOrAddSpawn(typeid(T)).SetMaxCount(count);
  }
};

// One pool of `Item`s for each name.
template <class Self, class Spawn, class Item>
class PoolNameManager : public PoolManager<Self, std::string, Spawn, PoolNameManagerConfig> {
 public:
  engine::Ref<Item> Pop(const std::string& name) { return static_cast<Item*>(GetOrAddSpawn(name).Pop()); }

  void Push(Item* item, const std::string& name) {
    if (item) GetOrAddSpawn(name).Push(item);
  }
  // Also clears the caller's reference.
  void Push(ObjectHolder auto& holder, const std::string& name) { Push(std::exchange(holder, nullptr).Get(), name); }

  Spawn& GetOrAddSpawn(const std::string& name) {
    return this->OpenSpawn(name, typeid(Item), PoolNameManagerConfig::For(name));
  }
  void SetMaxCount(const std::string& name, int count) { GetOrAddSpawn(name).SetMaxCount(count); }
};

}  // namespace Core::Pool
