/*
 * Each frame the brain picks the live virtual camera from the run's list of enabled ones and moves
 * its node and its Camera's size towards it. A change of the live camera stores where the view
 * stands as the start of a blend, which later updates carry on until its time is up.
 */
#include "engine/render/CameraRig.h"

#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct EnabledVirtualCameras {
  std::vector<Ref<VirtualCamera>> oldestFirst;
};

Ref<VirtualCamera> ChooseLive() {
  Ref<VirtualCamera> best;
  for (const Ref<VirtualCamera>& camera : PerRun<EnabledVirtualCameras>().oldestFirst) {
    // The list runs from oldest to newest, so >= gives a tie to the later one: of priorities 5, 5
    // and 3 the second camera wins.
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

// Halfway, at t = 0.5, EaseIn gives 0.75, EaseOut 0.25 and the other two 0.5.
float Weight(BlendStyle style, float t) {
  switch (style) {
    case BlendStyle::EaseIn: return t * (2 - t);
    case BlendStyle::EaseOut: return t * t;
    case BlendStyle::EaseInOut: return t * t * (3 - 2 * t);
    default: return t;
  }
}

}  // namespace

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
  type.Base<Component>()
      .Field("follow", &VirtualCamera::follow)
      .Field("orthographicSize", &VirtualCamera::orthographicSize)
      .Field("priority", &VirtualCamera::priority);
}

Vec2 VirtualCamera::Focus() const { return follow ? follow->Position() : GetNode().Position(); }

void VirtualCamera::OnEnable() { PerRun<EnabledVirtualCameras>().oldestFirst.emplace_back(this); }

void VirtualCamera::OnDisable() { std::erase(PerRun<EnabledVirtualCameras>().oldestFirst, this); }

void CameraBrain::Describe(Type<CameraBrain>& type) {
  type.Base<Component>()
      .Field("blendStyle", &CameraBrain::blendStyle)
      .Field("blendTime", &CameraBrain::blendTime)
      .Field("manualUpdate", &CameraBrain::manualUpdate);
}

void CameraBrain::ManualUpdate() {
  const Ref<VirtualCamera> next = ChooseLive();
  if (!next) return;
  Camera& camera = *GetComponent<Camera>();
  if (next != live_) {
    // From where the camera is, so that a change in the middle of a blend makes no jump.
    const bool cuts = !live_ || blendStyle == BlendStyle::Cut;
    // A time of zero makes IsBlending false at once, so a cut arrives within this same update.
    blend_ = {blendStyle, cuts ? 0 : blendTime, GetNode().Position(), camera.orthographicSize};
    elapsed_ = 0;
    live_ = next;
  }
  elapsed_ += Time::DeltaTime();
  // IsBlending also keeps a blend time of zero out of the division. Once the blend is over the
  // weight stays 1, and the camera goes on following its focus.
  const float weight = IsBlending() ? Weight(blend_.style, elapsed_ / blend_.time) : 1;
  GetNode().SetPosition(glm::mix(blend_.fromFocus, live_->Focus(), weight));
  camera.orthographicSize = std::lerp(blend_.fromSize, live_->orthographicSize, weight);
}

void CameraBrain::OnEnable() { Loop::On(Phase::Camera).Add({this, &CameraBrain::OnCameraPhase}); }

void CameraBrain::OnDisable() { Loop::On(Phase::Camera).Remove({this, &CameraBrain::OnCameraPhase}); }

void CameraBrain::OnCameraPhase() {
  if (!manualUpdate) ManualUpdate();
}

}  // namespace engine
