/*
 * Writes a node's place in the hierarchy as a slash-separated path, and finds nodes from such a
 * path or part of one. Both directions use the same clone stripping and sibling count, so a change
 * to either must suit both. A search walks down from the scene roots and tests each node it
 * reaches upward against the levels.
 */
#include "play/NodeNames.h"

#include <span>

#include "engine/scene/Scenes.h"

namespace play {

using namespace engine;

namespace {

std::string_view WithoutClone(std::string_view name) {
  constexpr std::string_view kClone = "(Clone)";
  while (name.ends_with(kClone)) name.remove_suffix(kClone.size());
  return name;
}

int CountAmongNamesakes(const Node& node) {
  int count = 0;
  for (const Node* sibling : node.ParentNode() ? node.ParentNode()->ChildNodes() : Scenes::Roots()) {
    if (sibling == &node) break;
    count += sibling->IsActiveSelf() && WithoutClone(sibling->Name()) == WithoutClone(node.Name());
  }
  return count;
}

bool IsLevel(const Node& node, std::string_view level) {
  const std::string_view name = WithoutClone(node.Name());
  if (WithoutClone(level) == name) return true;
  // A bare Cell matches all its namesakes; Cell[0] matches only where no active namesake comes
  // before, though PathOf leaves that count out.
  return level.starts_with(name) && level.ends_with(']') &&
         level == fmt::format("{}[{}]", name, CountAmongNamesakes(node));
}

bool HasLevels(const Node& node, std::span<const std::string_view> levels) {
  if (levels.empty() || !IsLevel(node, levels.back())) return false;
  size_t left = levels.size() - 1;
  for (const Node* above = node.ParentNode(); above && left > 0; above = above->ParentNode()) {
    // An ancestor that fits no level is skipped, so a/c finds a/b/c.
    if (IsLevel(*above, levels[left - 1])) --left;
  }
  return left == 0;
}

void Collect(Node& node, std::span<const std::string_view> levels, List<Ref<Node>>& found) {
  // Returning here drops the whole subtree, so active children of a hidden node are not found
  // either.
  if (!node.IsActiveSelf() || node.LocalScale().x == 0 || node.LocalScale().y == 0) return;
  if (HasLevels(node, levels)) found.emplace_back(node);
  for (Node* child : node.ChildNodes()) Collect(*child, levels, found);
}

}  // namespace

std::string PathOf(const Node& node) {
  std::string path = node.ParentNode() ? PathOf(*node.ParentNode()) + '/' : "";
  path += WithoutClone(node.Name());
  const int count = CountAmongNamesakes(node);
  return count == 0 ? path : fmt::format("{}[{}]", path, count);
}

bool HasName(const Node& node, std::string_view name) { return HasLevels(node, SplitWords(name, "/")); }

List<Ref<Node>> FindShown(std::string_view name) {
  const std::vector<std::string_view> levels = SplitWords(name, "/");
  List<Ref<Node>> found;
  for (Node* root : Scenes::Roots()) Collect(*root, levels, found);
  return found;
}

}  // namespace play
