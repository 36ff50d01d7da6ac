#pragma once

#include <array>

#include "engine/scene/Scenes.h"

namespace engine {

// Owns every node and scene, drives the components' per-frame hooks and carries out destruction. Internal to the
// scene graph. Nothing is freed before the end of a frame, so a node may destroy itself in the middle of a call.
class Stage : public Object {
 public:
  static Stage& Get();
  Stage();

  int NextInstanceId() { return ++lastInstanceId_; }
  // A dormant node, in no scene.
  Node& NewNode(std::string name);
  // Puts a component that was just enabled on the per-frame lists.
  void Enlist(Component& component);

  void DestroyLater(Node& node) { doomedNodes_.emplace_back(node); }
  void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }
  void DestroyNow(Node& node);
  void DestroyNow(Component& component);

  // Makes the children of the dormant `content` the roots of a new scene.
  Ref<Scene> OpenScene(std::string name, Node& content, Scenes::Mode mode);
  void CloseScene(Scene& scene);
  Scene& KeptScene() { return kept_; }
  Scene& ActiveScene();
  void SetActiveScene(Scene& scene) { active_ = scene; }
  Ref<Scene> FindScene(std::string_view name) const;
  List<Node*> Roots() const;

 private:
  void RunStarts();
  void RunFixedSteps();
  void Tick(Component::TickPhase phase, std::string_view hookName, void (Component::*hook)());
  template <class... Args>
  void Broadcast(void (Component::*hook)(Args...), Args... args);

  void FinishSubtree(Node& node);
  void Bury(Node& node);
  void DestroyDoomed();
  void DestroyEverything();

  int lastInstanceId_ = 0;
  std::unordered_map<const Node*, std::unique_ptr<Node>> nodes_;
  Scene kept_{"Kept"};
  std::vector<std::unique_ptr<Scene>> scenes_;
  Ref<Scene> active_;

  List<Ref<Component>> unstarted_;
  std::array<std::vector<Ref<Component>>, Component::kTickPhaseCount> ticking_;
  float fixedTimeOwed_ = 0;

  List<Ref<Node>> doomedNodes_;
  List<Ref<Component>> doomedComponents_;
  std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace engine
