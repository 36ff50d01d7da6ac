/*
 * Links a system to its world and context, and its listeners to the world's event system. The
 * system itself is the target, so it has one listener for each event class.
 */
#include "framework/core/ecs/ISystem.h"

#include "framework/core/ecs/EventSystem.h"
#include "framework/core/ecs/IWorld.h"

namespace ECS {

void ISystem::SetWorld(IWorld& owner, engine::Ref<IContext> ownerContext) {
  _world = owner;
  _context = ownerContext;
}

void ISystem::Listen(const std::type_info& event, EventAction<IEvent> action, int sortPosition) {
  _world->evt->Handler(event).TryAdd(this, std::move(action), sortPosition);
}

void ISystem::StopListening(const std::type_info& event) { _world->evt->Remove(event, this); }

void ISystem::RemoveEvents() {
  // Without a world or its event system there is nothing to remove.
  if (_world && _world->evt) _world->evt->Remove(static_cast<IEventTarget*>(this));
}

}  // namespace ECS
