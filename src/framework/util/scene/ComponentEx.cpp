/*
 * Reaches the node operations through a component, mostly by handing NodeOf's result, null for a
 * missing component, to SceneObjectExtension.
 */
#include "framework/util/scene/ComponentEx.h"

namespace ComponentEx {

void Active(Ref<Component> component, bool active) { SceneObjectExtension::Active(NodeOf(component), active); }

bool IsActive(Ref<Component> component) { return component && component->GetNode().IsActiveSelf(); }

Ref<Component> FindInChildren(Ref<Component> component, const engine::TypeInfo& type, std::string_view childName) {
  return SceneObjectExtension::FindInChildren(NodeOf(component), type, childName);
}

// Goes to TransformExtension, not to SceneObjectExtension::ResetParent, which would send the node
// to the root for a null parent.
void ResetParent(Ref<Component> component, Ref<Node> parent) {
  if (component) TransformExtension::ResetParent(component->GetNode(), parent);
}

}  // namespace ComponentEx

void EngineObjectEx::SafeDestroySelf(engine::Ref<engine::Component> component) {
  if (component) component->Destroy();
}
