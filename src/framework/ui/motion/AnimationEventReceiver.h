#pragma once

#include "engine/anim/Playhead.h"
#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

namespace Core {

// Turns the events of a clip on its node into named actions. A clip writes `<event call="Event" string="name"/>`.
class AnimationEventReceiver : public engine::Component {
 public:
  using AnimationEventAction = engine::Event<engine::AnimationEvent>;
  using Listener = AnimationEventAction::Listener;

  static void Describe(engine::Type<AnimationEventReceiver>& type);

  // The template's action of that name, then the listeners that code has added.
  void Event(const engine::AnimationEvent& evt);

  engine::Ptr<AnimationEventAction> Get(const std::string& eventName) { return _actions.Find(eventName); }
  engine::Ptr<AnimationEventAction> GetRuntime(const std::string& eventName) { return _runtimeActions.Find(eventName); }
  AnimationEventAction& GetOrAddRuntime(const std::string& eventName) { return _runtimeActions[eventName]; }
  void AddListener(const std::string& eventName, Listener callback) {
    GetOrAddRuntime(eventName).Add(std::move(callback));
  }
  void RemoveListener(const std::string& eventName, const Listener& callback);
  void RemoveAllListeners(const std::string& eventName);
  // Leaves the template's actions.
  void Clear() { _runtimeActions.clear(); }

 private:
  bool isLog = false;
  engine::OrderedMap<std::string, AnimationEventAction> _actions;
  engine::OrderedMap<std::string, AnimationEventAction> _runtimeActions;
};

}  // namespace Core
