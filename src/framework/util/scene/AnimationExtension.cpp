/*
 * Plays clips and states by name, adjusts their speed and looks up their lengths, first for
 * ClipPlayer and then for Animator. Both Play functions that take a callback start the animation
 * and then hand the callback to the game timer with the clip's length as delay. That delay is
 * fixed at the start, so changing the speed or stopping the animation later does not move the
 * callback.
 */
#include "framework/util/scene/AnimationExtension.h"

#include "engine/scene/Node.h"
#include "framework/core/Game.h"
#include "framework/core/timers/TimerManager.h"

namespace {

void CallAfter(float seconds, engine::Callback callback) {
  if (callback) game::timer().Delay(nullptr, seconds, std::move(callback));
}

}  // namespace

namespace AnimationExtension {

void PlayWithSpeed(Ref<ClipPlayer> animation, std::string_view name, bool isCrossFade, float crossFadeTime, float speed,
                   WrapMode wrapMode, float normalizedTime) {
  if (!animation) return;
  const bool isPlaying = isCrossFade ? animation->CrossFade(name, crossFadeTime) : animation->Play(name);
  if (!isPlaying) return engine::Log::Missing("{} has no clip {}", animation->GetNode().Path(), name);
  // Playing has just succeeded, so the clip exists and the result of Find needs no test. The
  // reference makes the settings below apply to the player's own state.
  engine::ClipState& state = *animation->Find(name);
  state.speed = speed;
  state.SetWrapMode(wrapMode);
  state.SetNormalizedTime(normalizedTime);
}

void PlayAnimationWithSpeed(engine::Node& node, std::string_view name, bool isCrossFade, float crossFadeTime,
                            float speed, WrapMode wrapMode, float normalizedTime) {
  PlayWithSpeed(node.GetComponent<ClipPlayer>(), name, isCrossFade, crossFadeTime, speed, wrapMode, normalizedTime);
}

void SetCurAniSpeed(ClipPlayer& animation, float speed) {
  // Only the first playing state is changed. If several play at once, as during a cross-fade, the
  // others keep their speed.
  for (engine::ClipState& state : animation.States()) {
    if (!state.IsPlaying()) continue;
    state.speed = speed;
    return;
  }
}

float GetLength(Ref<ClipPlayer> animation, std::string_view name) { return animation ? animation->Length(name) : 0; }

bool Contain(Ref<ClipPlayer> animation, std::string_view name) {
  // The order matters: a missing player or an empty name ends the test before Find is called.
  return animation && !name.empty() && animation->Find(name);
}

void Play(Ref<ClipPlayer> animation, std::string_view name, engine::Callback cmp) {
  // For an unknown clip the callback is dropped, not called at once, so nothing that must happen
  // should depend on it alone.
  if (!Contain(animation, name)) return;
  animation->Play(name);
  CallAfter(GetLength(animation, name), std::move(cmp));
}

}  // namespace AnimationExtension

namespace AnimatorExtension {

engine::Ptr<const engine::Clip> GetClip(engine::Ref<Animator> animator, std::string_view clipName) {
  // Contain has already ruled out a missing animator and an unknown name, so Find can be
  // dereferenced directly.
  return AnimationExtension::Contain(animator, clipName) ? &animator->Find(clipName)->GetClip() : nullptr;
}

float GetLength(Animator& animator, std::string_view name) { return name.empty() ? 0 : animator.Length(name); }

float GetMaxLength(Animator& animator) {
  float length = 0;
  for (const engine::ClipState& state : animator.States()) length = std::max(length, state.Length());
  return length;
}

void ForceCrossFade(Animator& animator, std::string_view name, float transitionDuration, int layer,
                    float normalizedTime) {
  // Advancing by 0 lets the animator take up pending changes without moving time. If a transition
  // is then under way, its target state is entered at once and settled by a second advance, so
  // that the new fade starts from that state and not from the middle of the old transition.
  animator.Advance(0);
  if (const int next = animator.NextStateHash(layer)) {
    animator.PlayState(next, layer);
    animator.Advance(0);
  }
  animator.CrossFadeTo(Animator::StringToHash(name), transitionDuration, layer, normalizedTime);
}

void Play(Animator& animator, std::string_view name, int layer, float speed, float normalizedTime) {
  animator.PlayState(Animator::StringToHash(name), layer, normalizedTime);
  // The speed belongs to the whole animator, not to this state or layer, and stays until it is set
  // again.
  animator.speed = speed;
}

void Play(Animator& animator, std::string_view name, engine::Callback cmp) {
  animator.PlayState(Animator::StringToHash(name));
  animator.SetTrigger(std::string(name));
  // Unlike the ClipPlayer version, this does not check the name first. An empty name has length 0,
  // so its callback is scheduled without delay.
  CallAfter(GetLength(animator, name), std::move(cmp));
}

}  // namespace AnimatorExtension
