/*
 * Removes components and children from nodes at once, and builds path text by walking up the
 * parents.
 */
#include "framework/core/editor/EditorTool.h"

#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

namespace EditorTool {

void RemoveComponentHandler(engine::Node& node, const std::type_info& type) {
  for (const engine::Ref<engine::Component>& component : node.GetComponents<engine::Component>()) {
    if (component && typeid(*component) == type) engine::Stage::Get().DestroyNow(*component);
  }
}

void DestroyChildren(NodeRef node) {
  if (!node) return;
  const engine::List<NodeRef> children = node->Children();
  for (int i = children.Count() - 1; i >= 0; --i) {
    if (children[i]) children[i]->DestroyNow();
  }
}

// The path runs from the node upwards: for a node c below b below a, it appends "/c/b/a".
void _getHierarchPathLoop(const engine::Node& node, std::string& path) {
  for (const engine::Node* level = &node; level; level = level->ParentNode()) path += "/" + level->Name();
}

}  // namespace EditorTool
