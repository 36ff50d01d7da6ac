/*
 * Plays tweens when a node is enabled or on request. Play calls the start callback, lets the
 * derived class build its tween in OnPlay, then adds the end callback and the loops; Stop and Kill
 * act on the tween kept from the latest play. Because enabling comes before Start, the first
 * automatic play may run before a starting value is captured there, which the position and scale
 * tweens provide for.
 */
#include "framework/ui/motion/UITween.h"

using Core::IAnimationUI;
using engine::Tween;

void IUITween::Describe(engine::Type<IUITween>& type) {
  type.Base<Component>()
      .Field("AutoPlay", &IUITween::AutoPlay)
      .Field("IsPlayReset", &IUITween::IsPlayReset)
      .Field("loopCount", &IUITween::loopCount)
      .Field("loopType", &IUITween::loopType)
      .Action("Play", &IUITween::Play)
      .Action("Stop", &IUITween::Stop)
      .Action("Revert", &IUITween::Revert);
}

IAnimationUI& IUITween::OnStart(engine::Callback callback) {
  onStart = std::move(callback);
  return *this;
}

IAnimationUI& IUITween::OnEnd(engine::Callback callback) {
  onEnd = std::move(callback);
  return *this;
}

IAnimationUI& IUITween::Play() {
  onStart();
  tween = OnPlay().OnComplete(onEnd);
  // A count of 0 leaves the tween to its single run.
  if (loopCount != 0) tween.SetLoops(loopCount, loopType);
  return *this;
}

IAnimationUI& IUITween::Stop() {
  tween.Kill();
  return *this;
}

void IUITween::Kill(bool isRevert) {
  Stop();
  // Comes after the stop, so that the old tween cannot write over the restored value. What is put
  // back is up to the derived class.
  if (isRevert) OnRevert();
}

void IUITween::OnEnable() {
  if (AutoPlay) Play();
}

void UITweenCanvasAlpha::Describe(engine::Type<UITweenCanvasAlpha>& type) {
  type.Base<IUITween>()
      .Field("graphic", &UITweenCanvasAlpha::graphic)
      .Field("isIgnoreTimeScale", &UITweenCanvasAlpha::isIgnoreTimeScale)
      .Field("IsTween", &UITweenCanvasAlpha::IsTween)
      .Field("to", &UITweenCanvasAlpha::to)
      .Field("from", &UITweenCanvasAlpha::from)
      .Field("Duration", &UITweenCanvasAlpha::Duration)
      .Field("ease", &UITweenCanvasAlpha::ease);
}

void UITweenCanvasAlpha::Awake() {
  if (!graphic) graphic = GetComponent<engine::CanvasGroup>();
}

Tween UITweenCanvasAlpha::OnPlay() {
  // Must come before the present alpha is read below as the starting value: with from 1 and to 0,
  // each play then fades from 1, even if the last one ended at 0.
  if (IsPlayReset) OnRevert();
  engine::Tweens::Kill(*graphic);
  const auto setAlpha = [group = graphic](float alpha) { group->alpha = alpha; };
  return engine::Tweens::Value(*graphic, graphic->alpha, to, IsTween ? Duration : 0, setAlpha)
      .SetEase(ease)
      .SetRealTime(isIgnoreTimeScale);
}

void UITween::Describe(engine::Type<UITween>& type) { DescribeMotion(type.Base<IUITween>()); }

Tween UITween::OnPlay() {
  if (IsPlayReset) Rewind(GetNode());
  return Go().SetEase(ease);
}

void UITweenPosition::Awake() {
  UITween::Awake();
  // Start would be too late, since a play on enabling already rewinds to this value.
  Capture(GetNode());
}

void UITweenScale::Start() {
  // A from of -1 in both x and y means that none was given. A template's 0.5 is kept, and once a
  // scale of 1 has been captured, further calls change nothing.
  if (from.x == kCapture && from.y == kCapture) Capture(GetNode());
}

Tween UITweenScale::OnPlay() {
  // The first play comes before Start.
  Start();
  if (IsPlayReset) Rewind(GetNode());
  if (IsTween) return (animationType == ScaleAnimation::Jelly ? Wobble(to) : Go()).SetEase(ease);
  StopTweens();
  // Without tweening the scale is set at once, and Play gets an empty tween.
  target->SetLocalScale(to);
  return {};
}
