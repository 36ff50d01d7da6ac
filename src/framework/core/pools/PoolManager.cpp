/*
 * Supplies the limits that a pool takes on when its key is first opened; types and names not
 * singled out get a default.
 */
#include "framework/core/pools/PoolManager.h"

#include "framework/core/pools/PoolSceneObject.h"

namespace Core::Pool {

PoolLimits PoolTypeManagerConfig::For(std::type_index type) {
  return {.maxCount = 1024, .initCount = type == typeid(PoolComponent) ? 32 : 16};
}

PoolLimits PoolNameManagerConfig::For(const std::string& name) {
  if (name == "TestModel") return {.maxCount = 32, .initCount = 16};
  return {.maxCount = 64, .initCount = 32};
}

}  // namespace Core::Pool
