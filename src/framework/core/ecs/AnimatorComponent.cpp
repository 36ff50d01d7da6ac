/*
 * Forwards play, stop and pause calls to an animator that may not be there yet. The state hash and
 * layer are noted before the animator is tried, so SetAnimator can play them later.
 */
#include "framework/core/ecs/AnimatorComponent.h"

#include "engine/anim/Animator.h"

namespace ECS {

void AnimatorComponent::SetAnimator(engine::Ref<engine::Animator> displayAnimator) {
  animator = displayAnimator;
  Play(animHash, layer);
}

void AnimatorComponent::Play(int stateHash, int stateLayer, float crossFade) {
  animHash = stateHash;
  layer = stateLayer;
  if (animator) animator->CrossFadeTo(animHash, crossFade, layer);
}

void AnimatorComponent::Play(std::string_view stateName, int stateLayer, float crossFade) {
  Play(engine::Animator::StringToHash(stateName), stateLayer, crossFade);
}

// The remembered state stays, so a later SetAnimator plays it again.
void AnimatorComponent::Stop() {
  if (animator) animator->Stop();
}

void AnimatorComponent::Pause() {
  isPause = true;
  if (animator) animator->SetEnabled(false);
}

void AnimatorComponent::Resume() {
  isPause = false;
  if (animator) animator->SetEnabled(true);
}

bool AnimatorComponent::HasClip(std::string_view clipName) const {
  return animator && !clipName.empty() && animator->Find(clipName);
}

// The hash and layer are kept for the next display; only the pause ends with this one.
void AnimatorComponent::OnUnloadRender() {
  animator = nullptr;
  isPause = false;
}

}  // namespace ECS
