/*
 * Walks node hierarchies to show, hide, find, destroy and relayer nodes. Whole-tree work goes
 * through Subtree, which first copies the tree into a list of references, so the callbacks of
 * SetLayer do not run in the middle of the recursion. Functions that take a layer name resolve it
 * through LayerNamed before touching a node. Saving and restoring layers share a record that the
 * caller owns, keyed by instance id.
 */
#include "framework/util/scene/TransformExtension.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Event.h"
#include "engine/scene/Layers.h"

namespace TransformExtension {
namespace {

using engine::Component;
using engine::List;

// Parent first, then each child with everything below it: A with children B and D, where B holds
// C, gives A, B, C, D.
void AppendSubtree(Node& node, List<Ref<Node>>& nodes) {
  nodes.emplace_back(node);
  for (Node* child : node.ChildNodes()) AppendSubtree(*child, nodes);
}

int LayerNamed(std::string_view name) {
  const int layer = engine::Layers::FromName(name);
  if (layer < 0) throw engine::Error(fmt::format("There is no layer \"{}\"", name));
  return layer;
}

}  // namespace

void SetActive(Ref<Node> transform, bool active) {
  if (transform) transform->SetActive(active);
}

void ActiveChildren(Ref<Node> transform, bool active) {
  if (!transform) return;
  for (const Ref<Node>& child : transform->Children()) SetActive(child, active);
}

void DisposeChildren(Ref<Node> transform) {
  if (!transform) return;
  // Counting down keeps the remaining indices valid even if a child leaves the list as it is
  // destroyed.
  for (int i = transform->ChildCount() - 1; i >= 0; --i) transform->Child(i)->Destroy();
}

Ref<Node> find(Ref<Node> transform, std::string_view path, bool isLogError) {
  if (!transform) return nullptr;
  const Ref<Node> found = transform->Find(path);
  if (!found && isLogError) engine::Log::Error("{} : 没有找到子对象 {}", transform->Path(), path);
  return found;
}

List<Ref<Node>> Subtree(Node& transform) {
  List<Ref<Node>> nodes;
  AppendSubtree(transform, nodes);
  return nodes;
}

List<Ref<Node>> getChilds(Node& transform) {
  return Subtree(transform).Where([](const Ref<Node>& node) { return node->IsActiveInHierarchy(); });
}

Ref<Component> ComponentOfType(const Node& node, const engine::TypeInfo& type) {
  return node.GetComponents<Component>().Find([&](const Ref<Component>& component) {
    const engine::TypeInfo* own = engine::TypeOfObject(*component);
    return own && own->IsA(&type);
  });
}

Ref<Component> FindInChildren(Node& transform, const engine::TypeInfo& type, std::string_view childName) {
  for (const Ref<Node>& node : Subtree(transform)) {
    if (node->Name() != childName) continue;
    // A node with the right name but without the component does not end the search; a later
    // namesake may still match.
    if (const Ref<Component> found = ComponentOfType(*node, type)) return found;
  }
  return nullptr;
}

std::string _getHierarchPathLoop(const Node& transform, std::string_view path) {
  return path.empty() ? transform.Path() : fmt::format("{}/{}", transform.Path(), path);
}

void ResetParent(Node& transform, Ref<Node> parent, Vec3 localPosition, Vec3 localRotation, Vec3 localScale) {
  // The placement is set anew below; keeping the world's would also pin the size of a widget that fills its parent.
  if (parent) transform.SetParent(parent, /*keepWorldPlacement=*/false);
  // These values are relative to the parent, so they are set after the attachment. Without a
  // parent argument the node is placed under the one it already has.
  transform.SetLocalPosition(localPosition);
  transform.SetLocalEulerAngles(localRotation);
  transform.SetLocalScale(localScale);
}

void SetLayer(Node& transform, int layer, const std::function<bool(Node&)>& filter,
              const std::function<void(Node&)>& doSomething) {
  for (const Ref<Node>& node : Subtree(transform)) {
    // An empty filter accepts every node. doSomething runs after the change and so sees the new
    // layer.
    if (!node || (filter && !filter(*node))) continue;
    node->SetLayer(layer);
    if (doSomething) doSomething(*node);
  }
}

void SetLayer(Node& transform, std::string_view layerName) { SetLayer(transform, LayerNamed(layerName)); }

void SetLayer(Node& transform, int layer, int ignoreLayer) {
  // The filter reads the layer before it is changed. With layer 5 and ignoreLayer 3, a node on 3
  // stays and one on 0 goes to 5.
  SetLayer(transform, layer, [=](Node& node) { return node.Layer() != ignoreLayer; });
}

void SetLayerAndSaveDic(Node& transform, int layer, LayerRecord* layerDic) {
  for (const Ref<Node>& node : Subtree(transform)) {
    // Has to come before the change below. When two calls move a node from 0 to 5 and then to 7,
    // TryAdd keeps the 0.
    if (layerDic) layerDic->TryAdd(node->InstanceId(), node->Layer());
    node->SetLayer(layer);
  }
}

void SetLayerByDic(Node& transform, const LayerRecord& layerDic) {
  // A node without a record is given its own present layer, so nodes added since the saving stay
  // as they are.
  for (const Ref<Node>& node : Subtree(transform)) node->SetLayer(layerDic.Get(node->InstanceId(), node->Layer()));
}

void SetRenderLayer(Node& transform, std::string_view layerName) {
  SetLayer(transform, LayerNamed(layerName),
           [](Node& node) { return node.GetComponent<engine::Renderer>() != nullptr; });
}

}  // namespace TransformExtension

void TransformEx::HideBehindIndex(engine::Node& transform, int index) {
  if (index < 0) return;
  const engine::List<engine::Ref<engine::Node>> children = transform.Children();
  // With five children and index 2, children 2, 3 and 4 are hidden. Earlier ones are not shown,
  // and an index past the end does nothing.
  for (int i = index; i < children.Count(); ++i) TransformExtension::SetActive(children[i], false);
}
