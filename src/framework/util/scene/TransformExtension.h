#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"

// Showing, finding, attaching and layering nodes. Operations that take `Node&` need a live node; those that take a
// `Ref` do nothing, or find nothing, without one. The namespace goes on in TransformPlacement.h, CameraEx.h and
// EffectTiming.h.
namespace TransformExtension {

using engine::Node;
using engine::Ref;
using engine::Vec3;
// A node's layer by its instance id.
using LayerRecord = engine::OrderedMap<int, int>;
// A name to look for; none matches every node.
using NameFilter = std::optional<std::string_view>;

inline bool IsNull(Ref<Node> transform) { return !transform; }
void SetActive(Ref<Node> transform, bool active);
// Only the direct children.
void ActiveChildren(Ref<Node> transform, bool active);

// Both take effect at the end of the frame.
inline void Dispose(Node& transform) { transform.Destroy(); }
void DisposeChildren(Ref<Node> transform);

// --- Lookup. Searches go depth first, and also through inactive nodes. ---

// The node at a path such as "a/b" below this one.
Ref<Node> find(Ref<Node> transform, std::string_view path, bool isLogError = true);
// The node itself and all below it, active or not.
engine::List<Ref<Node>> Subtree(Node& transform);
// Those of them that are active in the hierarchy.
engine::List<Ref<Node>> getChilds(Node& transform);

// The node's component of a type that is only known at run time.
Ref<engine::Component> ComponentOfType(const Node& node, const engine::TypeInfo& type);

template <class T>
Ref<T> ComponentIfNamed(const Node& node, NameFilter name) {
  return !name || node.Name() == *name ? node.GetComponent<T>() : nullptr;
}

template <class T>
Ref<T> Find(Ref<Node> transform, std::string_view path) {
  const Ref<Node> found = find(transform, path, false);
  return found ? found->GetComponent<T>() : nullptr;
}

// The `T` of the first node of that name that has one, this node included.
template <class T>
Ref<T> FindInChildren(Node& transform, std::string_view childName) {
  if (const Ref<T> own = ComponentIfNamed<T>(transform, childName)) return own;
  for (Node* child : transform.ChildNodes()) {
    if (const Ref<T> found = FindInChildren<T>(*child, childName)) return found;
  }
  return nullptr;
}
Ref<engine::Component> FindInChildren(Node& transform, const engine::TypeInfo& type, std::string_view childName);

// The nearest `T` from this node up.
template <class T>
Ref<T> FindInParent(Ref<Node> transform, NameFilter name = {}) {
  for (; transform; transform = transform->Parent()) {
    if (const Ref<T> found = ComponentIfNamed<T>(*transform, name)) return found;
  }
  return nullptr;
}

// Appends the matches below the node, not its own.
template <class T>
void FindLoop(Node& transform, engine::List<Ref<T>>& list, NameFilter name = {}) {
  for (Node* child : transform.ChildNodes()) {
    if (const Ref<T> found = ComponentIfNamed<T>(*child, name)) list.push_back(found);
    FindLoop(*child, list, name);
  }
}

// A search's matches: never an empty list.
template <class T>
using Matches = std::optional<engine::List<Ref<T>>>;

template <class T>
Matches<T> FindListInChildren(Node& transform, NameFilter name = {}) {
  engine::List<Ref<T>> list;
  FindLoop(transform, list, name);
  return list.empty() ? Matches<T>() : list;
}

// From this node up.
template <class T>
Matches<T> FindListInParent(Ref<Node> transform, NameFilter name = {}) {
  engine::List<Ref<T>> list;
  for (; transform; transform = transform->Parent()) {
    if (const Ref<T> found = ComponentIfNamed<T>(*transform, name)) list.push_back(found);
  }
  return list.empty() ? Matches<T>() : list;
}

inline std::string GetHierarchyPath(const Node& transform) { return transform.Path(); }
inline std::string getHierarchyPath(const Node& transform) { return transform.Path(); }
// The node's path, continued by `path`.
std::string _getHierarchPathLoop(const Node& transform, std::string_view path = {});

// Attaches the node when there is a parent, and in any case sets its local placement.
void ResetParent(Node& transform, Ref<Node> parent, Vec3 localPosition = Vec3(0), Vec3 localRotation = Vec3(0),
                 Vec3 localScale = Vec3(1));

// --- Layers, of the node and all below it. An unknown layer name throws before anything changes. ---

// A node that `filter` refuses keeps its layer, though its children may not. The others go to `doSomething`.
void SetLayer(Node& transform, int layer, const std::function<bool(Node&)>& filter = {},
              const std::function<void(Node&)>& doSomething = {});
void SetLayer(Node& transform, std::string_view layerName);
// Nodes on `ignoreLayer` stay there.
void SetLayer(Node& transform, int layer, int ignoreLayer);
// Records each node's present layer unless one is recorded already, so that SetLayerByDic can put it back.
void SetLayerAndSaveDic(Node& transform, int layer, LayerRecord* layerDic);
void SetLayerByDic(Node& transform, const LayerRecord& layerDic);
// Only the nodes that have a renderer.
void SetRenderLayer(Node& transform, std::string_view layerName);

}  // namespace TransformExtension

namespace TransformEx {

// Hides the children from `index` on; a negative index hides none.
void HideBehindIndex(engine::Node& transform, int index);

}  // namespace TransformEx
