/*
 * Ties components to their entity and to the world's lists. Attaching links, enters and wakes a
 * component; removal takes it out of the lists before it is destroyed.
 */
#include "framework/core/ecs/Entity_ECS.h"

#include "framework/core/ecs/IWorld.h"
#include "framework/core/pools/PoolData.h"

namespace ECS {

engine::Ref<IWorld> IComponent::world() const { return entity->world; }

engine::Ref<IContext> IComponent::context() const { return world()->context(); }

void IComponent::AddToSystem() { world()->InnerAddComponent(typeid(*this), *this); }

void Entity_ECS::Attach(IComponent& component) {
  // The links come before AddToSystem, which reaches the world through `entity`. The transform
  // itself is attached while `ts` is still null.
  _comps[typeid(component)] = component;
  component.entity = this;
  component.ts = ts;
  component.AddToSystem();
  component.Awake();
  // A display that is already loaded is announced at once.
  if (auto* render = dynamic_cast<IRender*>(&component); render && ts && ts->obj) render->OnLoadRender();
}

bool Entity_ECS::Remove(IComponent& component) {
  if (!_comps.Remove(typeid(component))) return false;
  world->RemoveComponent(component);
  if (auto* render = dynamic_cast<IRender*>(&component)) render->OnUnloadRender();
  component.Destroy();
  return true;
}

void Entity_ECS::Destroy(bool cache) {
  DestroyChildren();
  OnDestroy();
  ts = nullptr;  // it is back in the pool, and may be another entity's by the next life
  if (cache) game::poolData().Push(this);
}

void Entity_ECS::DestroyChildren() {
  // The loop runs over a copy, so a component's end may change `_comps`.
  for (const engine::Ref<IComponent>& component : comps()) {
    world->RemoveComponent(*component);
    component->Destroy();
  }
  _comps.clear();
}

}  // namespace ECS
