/*
 * Keeps the tree of nodes and tells components when it changes. Link, Unlink and Attach alter the
 * graph without running hooks; the public methods call them first and then Refresh or Notify, so
 * hooks meet a finished structure. A node is active when its own flag is set and its parent is
 * active, or, for a root, when it belongs to a scene. A root without a scene is therefore dormant,
 * which lets a copy be completed before anything in it wakes.
 */
#include "engine/scene/Node.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Stage.h"

namespace engine {

void Node::Describe(Type<Node>& type) {
  type.Field("name", &Node::name_)
      .Field("tag", &Node::tag_)
      .Field("layer", &Node::layer_)
      .Field("active", &Node::activeSelf_)
      .Field("pos", &Node::position_)
      .Field("euler", &Node::eulerAngles_)
      .Field("scale", &Node::scale_)
      .Action("SetActive", &Node::SetActive)
      .Action("Destroy", &Node::Destroy);
}

Node::Node(std::string name) : name_(std::move(name)), instanceId_(Stage::Get().NextInstanceId()) {}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node& node = Stage::Get().NewNode(std::move(name));
  if (parent) node.layer_ = parent->layer_;
  // A new node has neither parent nor scene, so SetParent does not take a null parent for "no
  // change" and puts the node at the root of the active scene.
  node.SetParent(parent, false);
  return node;
}

Ref<Node> Node::Clone(Ref<Node> parent) const {
  Node& copy = CopyUnlinked();
  copy.name_ += "(Clone)";
  // Taken before SetParent, whose hooks may already destroy the copy.
  const Ref<Node> result = copy;
  copy.SetParent(parent, false);
  return result;
}

Node& Node::CopyUnlinked() const {
  // Maps each source node and component to its copy. The whole shape is built before component
  // fields are copied, because a field may refer to something that comes later in the subtree.
  std::unordered_map<const Object*, Object*> copies;
  const auto copyShape = [&](const auto& self, const Node& source) -> Node& {
    Node& copy = Stage::Get().NewNode({});
    TypeOf<Node>().CopyFields(&copy, &source);
    copies[&source] = &copy;
    for (const auto& component : source.components_) {
      const TypeInfo* type = FindType(typeid(*component));
      if (!type) throw Error(fmt::format("{} is not registered, so it cannot be copied", TypeName(typeid(*component))));
      copies[component.get()] =
          &copy.Attach(std::unique_ptr<Component>(static_cast<Component*>(type->Create().release())));
    }
    // The copied root has no scene, so the copy stays dormant and no hook runs while it is being
    // built.
    for (const Node* child : source.children_) self(self, *child).Link(&copy, nullptr);
    return copy;
  };
  Node& root = copyShape(copyShape, *this);

  const std::function<Object*(Object*)> redirect = [&](Object* target) {
    const auto found = copies.find(target);
    // A reference to something outside the subtree keeps its target.
    return found == copies.end() ? target : found->second;
  };
  for (const auto& [source, copy] : copies) {
    // Nodes had their fields copied while the shape was built.
    if (typeid(*source) == typeid(Node)) continue;
    // The cast to void yields the start of the complete object, whichever base class the map's
    // pointer refers to.
    FindType(typeid(*source))->CopyFields(TypeInfo::RecordOf(*copy), dynamic_cast<const void*>(source), redirect);
  }
  return root;
}

void Node::Destroy() {
  // The flag lets the node be queued only once, however often Destroy is called.
  if (!std::exchange(destroyPending_, true)) Stage::Get().DestroyLater(*this);
}

void Node::DestroyNow() { Stage::Get().DestroyNow(*this); }

void Node::EndSubtreeLeases() {
  EndLeases();
  for (const auto& component : components_) component->EndLeases();
  for (Node* child : children_) child->EndSubtreeLeases();
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivity();
  if (parent_) parent_->NotifyChildrenChanged();
}

// The whole subtree's flags are settled before the first hook runs, so a hook sees its children as active.
void Node::RefreshActivity() {
  std::vector<Component*> changed;
  CollectActivityChanges(changed);
  for (Component* component : changed) component->Refresh();
}

void Node::CollectActivityChanges(std::vector<Component*>& changed) {
  // The parent's flag must already be up to date, so each node settles its own before going down
  // to its children.
  const bool active = activeSelf_ && !dying_ && (parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
  // An unchanged result ends the walk, as nothing below can differ either. Switching on a child of
  // an inactive parent thus runs no activity hook.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) changed.push_back(component.get());
  for (Node* child : children_) child->CollectActivityChanges(changed);
}

void Node::SetParent(Ref<Node> parent, bool keepWorldPlacement) {
  Node* const newParent = parent.Get();
  // A node without a sibling list is still unlinked and goes on even when both parents are null.
  if (dying_ || (newParent == parent_ && Siblings())) return;
  if (newParent && newParent->IsUnder(*this)) throw Error(fmt::format("{} cannot be put under itself", Path()));

  // World values and the scene are read while the old parent is still linked, since they are
  // derived through it.
  const Vec3 position = Position(), angles = EulerAngles(), scale = WorldScale();
  const Vec2 size = rect_ ? rect_->Size() : Vec2();
  const Ref<Scene> scene = GetScene();
  Node* const oldParent = parent_;
  Unlink();
  // A node that becomes a root stays in the scene it was in; a dormant one enters the active
  // scene.
  Link(newParent, newParent ? nullptr : scene ? scene.Get() : &Stage::Get().ActiveScene());
  if (keepWorldPlacement) {
    const Vec3 outer = newParent ? newParent->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 under a parent of scale 4 becomes a local 0.5. Where the parent's scale
      // is 0 no local value could restore it, so the old one stays.
      if (outer[axis] != 0) scale_[axis] = scale[axis] / outer[axis];
    }
    if (rect_) rect_->SetSize(size);
    SetEulerAngles(angles);
    SetPosition(position);
  }

  if (rect_) rect_->Invalidate();
  NotifyParentChanged();
  RefreshActivity();
  if (oldParent) oldParent->NotifyChildrenChanged();
  if (newParent) newParent->NotifyChildrenChanged();
}

