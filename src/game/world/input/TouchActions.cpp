/*
 * Runs what a tapped thing does: Touch records the dispatch and calls the virtual OnTouch under a
 * guard, which fires onTap unless a subclass changes it.
 */
#include "game/world/input/TouchActions.h"

#include "engine/core/Log.h"
#include "engine/nav/Collider.h"

void ITouchAction::Describe(engine::Type<ITouchAction>& type) {
  type.Base<Component>()
      .Field("layer", &ITouchAction::layer)
      .Field("touchType", &ITouchAction::touchType)
      .Field("onTap", &ITouchAction::onTap);
}

bool ITouchAction::Touch(const engine::Gesture& gesture, int64_t dispatchId) {
  // Set before the handler runs, because TapTarget reads it there to hand the same id on.
  touchId = dispatchId;
  bool taken = true;
  engine::Guard("ITouchAction.OnTouch", [&] { taken = OnTouch(gesture); });
  return taken;
}

void ITouchAction::EnableCollider(bool enable) {
  if (const auto box = GetComponent<engine::Collider>()) box->SetEnabled(enable);
}

bool ITouchAction::OnTouch(const engine::Gesture&) {
  onTap.Invoke();
  return true;
}

bool Tap3DAction::OnTouch(const engine::Gesture& gesture) {
  const bool taken = ITouchAction::OnTouch(gesture);
  engine::Log::Error("Tap3DAction");
  return taken;
}

void TapTarget::Describe(engine::Type<TapTarget>& type) {
  type.Base<ITouchAction>().Field("target", &TapTarget::target);
}

bool TapTarget::OnTouch(const engine::Gesture& gesture) {
  // Passing the id marks the target as reached, so its own collider, if it comes up later in this
  // dispatch, does not answer again.
  if (target) return target->Touch(gesture, touchId);
  engine::Log::Warning(" {}: Target can not be null!", GetNode().Path());
  return false;
}
