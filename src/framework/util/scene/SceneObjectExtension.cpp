/*
 * Implements node operations on top of Node and TransformExtension: disposal, typed lookup and
 * attaching. ParentNode has already reduced a parent to a node or null when it arrives here.
 */
#include "framework/util/scene/SceneObjectExtension.h"

namespace SceneObjectExtension {

using engine::Component;

void Dispose(Ref<Node> node) {
  if (node) node->Destroy();
}

void PushPool(Node& node) {
  node.SetActive(false);
  node.SetParent(nullptr);
}

Ref<Component> FindInChildren(Ref<Node> node, const engine::TypeInfo& type, std::string_view childName) {
  return node ? TransformExtension::FindInChildren(*node, type, childName) : nullptr;
}

// An existing component wins. The type is checked before Create, because the cast to Component
// below relies on it.
Ref<Component> GetOrAddComponent(Node& node, const engine::TypeInfo& type) {
  if (const Ref<Component> found = TransformExtension::ComponentOfType(node, type)) return found;
  if (!type.IsA(&engine::TypeOf<Component>())) throw engine::Error(type.Name() + " is no component");
  return node.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(type.Create().release())));
}

// Attaching comes first, as position and scale are local to the new parent. Rotation is set in the
// world: under a parent turned by 90 degrees, the node ends up turned by -90 locally.
void ResetParent(Node& node, ParentNode parent, bool worldPositionStays) {
  SetParent(node, parent, worldPositionStays);
  ResetLocalPosition(node);
  ResetScale(node);
  ResetRotation(node);
}

void SetParent(Node& node, ParentNode parent, bool worldPositionStays) {
  node.SetParent(parent.Get(), worldPositionStays);
}

void SetParent(Node& node, ParentNode parent, float x, float y, float z) {
  SetParent(node, parent);
  SetLocalPosition(node, x, y, z);
}

}  // namespace SceneObjectExtension
