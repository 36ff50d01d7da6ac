/*
 * Loads scenes by name and searches the nodes of those that are open. Load builds the file's node
 * tree and hands it to the Stage, which keeps the scenes. Searches go depth first through Roots(),
 * so the earlier root wins.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Content.h"
#include "engine/scene/Stage.h"
#include "engine/scene/markup/TemplateBuilder.h"

namespace engine::Scenes {
namespace {

// A node that is switched off hides its whole subtree. For "A/B", a node named A is asked for B;
// if that gives nothing active, the search goes on below A.
Ref<Node> FindActive(Node& node, std::string_view path) {
  if (!node.IsActiveSelf()) return {};
  const size_t slash = path.find('/');
  if (node.Name() == path.substr(0, slash)) {
    const Ref<Node> found = slash == path.npos ? node : node.Find(path.substr(slash + 1));
    if (found && found->IsActiveInHierarchy()) return found;
  }
  for (Node* child : node.ChildNodes()) {
    if (const Ref<Node> found = FindActive(*child, path)) return found;
  }
  return {};
}

int CountNodes(const List<Node*>& nodes) {
  int count = nodes.Count();
  for (const Node* node : nodes) count += CountNodes(node->ChildNodes());
  return count;
}

}  // namespace

bool Exists(std::string_view name) { return Content::Find("scenes", name).has_value(); }

Ref<Scene> Load(std::string_view name, Mode mode) {
  const auto file = Content::Find("scenes", name);
  if (!file) throw Error(fmt::format("there is no scene named {}", name));
  // Built before the stage is touched, so a failure here leaves the open scenes standing.
  Node& content = TemplateBuilder::Build(*file);
  return Stage::Get().OpenScene(std::string(name), content, mode);
}

void Unload(Ref<Scene> scene) {
  if (scene) Stage::Get().CloseScene(*scene);
}

Ref<Scene> Active() { return Stage::Get().ActiveScene(); }
void SetActive(Ref<Scene> scene) { Stage::Get().SetActiveScene(*scene); }
Ref<Scene> Find(std::string_view name) { return Stage::Get().FindScene(name); }
List<Node*> Roots() { return Stage::Get().Roots(); }
int NodeCount() { return CountNodes(Roots()); }

Ref<Node> FindNode(std::string_view path) {
  for (Node* root : Roots()) {
    if (const Ref<Node> found = FindActive(*root, path)) return found;
  }
  return {};
}

}  // namespace engine::Scenes
