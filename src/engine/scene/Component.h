#pragma once

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"

namespace engine {

class Node;

// A piece of behaviour on a node. Its hooks run in this order:
//   Awake      once, inside the call that first makes the node active, even when the component is disabled
//   OnEnable   whenever it becomes enabled on an active node
//   Start      once, before its first Update
//   FixedUpdate, Update, LateUpdate   while it is enabled on an active node
//   OnDisable
//   OnDestroy  only if it ever woke
// An error in a hook is logged and the frame goes on. The lookups are defined in Node.h.
class Component : public Object {
 public:
  static void Describe(Type<Component>& type);

  Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *node_; }
  // Unique among the nodes and components of a run.
  int InstanceId() const { return instanceId_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // True between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return running_; }
  bool HasWoken() const { return woken_; }

  // Removes this component alone, at the end of the frame.
  void Destroy();

  // The routine ends when the node is deactivated or the component destroyed; on an inactive node it never starts.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;

 protected:
  // Once for each template, when its fields are set. What it throws is reported with file and line. Only described
  // fields reach the template's instances.
  virtual void OnLoaded() {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  // The node, or one above it, got another parent.
  virtual void OnParentChanged() {}
  // A direct child came, went, changed its place in the order, or was switched on or off.
  virtual void OnChildrenChanged() {}
  // The size of the node's rectangle may have changed.
  virtual void OnRectChanged() {}

 private:
  friend class Node;
  friend class RectTransform;
  friend class Stage;
  friend class TemplateBuilder;

  enum TickPhase : uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kTickPhaseCount };

  // Private, since they must not be called from an override: reaching one shows that it is not overridden.
  virtual void FixedUpdate() { ticks_[kFixedUpdate] = false; }
  virtual void Update() { ticks_[kUpdate] = false; }
  virtual void LateUpdate() { ticks_[kLateUpdate] = false; }

  // Runs the hooks that bring the component in line with its node and its own flag.
  void Refresh();
  void Finish();
  void RunHook(std::string_view hookName, void (Component::*hook)());

  Node* node_ = nullptr;
  int instanceId_;
  bool enabled_ = true;
  bool woken_ = false;
  bool running_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool hasRoutines_ = false;
  bool ticks_[kTickPhaseCount] = {true, true, true};
  bool listed_[kTickPhaseCount] = {};
};

}  // namespace engine
