#include "framework/ui/motion/UIPointer.h"

namespace {

constexpr float kJellyPunch = 0.2f;

}  // namespace

void UIPointer::Describe(engine::Type<UIPointer>& type) {
  type.Base<Component>().Field("startTrigger", &UIPointer::startTrigger).Field("endTrigger", &UIPointer::endTrigger);
}

void UIPointer::DoPointer(PointerTrigger trigger, const engine::PointerEvent&) {
  if (trigger == startTrigger) {
    isStart = true;
    OnStartAction();
  }
  if (trigger == endTrigger) {
    isStart = false;
    OnEndAction();
  }
}

void UIPointerEffect::Describe(engine::Type<UIPointerEffect>& type) {
  type.Base<UIPointer>().Field("PlayOnRewind", &UIPointerEffect::PlayOnRewind);
  DescribeMotion(type);
}

// A node that goes away under the finger never hears the release, and one that goes away as it springs back never
// gets there: either comes back at rest, as a pooled bubble that is used again.
void UIPointerEffect::OnDisable() {
  const bool pressed = std::exchange(isStart, false);
  if (!std::exchange(moved_, false) && !pressed) return;
  if (!target) return;
  StopTweens();
  Rewind(GetNode());
}

void UIPointerEffect::OnStartAction() {
  moved_ = true;
  if (PlayOnRewind) Rewind(GetNode());
  Go().SetEase(ease);
}

void UIPointerEffect::OnEndAction() { GoBack(); }

void UIPointerAudio::Describe(engine::Type<UIPointerAudio>& type) {
  type.Base<UIPointer>().Field("audioId", &UIPointerAudio::audioId).Field("audioName", &UIPointerAudio::audioName);
}

UIPointerAudio::UIPointerAudio() {
  startTrigger = PointerTrigger::PointerClick;
  endTrigger = PointerTrigger::None;
}

void UIPointerScale::OnEndAction() {
  if (IsTween && animationType == ScaleAnimation::Jelly) {
    Wobble(engine::Vec3(kJellyPunch));
  } else {
    GoBack().SetEase(ease);
  }
}

void UIPointerFillAmout::OnStartAction() {
  if (PlayOnRewind) Rewind(GetNode());
  StopTweens();
}
