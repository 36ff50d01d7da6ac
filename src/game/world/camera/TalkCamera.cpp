#include "game/world/camera/TalkCamera.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "game/world/input/HandRest.h"

namespace {

constexpr double kSubjectSeconds = 8;  // how long after an opening a conversation still speaks of it
constexpr float kQuietSeconds = 0.6f;  // a conversation that follows within this keeps the view
constexpr float kGlideSeconds = 0.5f;
// Where the words leave room: the thing spoken of stands this far up the view from its middle, above the box.
constexpr float kSubjectRise = 0.22f;

engine::Ref<RestaurantCamera> Current() {
  const auto cameras = CameraController::Find();
  return cameras ? cameras->CurrentVirtualCamera() : nullptr;
}

}  // namespace

TalkCamera& TalkCamera::Instance() { return engine::PerRun<TalkCamera>(); }

void TalkCamera::BeginTalk(bool givesViewBack) {
  quiet_ = 0;
  if (heldView_ || !givesViewBack) return;  // one that follows another comes back to the view before the first
  heldCamera_ = Current();
  if (heldCamera_) heldView_ = heldCamera_->LookPoint();
}

void TalkCamera::ShowSubject() {
  const auto camera = Current();
  if (!camera || !subject_ || engine::Time::Now() - subjectAt_ > kSubjectSeconds) return;
  const engine::Vec3 point = *subject_ - engine::Vec3(0, kSubjectRise * camera->ViewHeight(), 0);
  subject_.reset();  // spoken of once
  camera->LookMoveAt(point, {}, kGlideSeconds);
}

void TalkCamera::Update(float dt, bool talkShows) {
  if (!heldView_) return;
  const auto camera = Current();
  if (talkShows) {
    quiet_ = 0;
    leftView_.reset();
    return;
  }
  // Where the talk leaves the view, once its glides are over: a view that the player moves away from there is theirs,
  // and is not taken back.
  if (!leftView_ && camera && !camera->IsGliding() && !camera->HasHeldGlide()) leftView_ = camera->LookPoint();
  const bool moved =
      camera && leftView_ && glm::distance(camera->LookPoint(), *leftView_) > RestaurantCamera::kMovedAway;
  quiet_ += dt;
  if (!moved && (quiet_ < kQuietSeconds || !HandRest::MayBeat())) return;
  // On another floor the view that was held is no longer the player's.
  if (camera && camera == heldCamera_ && !moved) camera->LookMoveAt(*heldView_, {}, kGlideSeconds);
  heldView_.reset();
  leftView_.reset();
  heldCamera_ = nullptr;
}

void TalkCamera::OnOpened(engine::Vec3 point) {
  subject_ = point;
  subjectAt_ = engine::Time::Now();
}
