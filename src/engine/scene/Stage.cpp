/*
 * Runs the components' hooks phase by phase and takes nodes, components and scenes out of the
 * graph. Enlist feeds the lists that RunStarts and Tick work through, and a component gets its
 * Start before its first tick. Destruction runs the finishing hooks while the tree is still
 * linked, then unlinks it, expires the objects and moves them to `graveyard_`, which DestroyDoomed
 * empties. Hooks may enable, move or destroy things at nearly every step, so the loops work on
 * copies, indices or checked references.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"
#include "engine/scene/RectTransform.h"

namespace engine {

Stage& Stage::Get() { return PerRun<Stage>(); }

Stage::Stage() {
  Loop::On(Phase::Start).Add({this, &Stage::RunStarts});
  Loop::On(Phase::FixedUpdate).Add({this, &Stage::RunFixedSteps});
  Loop::On(Phase::Update).Add({this, [this] { Tick(Component::kUpdate, "Update", &Component::Update); }});
  Loop::On(Phase::LateUpdate).Add({this, [this] {
                                     Tick(Component::kLateUpdate, "LateUpdate", &Component::LateUpdate);
                                   }});
  Loop::On(Phase::Destroy).Add({this, &Stage::DestroyDoomed});
  Application::OnPause().Add({this, [this](bool paused) { Broadcast(&Component::OnAppPause, paused); }});
  Application::OnFocus().Add({this, [this](bool focused) { Broadcast(&Component::OnAppFocus, focused); }});
  Application::OnQuit().Add({this, [this] { Broadcast(&Component::OnAppQuit); }});
  Application::OnShutdown().Add({this, &Stage::DestroyEverything});
}

Node& Stage::NewNode(std::string name) {
  std::unique_ptr<Node> node(new Node(std::move(name)));
  const Node* key = node.get();
  return *(nodes_[key] = std::move(node));
}

void Stage::Enlist(Component& component) {
  if (!component.started_) unstarted_.emplace_back(component);
  for (int phase = 0; phase < Component::kTickPhaseCount; ++phase) {
    // `listed_` stays set until Tick drops the entry, so switching a component off and on between
    // passes doesn't list it twice.
    if (component.ticks_[phase] && !std::exchange(component.listed_[phase], true)) {
      ticking_[phase].emplace_back(component);
    }
  }
}

void Stage::RunStarts() {
  // The count is read anew each round, as a Start may enlist more. A component that isn't running
  // is dropped here, and Enlist adds it again when it is next enabled.
  for (int i = 0; i < unstarted_.Count(); ++i) {
    Component* component = unstarted_[i].Get();
    if (component && component->running_ && !std::exchange(component->started_, true)) {
      component->RunHook("Start", &Component::Start);
    }
  }
  unstarted_.clear();
}

void Stage::RunFixedSteps() {
  // With a step of 0.02 and a frame of 0.05, two steps run and 0.01 is carried into the next
  // frame.
  for (fixedTimeOwed_ += Time::DeltaTime(); fixedTimeOwed_ >= Time::kFixedDeltaTime;
       fixedTimeOwed_ -= Time::kFixedDeltaTime) {
    Tick(Component::kFixedUpdate, "FixedUpdate", &Component::FixedUpdate);
  }
}

// Components enabled during the pass wait for the next one.
void Stage::Tick(Component::TickPhase phase, std::string_view hookName, void (Component::*hook)()) {
  RunStarts();
  auto& components = ticking_[phase];
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i].Get();
    if (component && component->running_ && component->started_) component->RunHook(hookName, hook);
  }
  // Entries leave only after the pass, so the indices above hold. Clearing `listed_` lets Enlist
  // add the component again.
  std::erase_if(components, [phase](const Ref<Component>& entry) {
    Component* component = entry.Get();
    if (!component) return true;
    component->listed_[phase] = component->running_ && component->ticks_[phase];
    return !component->listed_[phase];
  });
}

template <class... Args>
void Stage::Broadcast(void (Component::*hook)(Args...), Args... args) {
  for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
    if (component && component->woken_) Guard("Application notice", [&] { ((*component).*hook)(args...); });
  }
}

void Stage::DestroyNow(Node& node) {
  if (std::exchange(node.dying_, true)) return;
  node.destroyPending_ = true;
  node.RefreshActivity();
  FinishSubtree(node);
  // Read before Unlink, and told last, when the node is no longer among its children.
  Node* const parent = node.parent_;
  node.Unlink();
  Bury(node);
  if (parent) parent->NotifyChildrenChanged();
}

void Stage::FinishSubtree(Node& node) {
  for (size_t i = 0; i < node.components_.size(); ++i) node.components_[i]->Finish();
  for (const Ref<Node>& child : node.Children()) {
    // A hook may have destroyed this child or moved it to another parent, which leaves it out of
    // this destruction.
    if (child && child->parent_ == &node) FinishSubtree(*child);
  }
}

void Stage::Bury(Node& node) {
  auto entry = nodes_.extract(&node);
  // No entry means that the node is already buried.
  if (!entry) return;
  graveyard_.push_back(std::move(entry.mapped()));
  node.dying_ = true;
  node.Expire();
  for (const auto& component : node.components_) component->Expire();
  for (Node* child : node.children_) Bury(*child);
}

void Stage::DestroyNow(Component& component) {
  component.Finish();
  component.Expire();
  Node& node = component.GetNode();
  if (node.rect_ == &component) {
    node.rect_ = nullptr;
    // Sizes kept by the children were worked out from this rectangle.
    RectTransform::NoteChange();
  }
  // Looked up only after Finish, whose hooks may have changed the list.
  const auto entry = std::find_if(node.components_.begin(), node.components_.end(),
                                  [&](const auto& owned) { return owned.get() == &component; });
  graveyard_.push_back(std::move(*entry));
  node.components_.erase(entry);
}

// The hooks of one destruction may ask for more.
void Stage::DestroyDoomed() {
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    // The list is emptied before any hook runs, so new requests land in a fresh one and the outer
    // loop picks them up.
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      if (component) DestroyNow(*component);
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
      if (node) DestroyNow(*node);
    }
  }
  std::exchange(graveyard_, {});
}

// The kept nodes go last: they are the services that the others' hooks still call.
void Stage::DestroyEverything() {
  // The roots are gathered again each time, since hooks may add or remove some. Roots() puts the
  // kept ones first, so taking from the back leaves them for last.
  for (List<Node*> roots = Roots(); !roots.empty(); roots = Roots()) DestroyNow(*roots.back());
  DestroyDoomed();
  std::exchange(nodes_, {});
}

Ref<Scene> Stage::OpenScene(std::string name, Node& content, Scenes::Mode mode) {
  while (mode == Scenes::Mode::Single && !scenes_.empty()) CloseScene(*scenes_.back());
  const Ref<Scene> scene = *scenes_.emplace_back(std::make_unique<Scene>(std::move(name)));
  if (mode == Scenes::Mode::Single) active_ = scene;

  std::vector<Component*> waking;
  // Goes through a copy, because Unlink takes the root out of `children_`.
  for (Node* root : List<Node*>(content.children_)) {
    root->Unlink();
    root->Link(nullptr, scene.Get());
    root->CollectActivityChanges(waking);
  }
  DestroyNow(content);
  // Waking waits until all the roots are linked, so the first hook can already find the last node
  // of the scene.
  for (Component* component : waking) component->Refresh();
  return scene;
}

void Stage::CloseScene(Scene& scene) {
  const auto isThis = [&](const auto& owned) { return owned.get() == &scene; };
  const auto entry = std::find_if(scenes_.begin(), scenes_.end(), isThis);
  if (entry == scenes_.end()) return;
  // The scene leaves the list before its nodes are destroyed, so their hooks no longer find it by
  // name, yet the object lives on in `graveyard_` for the loop below.
  graveyard_.push_back(std::move(*entry));
  scenes_.erase(entry);
  scene.Expire();
  for (const Ref<Node>& root : scene.Roots()) {
    if (root && root->scene_ == &scene) DestroyNow(*root);
  }
}

Scene& Stage::ActiveScene() {
  // Once the active scene has expired, the oldest open one takes over, or a new nameless one if
  // none is open.
  if (active_) return *active_;
  if (scenes_.empty()) scenes_.push_back(std::make_unique<Scene>(""));
  return *(active_ = *scenes_.front());
}

Ref<Scene> Stage::FindScene(std::string_view name) const {
  for (const auto& scene : scenes_) {
    if (scene->Name() == name) return *scene;
  }
  return {};
}

List<Node*> Stage::Roots() const {
  List<Node*> roots = kept_.roots_;
  for (const auto& scene : scenes_) roots.Append(scene->roots_);
  return roots;
}

}  // namespace engine
