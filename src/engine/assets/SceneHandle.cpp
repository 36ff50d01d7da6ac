/*
 * Runs a scene load as a routine that shares ownership of its handle, so the load finishes even if
 * the caller drops it. Progress goes from 0 to 0.9, waits there while suspended, then becomes 1.
 */
#include "engine/assets/SceneHandle.h"

namespace engine {
namespace {

constexpr float kProgressBeforeActivation = 0.9f;

Routine UnloadLater(Ref<Scene> scene) {
  co_await NextFrame();
  Scenes::Unload(scene);
}

}  // namespace

Shared<SceneHandle> SceneHandle::Load(std::string name, Scenes::Mode mode, bool suspended) {
  const auto handle = MakeShared<SceneHandle>();
  handle->mode_ = mode;
  handle->suspended_ = suspended;
  StartRoutine(Run(handle, std::move(name)));
  return handle;
}

Routine SceneHandle::Run(Shared<SceneHandle> handle, std::string name) {
  // This frame gives the caller time to connect to onCompleted.
  co_await NextFrame();
  handle->progress_ = kProgressBeforeActivation;
  co_await WaitUntil([&handle] { return !handle->suspended_; });
  Guard("Scene", [&] { handle->scene_ = Scenes::Load(name, handle->mode_); });
  handle->done_ = true;
  // Emptied before the call, so the listeners are held no longer.
  std::exchange(handle->onCompleted, {}).Invoke(*handle);
}

bool SceneHandle::Activate() const {
  if (scene_) Scenes::SetActive(scene_);
  return static_cast<bool>(scene_);
}

RoutineHandle SceneHandle::UnloadAsync() const { return StartRoutine(UnloadLater(scene_)); }

}  // namespace engine