// Only a rectangle's size follows from its parent, and only a parent's rectangle.
void Node::Link(Node* parent, Scene* scene) {
  if (rect_) RectTransform::NoteChange();
  parent_ = parent;
  scene_ = scene;
  if (List<Node*>* siblings = Siblings()) siblings->push_back(this);
  InvalidatePlacement();
}

void Node::Unlink() {
  // Siblings finds the list through parent_ and scene_, so the removal has to come before they are
  // cleared.
  if (List<Node*>* siblings = Siblings()) siblings->Remove(this);
  if (rect_) RectTransform::NoteChange();
  parent_ = nullptr;
  scene_ = nullptr;
}

// Children of a node and roots of a scene are handled alike through this list; a dormant root has
// none and gets null.
List<Node*>* Node::Siblings() const { return parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr; }

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (parent_ && parent_->IsUnder(ancestor)); }

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Node* child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    // Siblings may share a name: for "a/b", when the first "a" has no "b", the search goes on to
    // the next "a".
    if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

Ref<Node> Node::FindDeep(std::string_view name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
    // Depth comes first, so a match inside the first child wins over a second child that has the
    // name itself.
    if (const Ref<Node> found = child->FindDeep(name)) return found;
  }
  return {};
}

int Node::SiblingIndex() const { return Siblings() ? Siblings()->IndexOf(this) : 0; }

void Node::SetSiblingIndex(int index) {
  List<Node*>* siblings = Siblings();
  if (!siblings) return;
  // The node is in the list itself, so the last index is still valid after its removal: moving A
  // to 2 in A, B, C leaves B, C and then appends A.
  index = Clamp(index, 0, siblings->Count() - 1);
  if ((*siblings)[index] == this) return;
  siblings->Remove(this);
  siblings->Insert(index, this);
  if (parent_) parent_->NotifyChildrenChanged();
}

void Node::KeepAcrossScenes() {
  if (parent_) return parent_->KeepAcrossScenes();
  if (!scene_) return;
  Unlink();
  // The root had a scene before and has one now, so no activity changes and no refresh is needed.
  Link(nullptr, &Stage::Get().KeptScene());
}

Ref<Scene> Node::GetScene() const { return parent_ ? parent_->GetScene() : scene_; }

Ref<RectTransform> Node::GetRect() const { return rect_; }

Component& Node::AddComponent(std::unique_ptr<Component> component) {
  const TypeInfo* type = FindType(typeid(*component));
  // The rectangle is added first, so the component finds it when it wakes.
  if (type && type->NeedsRect() && !rect_) AddComponent<RectTransform>();
  Component& added = Attach(std::move(component));
  if (&added == rect_) rect_->Invalidate();
  added.Refresh();
  return added;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  // Set before the component joins the list, since its hooks and look-ups go through the node.
  component->node_ = this;
  if (auto* rect = dynamic_cast<RectTransform*>(component.get())) {
    rect_ = rect;
    RectTransform::NoteChange();
  }
  return *components_.emplace_back(std::move(component));
}

void* Node::FindComponent(Caster cast, Search search, bool includeInactive, std::vector<void*>* all) const {
  for (const auto& component : components_) {
    void* const match = cast(*component);
    if (match && !all) return match;
    if (match) all->push_back(match);
  }
  if (search == Search::Up) {
    const Node* above = parent_;
    while (above && !includeInactive && !above->activeInHierarchy_) above = above->parent_;
    // The recursion tests the components of that ancestor and then climbs on from there.
    return above ? above->FindComponent(cast, search, includeInactive, all) : nullptr;
  }
  if (search == Search::Down) {
    for (const Node* child : children_) {
      // Only the child's own flag counts, so the search also works below an inactive or dormant
      // starting node.
      if (!includeInactive && !child->activeSelf_) continue;
      // When collecting into `all` the result is always null, so the walk does not stop at a
      // match.
      if (void* const match = child->FindComponent(cast, search, includeInactive, all)) return match;
    }
  }
  return nullptr;
}

void Node::Notify(std::string_view hookName, void (Component::*hook)()) {
  // Walked by index, because a hook may add components and make the vector move its elements.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    // Disabled components are told too; those that never woke or have finished are not.
    if (component.woken_ && !component.finished_) component.RunHook(hookName, hook);
  }
}

void Node::NotifyParentChanged() {
  Notify("OnParentChanged", &Component::OnParentChanged);
  // Read by index and count anew at each step, as hooks may change the list of children.
  for (int i = 0; i < children_.Count(); ++i) children_[i]->NotifyParentChanged();
}

void Node::NotifyChildrenChanged() { Notify("OnChildrenChanged", &Component::OnChildrenChanged); }

}  // namespace engine
