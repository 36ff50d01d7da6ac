#pragma once

#include "engine/assets/SceneHandle.h"

// Loads scenes and remembers them: the one main scene, and the additive scenes beside it.
namespace Core::SceneUtil {

struct LoadOptions {
  engine::Scenes::Mode sceneMode = engine::Scenes::Mode::Single;
  bool suspendLoad = false;
  engine::Delegate<void(engine::SceneHandle&)> callBack;
  engine::Delegate<void(float)> progressCallBack;
};

// An additive scene that is already there is returned as it is, without the callbacks. A main scene is refused, with
// null, while another is loading.
engine::Shared<engine::SceneHandle> LoadScene(const std::string& location, const LoadOptions& options = {});
bool ActivateScene(const std::string& location);
bool UnSuspend(const std::string& location);
bool IsMainScene(const std::string& location);
bool IsContainScene(const std::string& location);
// Unloads an additive scene; nothing unless it has finished loading.
std::optional<engine::RoutineHandle> UnloadAsync(const std::string& location);
// Unloads every additive scene, and forgets the main scene's name.
void Destroy();
const std::string& CurrentMainSceneName();

}  // namespace Core::SceneUtil
