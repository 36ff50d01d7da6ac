#pragma once

#include "engine/ui/Pointer.h"
#include "framework/ui/motion/Motion.h"

enum class PointerTrigger { PointerDown, PointerUp, PointerClick, PointerEnter, PointerExit, None };
ENGINE_ENUM_NAMES(PointerTrigger, PointerDown, PointerUp, PointerClick, PointerEnter, PointerExit, None)

// Hears the five pointer events as one call.
class PointerListener : public engine::Component,
                        public engine::PressHandler,
                        public engine::ClickHandler,
                        public engine::HoverHandler {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override { DoPointer(PointerTrigger::PointerDown, event); }
  void OnPointerUp(const engine::PointerEvent& event) override { DoPointer(PointerTrigger::PointerUp, event); }
  void OnPointerClick(const engine::PointerEvent& event) override { DoPointer(PointerTrigger::PointerClick, event); }
  void OnPointerEnter(const engine::PointerEvent& event) override { DoPointer(PointerTrigger::PointerEnter, event); }
  void OnPointerExit(const engine::PointerEvent& event) override { DoPointer(PointerTrigger::PointerExit, event); }

 protected:
  virtual void DoPointer(PointerTrigger trigger, const engine::PointerEvent& event) = 0;
};

// Something that starts on one pointer event and ends on another.
class UIPointer : public PointerListener {
 public:
  static void Describe(engine::Type<UIPointer>& type);

  bool isStart = false;

 protected:
  virtual void OnStartAction() {}
  virtual void OnEndAction() {}
  void DoPointer(PointerTrigger trigger, const engine::PointerEvent& event) override;
  void OnDisable() override { isStart = false; }

  PointerTrigger startTrigger = PointerTrigger::PointerDown;
  PointerTrigger endTrigger = PointerTrigger::PointerUp;
};

// Feedback for a press: one property of a node moves away from the value it started with, and back.
class UIPointerEffect : public UIPointer, public Motion {
 public:
  static void Describe(engine::Type<UIPointerEffect>& type);

 protected:
  explicit UIPointerEffect(Motion motion) : Motion(motion) {}

  void Awake() override { FindTargets(GetNode()); }
  void Start() override { Capture(GetNode()); }
  void OnDisable() override;
  void OnStartAction() override;
  void OnEndAction() override;

  bool PlayOnRewind = true;  // each start first puts the property back

 private:
  bool moved_ = false;  // pressed since it last went away: it may still be on its way back
};

// Keeps a sound's id and name for whoever wires it up; a button's own sound is `AudioPlayer`'s.
class UIPointerAudio : public UIPointer {
 public:
  static void Describe(engine::Type<UIPointerAudio>& type);
  UIPointerAudio();

  int audioId = 0;
  std::string audioName;
};

struct UIPointerColor : UIPointerEffect {
  UIPointerColor() : UIPointerEffect(Motion::OfColor()) {}
};
struct UIPointerOffset : UIPointerEffect {
  UIPointerOffset() : UIPointerEffect(Motion::OfOffset()) {}
};
struct UIPointerPosition : UIPointerEffect {
  UIPointerPosition() : UIPointerEffect(Motion::OfPosition()) {}
};
struct UIPointerRotate : UIPointerEffect {
  UIPointerRotate() : UIPointerEffect(Motion::OfRotation()) {}
};

// With `Jelly`, the release wobbles instead of gliding back.
class UIPointerScale : public UIPointerEffect {
 public:
  UIPointerScale() : UIPointerEffect(Motion::OfScale()) {}

 private:
  void OnEndAction() override;
};

// Only puts the scale back and stops the node's tweens.
class UIPointerFillAmout : public UIPointerEffect {
 public:
  UIPointerFillAmout() : UIPointerEffect(Motion::OfScale()) { to = engine::Vec3(1); }

 private:
  void OnStartAction() override;
  void OnEndAction() override { StopTweens(); }
};

// A shake runs its course; the release does nothing.
template <Motion::Property kProperty>
struct UIPointerShake : UIPointerEffect {
  UIPointerShake() : UIPointerEffect(Motion::OfShake(kProperty)) { endTrigger = PointerTrigger::None; }
};
using UIPointerShakePosition = UIPointerShake<Motion::Property::Position>;
using UIPointerShakeRotation = UIPointerShake<Motion::Property::Rotation>;
using UIPointerShakeScale = UIPointerShake<Motion::Property::Scale>;
