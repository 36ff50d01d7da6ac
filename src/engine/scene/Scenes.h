#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A named set of root nodes that are loaded and unloaded together.
class Scene final : public Object {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  List<Ref<Node>> Roots() const { return {roots_.begin(), roots_.end()}; }

 private:
  friend class Node;
  friend class Stage;

  std::string name_;
  List<Node*> roots_;
};

// The loaded scenes. A scene is a file in content/scenes.
namespace Scenes {

enum class Mode { Single, Additive };

bool Exists(std::string_view name);

// Loads the scene and wakes its nodes in hierarchy order. `Single` first destroys every other scene, and makes this
// one active. Throws, leaving everything as it was, when the file is missing or malformed.
Ref<Scene> Load(std::string_view name, Mode mode = Mode::Single);
// Destroys the scene's nodes at once.
void Unload(Ref<Scene> scene);

// New root nodes join the active scene.
Ref<Scene> Active();
void SetActive(Ref<Scene> scene);
Ref<Scene> Find(std::string_view name);

// The roots of all scenes, the kept ones first.
List<Node*> Roots();
// The first active node of that name, or at that path from a node of its first name.
Ref<Node> FindNode(std::string_view path);
// How many nodes exist, those of loaded templates aside.
int NodeCount();

template <class T>
List<Ref<T>> FindComponents(bool includeInactive = false) {
  List<Ref<T>> found;
  for (const Node* root : Roots()) {
    if (includeInactive || root->IsActiveSelf()) found.Append(root->GetComponentsInChildren<T>(includeInactive));
  }
  return found;
}

template <class T>
Ref<T> FindComponent(bool includeInactive = false) {
  for (const Node* root : Roots()) {
    if (!includeInactive && !root->IsActiveSelf()) continue;
    if (const Ref<T> found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return {};
}

}  // namespace Scenes
}  // namespace engine
