#pragma once

#include "engine/core/Cast.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;
class Scene;

// An object of the scene graph: a name, a placement, components and ordered children. Nodes are made by `Create`,
// `Clone` or a template, and live until they, a node above them or their scene are destroyed.
class Node final : public Object {
 public:
  static void Describe(Type<Node>& type);

  // An active node under `parent`, or at the root of the active scene. It takes its parent's layer.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});

  // A deep copy named "<name>(Clone)" with the same local placement. References into the copied subtree point into
  // the copy. It wakes inside this call, if it is active.
  Ref<Node> Clone(Ref<Node> parent = {}) const;

  // The node stays as it is until the end of the frame.
  void Destroy();
  void DestroyNow();
  bool IsDestroyPending() const { return destroyPending_; }

  // For pools: ends every `Lease` on the nodes and components of this subtree.
  void EndSubtreeLeases();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = Clamp(layer, 0, 31); }
  int InstanceId() const { return instanceId_; }
  // The names from the root down, joined by "/".
  std::string Path() const;

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // --- Hierarchy ---

  Ref<Node> Parent() const { return parent_; }
  // Makes this the last child. Without `keepWorldPlacement`, the local placement stays.
  void SetParent(Ref<Node> parent, bool keepWorldPlacement = true);
  // True for `ancestor` itself too.
  bool IsUnder(const Node& ancestor) const;

  int ChildCount() const { return children_.Count(); }
  Ref<Node> Child(int index) const { return children_[index]; }
  // A snapshot, safe to walk while children come and go.
  List<Ref<Node>> Children() const { return {children_.begin(), children_.end()}; }
  // The live list, for walks that change nothing.
  const List<Node*>& ChildNodes() const { return children_; }
  Node* ParentNode() const { return parent_; }

  // The node at a path such as "a/b/c" below this one, active or not.
  Ref<Node> Find(std::string_view path) const;
  // The first node of that name at any depth below this one, active or not.
  Ref<Node> FindDeep(std::string_view name) const;

  int SiblingIndex() const;
  // The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  // Moves the root above this node to the scene that no load replaces.
  void KeepAcrossScenes();
  Ref<Scene> GetScene() const;

  // --- Placement. Angles are degrees, counter-clockwise; a turn about x or y only foreshortens. ---

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, position_.z)); }
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  // Keeps z.
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }

  Vec3 LocalEulerAngles() const { return eulerAngles_; }
  void SetLocalEulerAngles(Vec3 degrees);
  Vec3 EulerAngles() const;
  void SetEulerAngles(Vec3 degrees);
  // About z.
  float LocalRotation() const { return eulerAngles_.z; }
  void SetLocalRotation(float degrees) { SetLocalEulerAngles({eulerAngles_.x, eulerAngles_.y, degrees}); }

  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  // The product of the scales from the root down.
  Vec3 WorldScale() const;

  const Affine& LocalToWorld() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Where the node stands in the world now, kept to turn a world point into its own as InverseTransformPoint does.
  struct Frame {
    Affine placement;
    float z = 0;
    Vec3 InverseTransformPoint(Vec3 world) const;
  };
  Frame WorldFrame() const;

  // The node's rectangle, if it is part of the interface.
  Ref<RectTransform> GetRect() const;
  RectTransform* RectOrNull() const { return rect_; }

  // --- Components. `T` may be a base class or an interface. ---

  // The component wakes inside this call when the node is active.
  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }
  Component& AddComponent(std::unique_ptr<Component> component);

  template <class T>
  Ref<T> GetComponent() const {
    return static_cast<T*>(FindComponent(&Cast<T>, Search::Self, true));
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  // These search this node first, whether it is active or not.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return static_cast<T*>(FindComponent(&Cast<T>, Search::Down, includeInactive));
  }
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const {
    return static_cast<T*>(FindComponent(&Cast<T>, Search::Up, includeInactive));
  }
  template <class T>
  List<Ref<T>> GetComponents() const {
    return Collect<T>(Search::Self, true);
  }
  template <class T>
  List<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return Collect<T>(Search::Down, includeInactive);
  }
  // The live list, for walks that change nothing.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class RectTransform;
  friend class Stage;
  friend class TemplateBuilder;

  enum class Search { Self, Down, Up };
  using Caster = void* (*)(Component&);

  template <class T>
  static void* Cast(Component& component) {
    return CachedCast<T>(&component);
  }

  template <class T>
  List<Ref<T>> Collect(Search search, bool includeInactive) const {
    std::vector<void*> found;
    FindComponent(&Cast<T>, search, includeInactive, &found);
    List<Ref<T>> result;
    for (void* component : found) result.emplace_back(static_cast<T*>(component));
    return result;
  }

  explicit Node(std::string name);

  // The first match; with `all`, every match is put there instead.
  void* FindComponent(Caster cast, Search search, bool includeInactive, std::vector<void*>* all = nullptr) const;
  // These two change the graph and run no hook.
  Component& Attach(std::unique_ptr<Component> component);
  void Link(Node* parent, Scene* scene);
  void Unlink();
  List<Node*>* Siblings() const;
  Node& CopyUnlinked() const;
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Component*>& changed);
  void Notify(std::string_view hookName, void (Component::*hook)());
  void NotifyParentChanged();
  void NotifyChildrenChanged();
  void InvalidatePlacement();

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  int instanceId_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool dying_ = false;

  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;  // roots only; a root without a scene is dormant, as a loaded template is
  List<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  RectTransform* rect_ = nullptr;

  Vec3 position_;  // from the anchor when the node has a rectangle, else from the parent's origin
  Vec3 eulerAngles_;
  Vec3 scale_{1};
  mutable Affine world_;
  mutable Affine inverse_;  // of `world_`, worked out when first asked for
  mutable float worldZ_ = 0;
  mutable bool placementStale_ = true;
  mutable bool inverseStale_ = true;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return node_->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return node_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
  return node_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
