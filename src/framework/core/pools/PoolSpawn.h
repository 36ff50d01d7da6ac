#pragma once

#include <typeinfo>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "framework/core/pools/IObjectPool.h"

namespace Core::Pool {

// Makes an object for a pool that is empty.
using Maker = engine::Object* (*)();

template <class T>
engine::Object* Make() {
  return new T();
}

// A stack of idle objects of one kind, with a limit that gives way when it is hit. What a pool makes stays in memory
// until the run ends, so a stale pointer never dangles.
class PoolSpawnBase {
 public:
  static constexpr int kLimitStep = 16;

  virtual ~PoolSpawnBase() = default;

  // Only the first call does anything.
  void Init(const std::type_info& itemType, int limit = 4096, int initCount = 16);

  // The newest idle object, else one from `make`, else one of the pool's type if that is a registered one.
  virtual engine::Object* Pop(Maker make = nullptr);
  // The newest idle object, or null.
  engine::Object* PopExist();
  // False when the pool is full; its limit then grows.
  virtual bool Push(engine::Object* item, bool isForcePush = false);
  // Hands every idle object to DestroyItem.
  void Clear();

  int Count() const { return items.Count(); }
  const engine::List<engine::Ref<engine::Object>>& Items() const { return items; }
  int MaxCount() const { return maxCount; }
  void SetMaxCount(int count) { maxCount = count; }

 protected:
  virtual void DestroyItem(engine::Object& /*item*/) {}

 private:
  const std::type_info* type = nullptr;
  engine::List<engine::Ref<engine::Object>> items;
  int maxCount = 4096;
};

// A pool of plain objects that tells them when they change hands.
class PoolSpawnData : public PoolSpawnBase {
 public:
  engine::Object* Pop(Maker make = nullptr) override;
  bool Push(engine::Object* item, bool isForcePush = false) override;
};

}  // namespace Core::Pool
