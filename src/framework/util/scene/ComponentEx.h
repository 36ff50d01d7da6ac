#pragma once

#include "framework/util/scene/SceneObjectExtension.h"

// The node operations, reached from any component on the node. Those that take `Component&` need a live component;
// those that take a `Ref` do nothing, or find nothing, without one.
namespace ComponentEx {

using engine::Component;
using engine::Node;
using engine::Ref;
using TransformExtension::Matches;
using TransformExtension::NameFilter;

inline bool IsNull(Ref<Component> component) { return !component; }
inline Ref<Node> NodeOf(Ref<Component> component) { return component ? &component->GetNode() : nullptr; }

// These set and read the own flag of the component's node.
void Active(Ref<Component> component, bool active);
inline void ActiveShow(Ref<Component> component) { Active(component, true); }
inline void ActiveHide(Ref<Component> component) { Active(component, false); }
bool IsActive(Ref<Component> component);
inline void HideBehindIndex(Component& component, int index) {
  TransformEx::HideBehindIndex(component.GetNode(), index);
}

template <class T>
Ref<T> Find(Ref<Component> component, std::string_view path) {
  return SceneObjectExtension::Find<T>(NodeOf(component), path);
}
template <class T>
Ref<T> FindInChildren(Ref<Component> component, std::string_view childName) {
  return SceneObjectExtension::FindInChildren<T>(NodeOf(component), childName);
}
Ref<Component> FindInChildren(Ref<Component> component, const engine::TypeInfo& type, std::string_view childName);
template <class T>
Ref<T> FindInParent(Ref<Component> component, NameFilter name = {}) {
  return SceneObjectExtension::FindInParent<T>(NodeOf(component), name);
}
template <class T>
Matches<T> FindListInChildren(Ref<Component> component, NameFilter name = {}) {
  return SceneObjectExtension::FindListInChildren<T>(NodeOf(component), name);
}
template <class T>
Matches<T> FindListInParent(Ref<Component> component, NameFilter name = {}) {
  return SceneObjectExtension::FindListInParent<T>(NodeOf(component), name);
}
inline std::string GetHierarchyPath(const Component& component) { return component.GetNode().Path(); }

template <class T>
Ref<T> GetOrAdd(Ref<Component> component) {
  return SceneObjectExtension::GetOrAddComponent<T>(NodeOf(component));
}
template <class T>
Ref<T> GetOrAddComponent(Component& component) {
  return component.GetNode().GetOrAddComponent<T>();
}

// Attaches the node when there is a parent, and in any case resets its local placement.
void ResetParent(Ref<Component> component, Ref<Node> parent);

// Tells an editor to save the component; in the running game it does nothing.
inline void SetDirty(Ref<Component>) {}

}  // namespace ComponentEx

namespace EngineObjectEx {

// Destroys a node, or one component alone, at the end of the frame.
inline void SafeDestroySelf(engine::Ref<engine::Node> node) { SceneObjectExtension::Dispose(node); }
void SafeDestroySelf(engine::Ref<engine::Component> component);

// Tells an editor to save the object; in the running game it does nothing.
inline void SetDirty(engine::Ref<engine::Object>) {}

}  // namespace EngineObjectEx

namespace EngineObjectExtension {

inline bool IsNull(engine::Ref<engine::Object> object) { return !object; }

}  // namespace EngineObjectExtension
