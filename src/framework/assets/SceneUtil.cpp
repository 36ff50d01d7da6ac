/*
 * Starts scene loads and keeps their handles by location in one State for each run. LoadScene
 * fills that state; the other functions look a location up through HandleOf or in the additive map
 * and act on the handle they find. A new main scene drops the record of the additive scenes, while
 * UnloadAsync and Destroy take additive scenes out of the map before unloading them.
 */
#include "framework/assets/SceneUtil.h"

#include "engine/core/PerRun.h"
#include "framework/assets/Assets.h"

namespace Core::SceneUtil {
namespace {

using Handle = engine::Shared<engine::SceneHandle>;

struct State {
  std::string currentMainSceneName;
  Handle currentMainScene;
  engine::OrderedMap<std::string, Handle> subScenes;
};

State& Loaded() { return engine::PerRun<State>(); }

// The main scene's name is compared first, so it wins over an additive entry of the same location.
// Callers test the result for null.
Handle HandleOf(const std::string& location) {
  return location == Loaded().currentMainSceneName ? Loaded().currentMainScene : Loaded().subScenes.Get(location);
}

// Takes the handle by value, so the routine holds its own share while it waits. Each report
// follows a frame's wait, so a load that finishes during the wait still gets a last report, and
// one that is done at the outset gets none.
engine::Routine ReportProgress(Handle handle, engine::Delegate<void(float)> report) {
  while (!handle->IsDone()) {
    co_await engine::NextFrame();
    report(handle->Progress());
  }
}

Handle StartLoad(const std::string& location, const LoadOptions& options) {
  const Handle handle = engine::SceneHandle::Load(location, options.sceneMode, options.suspendLoad);
  handle->onCompleted.Add(options.callBack);
  if (options.progressCallBack) engine::StartRoutine(ReportProgress(handle, options.progressCallBack));
  return handle;
}

}  // namespace

Handle LoadScene(const std::string& location, const LoadOptions& options) {
  State& state = Loaded();
  if (options.sceneMode == engine::Scenes::Mode::Additive) {
    // The right side is evaluated first, so the map gets its entry after StartLoad has returned.
    if (!state.subScenes.Contains(location)) state.subScenes[location] = StartLoad(location, options);
    return state.subScenes.At(location);
  }
  // Comes before the changes below, so a refused call leaves the recorded scenes as they were.
  if (state.currentMainScene && !state.currentMainScene->IsDone()) return nullptr;
  state.subScenes.clear();
  // Set before the load starts, so code that runs during the start already sees the new name.
  state.currentMainSceneName = location;
  state.currentMainScene = StartLoad(location, options);
  Assets::UnloadUnusedAssets();
  return state.currentMainScene;
}

bool ActivateScene(const std::string& location) { return HandleOf(location) && HandleOf(location)->Activate(); }

bool UnSuspend(const std::string& location) { return HandleOf(location) && HandleOf(location)->Resume(); }

bool IsMainScene(const std::string& location) {
  const Handle handle = HandleOf(location);
  // Without a handle the name decides: while the first main scene is being started, its name is
  // set but its handle is still null.
  return handle ? handle->IsMainScene() : location == Loaded().currentMainSceneName;
}

bool IsContainScene(const std::string& location) {
  return location == Loaded().currentMainSceneName || Loaded().subScenes.Contains(location);
}

std::optional<engine::RoutineHandle> UnloadAsync(const std::string& location) {
  const Handle handle = Loaded().subScenes.Get(location);
  if (!handle || !handle->GetScene()) return std::nullopt;
  // Forgotten before the unload ends, so a LoadScene for this location in the meantime starts a
  // new load and does not return the old handle.
  Loaded().subScenes.Remove(location);
  return handle->UnloadAsync();
}

void Destroy() {
  // The exchange empties the map before the first unload, so the loop walks a list that nothing
  // else can change. The main scene's handle stays, and LoadScene goes on refusing another main
  // scene until that load is done.
  for (const auto& [location, handle] : std::exchange(Loaded().subScenes, {})) handle->UnloadAsync();
  Loaded().currentMainSceneName.clear();
}

const std::string& CurrentMainSceneName() { return Loaded().currentMainSceneName; }

}  // namespace Core::SceneUtil
