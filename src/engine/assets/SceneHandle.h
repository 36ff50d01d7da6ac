#pragma once

#include "engine/scene/Scenes.h"

namespace engine {

// A scene load that ends on a later frame, and afterwards the loaded scene. A failed load is logged, and is done
// without a scene.
class SceneHandle {
 public:
  // With `suspended`, the load stops short of its end until `Resume`.
  static Shared<SceneHandle> Load(std::string name, Scenes::Mode mode, bool suspended = false);

  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1 : progress_; }
  Ref<Scene> GetScene() const { return scene_; }
  bool IsMainScene() const { return mode_ == Scenes::Mode::Single; }

  // Makes the loaded scene the active one; false when there is none.
  bool Activate() const;
  // False when the load was not suspended.
  bool Resume() { return std::exchange(suspended_, false); }
  // Unloads the scene on the next frame.
  RoutineHandle UnloadAsync() const;

  Signal<SceneHandle&> onCompleted;

 private:
  static Routine Run(Shared<SceneHandle> handle, std::string name);

  Scenes::Mode mode_ = Scenes::Mode::Single;
  bool suspended_ = false;
  bool done_ = false;
  float progress_ = 0;
  Ref<Scene> scene_;
};

}  // namespace engine
