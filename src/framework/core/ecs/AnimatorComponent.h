#pragma once

#include <string_view>

#include "framework/core/ecs/IComponent.h"

namespace engine {
class Animator;
}

namespace ECS {

// Plays states on the entity's display, and remembers the last one for a display that is loaded later.
class AnimatorComponent : public IComponent, public IRender {
 public:
  static constexpr float kCrossFade = 0.2f;

  // Plays the remembered state on it.
  void SetAnimator(engine::Ref<engine::Animator> displayAnimator);

  // `crossFade` is a share of the present state's length.
  void Play(int stateHash, int stateLayer = 0, float crossFade = kCrossFade);
  void Play(std::string_view stateName, int stateLayer = 0, float crossFade = kCrossFade);
  void Stop();
  void Pause();
  void Resume();
  bool IsPaused() const { return isPause; }
  bool HasClip(std::string_view clipName) const;

  void OnLoadRender() override {}
  void OnUnloadRender() override;

 private:
  engine::Ref<engine::Animator> animator;
  int layer = 0;
  int animHash = 0;
  bool isPause = false;
};

}  // namespace ECS
