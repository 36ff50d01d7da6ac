/*
 * Ties a component's registration to its waking and its end.
 */
#include "framework/core/boot/IFrameworkComponent.h"

#include "framework/core/boot/GameModule.h"

namespace Core {

void IFrameworkComponent::Awake() {
  // Registered before OnAwake, so the component can already be found through GameModule from
  // there.
  GameModule::Add(this);
  ModuleUpdateManager::AddUpdateModule(*this);
  OnAwake();
}

void IFrameworkComponent::Destroy() { GetNode().Destroy(); }

void IFrameworkComponent::InnerDestroy() { GetNode().Destroy(); }

// Remove also calls InnerDestroy, so ending just the component takes its whole node with it.
void IFrameworkComponent::OnDestroy() { GameModule::Remove(this); }

}  // namespace Core
