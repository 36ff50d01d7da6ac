/*
 * Searches a hierarchy by name, parents before their children, and resets or relayers nodes. The
 * single search stops at the first match, while the collecting one goes on to the siblings of a
 * match.
 */
#include "framework/util/scene/SceneObjectUtility.h"

#include "engine/scene/RectTransform.h"
#include "framework/util/scene/TransformExtension.h"
#include "framework/util/scene/TransformPlacement.h"

namespace Korvel::SceneObjectUtility {
namespace {

// A match ends its branch: with "a" holding another "a", only the outer one is listed.
void AppendOutermostNamed(Node& node, engine::List<Ref<Node>>& list, std::string_view name) {
  if (node.Name() == name) return list.push_back(node);
  for (Node* child : node.ChildNodes()) AppendOutermostNamed(*child, list, name);
}

}  // namespace

Ref<Node> FindChildByName(Node& trans, std::string_view name) {
  if (trans.Name() == name) return trans;
  for (Node* child : trans.ChildNodes()) {
    if (const Ref<Node> found = FindChildByName(*child, name)) return found;
  }
  return nullptr;
}

// Clearing happens here and not in the recursive helper, which would otherwise wipe the matches of
// earlier branches.
void FindAllChild(Node& t, engine::List<Ref<Node>>& list, std::string_view name) {
  list.clear();
  AppendOutermostNamed(t, list, name);
}

void GetAllChild(Node& tran, engine::List<Ref<Node>>& list) { list = TransformExtension::Subtree(tran); }

void Normalize(Node& node) {
  TransformExtension::resetLocal(node);
  // Only a node with a rectangle gets a centred pivot and is stretched.
  if (const Ref<engine::RectTransform> rect = node.GetRect()) {
    rect->SetPivot(engine::Vec2(0.5f));
    rect->Stretch();
  }
}

void ChangeLayer(Node& node, int layer) { TransformExtension::SetLayer(node, layer); }

}  // namespace Korvel::SceneObjectUtility
