/*
 * Passes a clip's event on to the actions filed under its string parameter. The template's actions
 * and those added by code live in separate maps, and the remove methods touch only the second.
 */
#include "framework/ui/motion/AnimationEventReceiver.h"

namespace Core {

void AnimationEventReceiver::Describe(engine::Type<AnimationEventReceiver>& type) {
  type.Base<Component>()
      .Field("isLog", &AnimationEventReceiver::isLog)
      .Field("actions", &AnimationEventReceiver::_actions)
      .Action("Event", &AnimationEventReceiver::Event);
}

void AnimationEventReceiver::Event(const engine::AnimationEvent& evt) {
  if (isLog) {
    engine::Log::Debug("AnimationEventReceiver: {} and Int: {} - {}", evt.floatParameter, evt.intParameter,
                       evt.stringParameter);
  }
  if (const auto action = Get(evt.stringParameter)) action->Invoke(evt);
  // Looked up after the template's action has run, so a listener which that action adds under this
  // name still hears this event.
  if (const auto action = GetRuntime(evt.stringParameter)) action->Invoke(evt);
}

void AnimationEventReceiver::RemoveListener(const std::string& eventName, const Listener& callback) {
  if (const auto action = GetRuntime(eventName)) action->Remove(callback);
}

void AnimationEventReceiver::RemoveAllListeners(const std::string& eventName) {
  // Empties the action but leaves its entry in the map.
  if (const auto action = GetRuntime(eventName)) action->Clear();
}

}  // namespace Core
