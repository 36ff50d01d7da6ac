/*
 * Carries placement calls on a component over to the node it sits on. A `Ref` that is not live
 * ends the call quietly, and the two position getters then answer zero. The `Script` functions
 * work on the node's rectangle instead and take a plain reference, so their component has to be
 * live. No state is kept here; attaching with a reset or a position is left to
 * SceneObjectExtension.
 */
#include "framework/util/scene/BehaviourEx.h"

#include "framework/util/scene/ScriptTransform.h"

namespace BehaviourEx {

using engine::Vec3;

void DestroyChildren(Ref<Component> behaviour) { TransformExtension::DisposeChildren(ComponentEx::NodeOf(behaviour)); }

void ResetParent(Ref<Component> behaviour, ParentNode parent) {
  if (behaviour) SceneObjectExtension::ResetParent(behaviour->GetNode(), parent);
}

// Tests the parent itself, because NodeOf turns a missing component into a null node, which the
// next overload takes as the scene's root. Without the test, a lost parent would detach the node
// instead of leaving it where it is.
void SetParent(Ref<Component> behaviour, Ref<Component> parent) {
  if (parent) SetParent(behaviour, ComponentEx::NodeOf(parent));
}

// Only the component is tested; a null `parent` is passed on and means the root.
void SetParent(Ref<Component> behaviour, Ref<engine::Node> parent) {
  if (behaviour) behaviour->GetNode().SetParent(parent);
}

void SetParent(Ref<Component> behaviour, ParentNode parent, float x, float y, float z) {
  if (behaviour) SceneObjectExtension::SetParent(behaviour->GetNode(), parent, x, y, z);
}

void SetPosition(Ref<Component> behaviour, float x, float y, float z) {
  if (behaviour) behaviour->GetNode().SetPosition(Vec3(x, y, z));
}

void SetLocalPosition(Ref<Component> behaviour, float x, float y, float z) {
  if (behaviour) behaviour->GetNode().SetLocalPosition(Vec3(x, y, z));
}

void SetScale(Ref<Component> behaviour, float x, float y, float z) {
  if (behaviour) behaviour->GetNode().SetLocalScale({x, y, z});
}

void SetRotation(Ref<Component> behaviour, float x, float y, float z) {
  if (behaviour) behaviour->GetNode().SetEulerAngles({x, y, z});
}

void SetLocalRotation(Ref<Component> behaviour, float x, float y, float z) {
  if (behaviour) behaviour->GetNode().SetLocalEulerAngles({x, y, z});
}

Vec3 position(Ref<Component> behaviour) { return behaviour ? behaviour->GetNode().Position() : Vec3(0); }

Vec3 localPosition(Ref<Component> behaviour) { return behaviour ? behaviour->GetNode().LocalPosition() : Vec3(0); }

void ScriptSetAnchoredPosition(Component& behaviour, float x, float y) {
  if (const auto rect = behaviour.GetNode().GetRect()) rect->SetAnchoredPosition({x, y});
}

void ScriptSetSizeDelta(Component& behaviour, float x, float y) {
  if (const auto rect = behaviour.GetNode().GetRect()) rect->SetSizeDelta({x, y});
}

void ScriptGetAnchoredPosition(const Component& behaviour, float& x, float& y) {
  // Cleared first, so that a node without a rectangle yields zeros and not the caller's old
  // values.
  x = y = 0;
  if (const auto rect = behaviour.GetNode().GetRect()) ScriptTransform::ScriptGetAnchoredPosition(*rect, x, y);
}

void ScriptGetSizeDelta(const Component& behaviour, float& x, float& y) {
  x = y = 0;
  if (const auto rect = behaviour.GetNode().GetRect()) ScriptTransform::ScriptGetSizeDelta(*rect, x, y);
}

}  // namespace BehaviourEx
