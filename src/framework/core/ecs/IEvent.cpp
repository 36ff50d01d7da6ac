/*
 * Takes an event from the pool of its exact type, passing the maker along.
 */
#include "framework/core/ecs/IEvent.h"

#include "framework/core/pools/PoolData.h"

namespace ECS {

IEvent* IEvent::Pop(const std::type_info& type, Core::Pool::Maker make) {
  return static_cast<IEvent*>(game::poolData().GetOrAddSpawn(type).Pop(make));
}

}  // namespace ECS
