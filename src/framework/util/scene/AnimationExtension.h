#pragma once

#include "engine/anim/Animator.h"

// Playing clips at a speed or with a callback, and asking their lengths. A callback is due after the clip's length,
// whatever becomes of the clip meanwhile. Those that take a `Ref` do nothing, or find nothing, without a live player.
namespace AnimationExtension {

using engine::ClipPlayer;
using engine::Ref;
using engine::WrapMode;

void PlayWithSpeed(Ref<ClipPlayer> animation, std::string_view name, bool isCrossFade = false,
                   float crossFadeTime = 0.1f, float speed = 1, WrapMode wrapMode = WrapMode::Once,
                   float normalizedTime = 0);
// The same on the node's player, if it has one.
void PlayAnimationWithSpeed(engine::Node& node, std::string_view name, bool isCrossFade = false,
                            float crossFadeTime = 0.1f, float speed = 1, WrapMode wrapMode = WrapMode::Once,
                            float normalizedTime = 0);
// Of the first clip that is playing.
void SetCurAniSpeed(ClipPlayer& animation, float speed);
// Of the default clip when no name is given.
float GetLength(Ref<ClipPlayer> animation, std::string_view name = {});
bool Contain(Ref<ClipPlayer> animation, std::string_view name);
// Without such a clip nothing plays, and `cmp` is never called.
void Play(Ref<ClipPlayer> animation, std::string_view name, engine::Callback cmp = {});

}  // namespace AnimationExtension

// The same for an animator.
namespace AnimatorExtension {

using engine::Animator;

engine::Ptr<const engine::Clip> GetClip(engine::Ref<Animator> animator, std::string_view clipName);
// 0 without such a clip.
float GetLength(Animator& animator, std::string_view name);
float GetMaxLength(Animator& animator);
// Finishes a fade that is under way on the spot, then fades over `transitionDuration` of the present state's length.
void ForceCrossFade(Animator& animator, std::string_view name, float transitionDuration = 0.05f, int layer = 0,
                    float normalizedTime = -std::numeric_limits<float>::infinity());
void Play(Animator& animator, std::string_view name, int layer, float speed, float normalizedTime);
// Without such a state, `cmp` is due at once.
void Play(Animator& animator, std::string_view name, engine::Callback cmp = {});

}  // namespace AnimatorExtension
