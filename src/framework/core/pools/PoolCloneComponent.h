#pragma once

#include <unordered_map>

#include "engine/scene/Node.h"

namespace Core {

// Marks a copy of a clone template.
class CloneHolder : public engine::Component {
 public:
  void SetData(engine::Ref<engine::Component> copy, int templateId);

  engine::Ref<engine::Component> target;
  int type = 0;
};

// One template widget with its copies: those handed out under `popPanel`, the idle ones under `cachePanel`.
class ComponentCloneData {
 public:
  using Copy = engine::Ref<engine::Component>;

  static void Describe(engine::Type<ComponentCloneData>& type);

  // The oldest idle copy, still inactive, or a new active one; null when the template is no `T`.
  template <class T>
  engine::Ref<T> Pop() {
    return cloneItem.As<T>() ? PopCopy().As<T>() : nullptr;
  }
  void Push(Copy copy);
  // Takes every handed-out copy back.
  void ClearPopItems();
  Copy Instantiate() const;

  // Reports an error when there is none.
  engine::Ref<engine::Node> CachePanel() const;
  void SetCachePanel(engine::Ref<engine::Node> panel) { cachePanel = panel; }

  int type = 0;
  Copy cloneItem;
  engine::Ref<engine::Node> popPanel;

 private:
  Copy PopCopy();

  engine::Ref<engine::Node> cachePanel;
  engine::List<Copy> caches;
  engine::List<Copy> popItems;
};

// A panel's template widgets, found by type and id. An id of 0 or less matches any.
class CloneDataGroup {
 public:
  static void Describe(engine::Type<CloneDataGroup>& type);

  // A template of exactly type `T` wins over an earlier one that derives from it.
  template <class T>
  engine::Ptr<ComponentCloneData> GetData(int id = -1) {
    const int index = IndexOf(id, typeid(T), &IsA<T>);
    return index < 0 ? nullptr : &CloneItems[index];
  }
  template <class T>
  engine::Ref<T> Get(int id = -1) {
    const auto data = GetData<T>(id);
    return data ? data->cloneItem.template As<T>() : nullptr;
  }
  template <class T>
  engine::Ref<T> Pop(int id = -1) {
    const int index = IndexOf(id, typeid(T), &IsA<T>);
    if (index < 0) return {};
    const engine::Ref<T> copy = CloneItems[index].Pop<T>();
    if (copy) map[copy->InstanceId()] = index;
    return copy;
  }
  // Ignores what this group did not hand out.
  void Push(engine::Ref<engine::Component> copy);
  void ClearPopItems();
  void HideCloneItems();

  engine::List<ComponentCloneData> CloneItems;

 private:
  template <class T>
  static bool IsA(engine::Component& component) {
    return dynamic_cast<T*>(&component) != nullptr;
  }
  int IndexOf(int id, const std::type_info& exactType, bool (*isKind)(engine::Component&)) const;

  std::unordered_map<int, int> map;  // a copy's instance id to its template's position
};

// Hands out copies of a panel's template widgets, and hides the templates when it wakes.
class PoolCloneComponent : public engine::Component {
 public:
  static void Describe(engine::Type<PoolCloneComponent>& type);

  template <class T>
  engine::Ref<T> Pop(int id = -1) {
    return group.Pop<T>(id);
  }
  template <class T>
  engine::Ptr<ComponentCloneData> GetCloneData(int id = -1) {
    return group.GetData<T>(id);
  }
  void Push(engine::Ref<engine::Component> copy) { group.Push(copy); }
  void ClearPopItems() { group.ClearPopItems(); }

  CloneDataGroup group;

 protected:
  // A template names a widget by its node, and means the last component there.
  void OnLoaded() override;
  void Awake() override { group.HideCloneItems(); }
};

}  // namespace Core
