#pragma once

#include "framework/util/scene/TransformExtension.h"

// A parent, given as a node or as any component on it. One that is missing or destroyed stands for the scene's root.
class ParentNode {
 public:
  ParentNode(std::nullptr_t) {}
  template <std::convertible_to<engine::Ref<engine::Node>> Target>
  ParentNode(Target&& node) : node_(node) {}
  template <std::convertible_to<engine::Ref<engine::Component>> Target>
  ParentNode(Target&& target) {
    const engine::Ref<engine::Component> component(target);
    if (component) node_ = component->GetNode();
  }

  engine::Ref<engine::Node> Get() const { return node_; }

 private:
  engine::Ref<engine::Node> node_;
};

// The node operations that panels and items call on optional widgets. Those that take `Node&` need a live node;
// those that take a `Ref` do nothing, or find nothing, without one.
namespace SceneObjectExtension {

using engine::Node;
using engine::Ref;
using engine::Vec3;
using TransformEx::HideBehindIndex;
using TransformExtension::ActiveChildren;
using TransformExtension::DisposeChildren;
using TransformExtension::Find;
using TransformExtension::FindInParent;
using TransformExtension::FindListInParent;
using TransformExtension::GetHierarchyPath;

// Unlike every other null test, this counts a destroyed node as present.
inline bool IsNull(Ref<Node> node) { return !node.IsSet(); }
inline void Active(Ref<Node> node, bool active) { TransformExtension::SetActive(node, active); }

// Both take effect at the end of the frame.
void Dispose(Ref<Node> node);
inline void DestroyChildren(Ref<Node> node) { DisposeChildren(node); }
// Hides the node and moves it to the scene's root.
void PushPool(Node& node);

template <class T>
Ref<T> FindInChildren(Ref<Node> node, std::string_view childName) {
  return node ? TransformExtension::FindInChildren<T>(*node, childName) : nullptr;
}
Ref<engine::Component> FindInChildren(Ref<Node> node, const engine::TypeInfo& type, std::string_view childName);

template <class T>
TransformExtension::Matches<T> FindListInChildren(Ref<Node> node, TransformExtension::NameFilter name = {}) {
  return node ? TransformExtension::FindListInChildren<T>(*node, name) : std::nullopt;
}

template <class T>
Ref<T> GetOrAddComponent(Ref<Node> node) {
  return node ? node->GetOrAddComponent<T>() : nullptr;
}
// Throws unless the type is a registered component.
Ref<engine::Component> GetOrAddComponent(Node& node, const engine::TypeInfo& type);

// Attaches the node at its parent's origin, at scale 1 and upright in the world.
void ResetParent(Node& node, ParentNode parent, bool worldPositionStays = true);
void SetParent(Node& node, ParentNode parent, bool worldPositionStays = true);
// Attaches the node and gives it that local position.
void SetParent(Node& node, ParentNode parent, float x, float y, float z);

// Rotations are Euler degrees.
inline void SetPosition(Node& node, float x, float y, float z) { node.SetPosition(Vec3(x, y, z)); }
inline void SetLocalPosition(Node& node, float x, float y, float z) { node.SetLocalPosition(Vec3(x, y, z)); }
inline void SetScale(Node& node, float x, float y, float z) { node.SetLocalScale({x, y, z}); }
inline void SetRotation(Node& node, Vec3 rotation) { node.SetEulerAngles(rotation); }
inline void SetRotation(Node& node, float x, float y, float z) { node.SetEulerAngles({x, y, z}); }
inline void SetLocalRotation(Node& node, Vec3 rotation) { node.SetLocalEulerAngles(rotation); }
inline void SetLocalRotation(Node& node, float x, float y, float z) { node.SetLocalEulerAngles({x, y, z}); }
inline void ResetPosition(Node& node) { SetPosition(node, 0, 0, 0); }
inline void ResetLocalPosition(Node& node) { SetLocalPosition(node, 0, 0, 0); }
inline void ResetScale(Node& node) { SetScale(node, 1, 1, 1); }
inline void ResetRotation(Node& node, float = 0, float = 0, float = 0) { SetRotation(node, 0, 0, 0); }
inline void ResetLocalRotation(Node& node) { SetLocalRotation(node, 0, 0, 0); }

// Previews for an editor; in the running game they do nothing.
inline void EditorPlayAnimation(Ref<Node>) {}
inline void EditorPlayParticle(Ref<Node>) {}

}  // namespace SceneObjectExtension
