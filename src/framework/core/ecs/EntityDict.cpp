/*
 * Destroys the entities that are still there, then empties the map.
 */
#include "framework/core/ecs/EntityDict.h"

namespace ECS {

void EntityDict::Destroy() {
  for (const engine::Lease<Core::Entity>& entity : items.Values()) {
    if (entity) entity->Destroy();
  }
  items.clear();
}

}  // namespace ECS
