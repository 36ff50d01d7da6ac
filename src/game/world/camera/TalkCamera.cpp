#include "game/world/camera/TalkCamera.h"

#include <optional>
#include <utility>

#include "engine/core/PerRun.h"
#include "engine/core/TapAnswer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/ui/display/ArrivalGrace.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "game/world/input/HandRest.h"

namespace {

constexpr double kSubjectSeconds = 8;  // how long after an opening a conversation still speaks of it
constexpr float kQuietSeconds = 0.6f;  // a conversation that follows within this keeps the view
// The way back that answers the tap that closed the words goes this soon: the words that follow at once, as a task's
// end after her words about it does, come within a frame or two.
constexpr float kAnswerQuietSeconds = 0.1f;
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
  // The words that have just come let a tap through to the restaurant for a moment, as it was aimed there: the view
  // keeps still under them until that moment is over.
  subjectGlide_ = *subject_ - engine::Vec3(0, kSubjectRise * camera->ViewHeight(), 0);
  subjectGlideAt_ = engine::Time::RealNow() + ArrivalGrace::kGraceSeconds;
  subject_.reset();  // spoken of once
}

void TalkCamera::Update(float dt, bool talkShows) {
  const auto camera = Current();
  if (!talkShows) {
    subjectGlide_.reset();  // the words went before the thing they speak of came into view
  } else if (subjectGlide_ && engine::Time::RealNow() >= subjectGlideAt_ && camera) {
    camera->LookMoveAt(*std::exchange(subjectGlide_, std::nullopt), {}, kGlideSeconds);
  }
  if (!heldView_) return;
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
  // The way back answers the tap that closed the words: it goes as they close, before the player has looked for the
  // next thing to tap. Once that moment has passed, it waits for a hand that has rested long, never coming under one
  // that keeps still only while it aims at a bubble.
  const double still = HandRest::SecondsStill();
  const bool answers = !engine::Input::IsPointerHeld() && still < ArrivalGrace::kAnswerSeconds &&
                       quiet_ < kAnswerQuietSeconds + ArrivalGrace::kAnswerSeconds;
  const bool rested = !engine::Input::IsPointerHeld() && still >= HandRest::kLongestWaitSeconds;
  if (!moved && !(answers && quiet_ >= kAnswerQuietSeconds) && !(rested && quiet_ >= kQuietSeconds)) return;
  // On another floor the view that was held is no longer the player's.
  if (camera && camera == heldCamera_ && !moved) {
    std::optional<engine::TapAnswer::Scope> answering;  // the way back goes with the tap's answer, not held back
    if (answers) answering.emplace();
    camera->LookMoveAt(*heldView_, {}, kGlideSeconds);
  }
  heldView_.reset();
  leftView_.reset();
  heldCamera_ = nullptr;
}

void TalkCamera::OnOpened(engine::Vec3 point) {
  subject_ = point;
  subjectAt_ = engine::Time::Now();
}
