#pragma once

#include "framework/core/Game.h"
#include "framework/core/pools/PoolManager.h"

namespace Core::Pool {

// The shared pool of plain objects, reached as game::poolData(). Pop never gives null, and a reused object keeps the
// fields of its former life.
class PoolData : public PoolTypeManger<PoolData, PoolSpawnData> {};

}  // namespace Core::Pool

namespace Core {

// A pooled record that needs nothing of an entity.
class DataEntity : public engine::Object, public Pool::IObjectPool {
 public:
  template <class T>
  static T* Pop() {
    return game::poolData().Pop<T>();
  }
};

namespace DataEntityEx {
inline void Push(DataEntity* data) { game::poolData().Push(data); }
}  // namespace DataEntityEx

}  // namespace Core
