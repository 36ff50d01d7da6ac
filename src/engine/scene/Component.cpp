/*
 * Moves a component through its life by comparing what its node and flags ask for with what has
 * already run. SetEnabled, Finish and the node's own changes all lead to Refresh, which runs the
 * hooks that are due through RunHook.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
  type.Field("enabled", &Component::enabled_).Action("SetEnabled", &Component::SetEnabled);
}

Component::Component() : instanceId_(Stage::Get().NextInstanceId()) {}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before Attach there is no node, so only the flag is kept; the node's later Refresh acts on it.
  if (node_) Refresh();
}

void Component::Destroy() { Stage::Get().DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node_->IsActiveInHierarchy()) {
    Log::Warning("{} is inactive and starts no routine", node_->Path());
    return {};
  }
  hasRoutines_ = true;
  return engine::StartRoutine(std::move(routine), this);
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) StopRoutines(*this);
}

// Any hook may switch the node or the component again, so each step looks at the state anew.
void Component::Refresh() {
  const auto isActive = [this] { return !finished_ && node_->IsActiveInHierarchy(); };
  if (isActive() && !std::exchange(woken_, true)) RunHook("Awake", &Component::Awake);
  if (const bool shouldRun = isActive() && enabled_; shouldRun != running_) {
    // Set before the hook runs, so an OnEnable that calls SetEnabled(false) gets its OnDisable
    // from the nested Refresh.
    running_ = shouldRun;
    if (shouldRun) Stage::Get().Enlist(*this);
    shouldRun ? RunHook("OnEnable", &Component::OnEnable) : RunHook("OnDisable", &Component::OnDisable);
  }
  // Disabling alone leaves routines running; only an inactive node or the component's end stops
  // them.
  if (!isActive()) StopAllRoutines();
}

void Component::Finish() {
  // With finished_ set, Refresh sees the component as inactive, so OnDisable comes before
  // OnDestroy.
  if (std::exchange(finished_, true)) return;
  Refresh();
  if (woken_) RunHook("OnDestroy", &Component::OnDestroy);
}

void Component::RunHook(std::string_view hookName, void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    Log::Exception(fmt::format("{}.{} on {}", TypeName(typeid(*this)), hookName, node_->Path()), error);
  }
}

}  // namespace engine
