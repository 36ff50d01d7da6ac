/*
 * Registers the event receiver and the concrete pointer and tween components, each under a fixed
 * name. Shared bases such as UIPointerEffect and UITween are left out, as they only serve to be
 * derived from.
 */
#include "framework/ui/motion/AnimationEventReceiver.h"
#include "framework/ui/motion/UIPointer.h"
#include "framework/ui/motion/UITween.h"

using engine::Register;

void RegisterFrameworkUiMotion() {
  // The only name here that carries its namespace.
  Register<Core::AnimationEventReceiver>("Core.AnimationEventReceiver");
  Register<UIPointerAudio>("UIPointerAudio");
  Register<UIPointerColor>("UIPointerColor");
  Register<UIPointerFillAmout>("UIPointerFillAmout");
  Register<UIPointerOffset>("UIPointerOffset");
  Register<UIPointerPosition>("UIPointerPosition");
  Register<UIPointerRotate>("UIPointerRotate");
  Register<UIPointerScale>("UIPointerScale");
  // The shake names are aliases of one template, but each property makes a distinct type and so
  // needs its own registration.
  Register<UIPointerShakePosition>("UIPointerShakePosition");
  Register<UIPointerShakeRotation>("UIPointerShakeRotation");
  Register<UIPointerShakeScale>("UIPointerShakeScale");
  Register<UITweenCanvasAlpha>("UITweenCanvasAlpha");
  Register<UITweenColor>("UITweenColor");
  Register<UITweenOffset>("UITweenOffset");
  Register<UITweenPosition>("UITweenPosition");
  Register<UITweenRotate>("UITweenRotate");
  Register<UITweenScale>("UITweenScale");
  Register<UITweenShakePosition>("UITweenShakePosition");
  Register<UITweenShakeRotation>("UITweenShakeRotation");
  Register<UITweenShakeScale>("UITweenShakeScale");
}
