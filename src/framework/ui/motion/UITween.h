#pragma once

#include "framework/ui/motion/Motion.h"

namespace Core {

// An animation that another component starts and watches.
class IAnimationUI : public engine::Component {
 public:
  virtual IAnimationUI& OnStart(engine::Callback) { return *this; }
  virtual IAnimationUI& OnEnd(engine::Callback) { return *this; }
  virtual IAnimationUI& Play() { return *this; }
  virtual IAnimationUI& Stop() { return *this; }
};

}  // namespace Core

// A tween that plays when its node is shown, or when it is asked to.
class IUITween : public Core::IAnimationUI {
 public:
  static void Describe(engine::Type<IUITween>& type);

  IAnimationUI& OnStart(engine::Callback callback) override;
  IAnimationUI& OnEnd(engine::Callback callback) override;
  IAnimationUI& Play() override;
  // Leaves the property where it is, and does not call the end.
  IAnimationUI& Stop() override;
  void Revert() { OnRevert(); }
  void Kill(bool isRevert = true);

 protected:
  virtual engine::Tween OnPlay() = 0;
  virtual void OnRevert() {}
  void OnEnable() override;

  bool IsPlayReset = true;  // each play first puts the property back

 private:
  bool AutoPlay = true;
  int loopCount = 0;  // runs in all; -1 is for ever
  engine::LoopType loopType = engine::LoopType::Yoyo;
  engine::Tween tween;
  engine::Callback onStart, onEnd;
};

// Fades a canvas group.
class UITweenCanvasAlpha : public IUITween {
 public:
  static void Describe(engine::Type<UITweenCanvasAlpha>& type);

 private:
  void Awake() override;
  void Start() override { from = graphic->alpha; }
  engine::Tween OnPlay() override;
  void OnRevert() override { graphic->alpha = from; }

  engine::Ref<engine::CanvasGroup> graphic;
  bool isIgnoreTimeScale = false;
  bool IsTween = true;
  float to = 0;
  float from = 1;
  float Duration = 0.1f;
  engine::Ease ease = engine::Ease::Linear;
};

// Moves, turns, scales, tints or shakes a node, from the value that it has when it starts.
class UITween : public IUITween, public Motion {
 public:
  static void Describe(engine::Type<UITween>& type);

 protected:
  explicit UITween(Motion motion) : Motion(motion) {}

  void Awake() override { FindTargets(GetNode()); }
  void Start() override { Capture(GetNode()); }
  engine::Tween OnPlay() override;
};

struct UITweenColor : UITween {
  UITweenColor() : UITween(Motion::OfColor()) {}
};
struct UITweenOffset : UITween {
  UITweenOffset() : UITween(Motion::OfOffset()) {}
};
struct UITweenRotate : UITween {
  UITweenRotate() : UITween(Motion::OfRotation()) {}
};

// Takes its starting place when it wakes.
class UITweenPosition : public UITween {
 public:
  UITweenPosition() : UITween(Motion::OfPosition()) {}

 private:
  void Awake() override;
  void Start() override {}
};

// Keeps the `from` that a template gives it. With `Jelly` it wobbles by `to` around its natural size.
class UITweenScale : public UITween {
 public:
  UITweenScale() : UITween(Motion::OfScale()) { from = engine::Vec3(kCapture); }

 private:
  static constexpr float kCapture = -1;

  void Start() override;
  engine::Tween OnPlay() override;
};

template <Motion::Property kProperty>
struct UITweenShake : UITween {
  UITweenShake() : UITween(Motion::OfShake(kProperty)) {}
};
using UITweenShakePosition = UITweenShake<Motion::Property::Position>;
using UITweenShakeRotation = UITweenShake<Motion::Property::Rotation>;
using UITweenShakeScale = UITweenShake<Motion::Property::Scale>;
