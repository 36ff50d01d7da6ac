#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A point of view that a CameraBrain can give to its camera. Of those with the highest priority, the one that was
// enabled last is live.
class VirtualCamera : public Component {
 public:
  static void Describe(Type<VirtualCamera>& type);

  // The point that it looks at: the follow target, or without one its own node.
  Vec2 Focus() const;

  Ref<Node> follow;
  float orthographicSize = 9.5f;
  int priority = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

enum class BlendStyle { Cut, Linear, EaseIn, EaseOut, EaseInOut };
ENGINE_ENUM_NAMES(BlendStyle, Cut, Linear, EaseIn, EaseOut, EaseInOut)

// Drives the Camera of its node from the live virtual camera, and blends over when another becomes live.
class CameraBrain : public Component {
 public:
  static void Describe(Type<CameraBrain>& type);

  // Moves the camera on by this frame's time. The loop's camera phase does so unless `manualUpdate` is set.
  void ManualUpdate();
  Ref<VirtualCamera> Live() const { return live_; }
  bool IsBlending() const { return elapsed_ < blend_.time; }

  // How the next change of the live camera goes. EaseIn eases into the new view: it starts briskly and slows.
  BlendStyle blendStyle = BlendStyle::EaseInOut;
  float blendTime = 0.3f;
  bool manualUpdate = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Blend {
    BlendStyle style = BlendStyle::Cut;
    float time = 0;
    Vec2 fromFocus;
    float fromSize = 0;
  };

  void OnCameraPhase();

  Ref<VirtualCamera> live_;
  Blend blend_;
  float elapsed_ = 0;
};

}  // namespace engine
