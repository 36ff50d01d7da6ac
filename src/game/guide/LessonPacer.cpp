#include "game/guide/LessonPacer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/GuideManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/story/StoryManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/input/HandRest.h"
#include "ui/guide/ParallelGuides.h"

namespace {

// What may be up while the home screen counts as calm: the screen itself, the world's bubbles, a toast and the score
// that rolls up at the top.
constexpr std::array<std::string_view, 5> kCalmPanels{"HomePanel", "HudPanel", "HudsPanel", "Toast",
                                                      "PlayerLevelDetailPanel"};

struct Pace {
  int64_t checkedFrame = -2;
  bool calm = false;
  double calmSince = 0;
  double endedAt = -std::numeric_limits<double>::infinity();
  int64_t begunFrame = -1;
  int64_t restFrame = -2;  // the last frame in which a lesson waited only for the hand to rest
  double restSince = 0;
  int64_t comingFrame = -2;  // the last frame in which a lesson waited, which the story lets go first
};

// The calm is looked at once a frame, by whichever lesson asks first. A frame in which nobody asked breaks the calm,
// so that a lesson that becomes due counts its calm from then.
Pace& Tracked() {
  Pace& pace = engine::PerRun<Pace>();
  const int64_t frame = engine::Time::FrameCount();
  if (pace.checkedFrame == frame) return pace;
  const bool goesOn = pace.calm && pace.checkedFrame == frame - 1;
  pace.checkedFrame = frame;
  pace.calm = LessonPacer::IsHomeCalm();
  if (pace.calm && !goesOn) pace.calmSince = engine::Time::Now();
  return pace;
}

}  // namespace

bool LessonPacer::IsQuiet() {
  if (Core::GuideManager::Instance().isOpen() || StoryManager::Instance().isOpen()) return false;
  if (const auto walkthrough = GuideManager::Find(); walkthrough && walkthrough->IsRunning()) return false;
  return CameraController::Instance().IsFacilityUnlockOver();
}

bool LessonPacer::OnlyUp(std::span<const std::string_view> panels) {
  const engine::List<std::string> shown = Korvel::UIManager::Instance().GetCurrentShowPanel();
  return std::all_of(shown.begin(), shown.end(), [panels](const std::string& name) {
    return std::find(panels.begin(), panels.end(), name) != panels.end();
  });
}

bool LessonPacer::IsHomeCalm() {
  if (!IsQuiet()) return false;
  if (LevelManager::Instance().LevelReachedByExperience()) return false;  // its card comes first
  return OnlyUp(kCalmPanels);
}

bool LessonPacer::MayBegin(double dueSince) {
  Pace& pace = Tracked();
  const double now = engine::Time::Now();
  const int64_t frame = engine::Time::FrameCount();
  pace.comingFrame = frame;
  // Due together with the last one: it waits for some play after that one.
  if (dueSince <= pace.endedAt && now - pace.endedAt < kPlaySeconds) return false;
  const bool overdue = now - dueSince >= kOverdueSeconds;
  if (pace.begunFrame == frame || !pace.calm || now - pace.calmSince < (overdue ? 0 : kSettleSeconds)) return false;
  // Then it waits for the hand to rest, as the game's own beats do, and after a while only for the finger to have
  // lifted a moment ago. An overdue lesson's calm comes in moments, and its wait for the hand counts on over the
  // moments between.
  if (!overdue && pace.restFrame != frame && pace.restFrame != frame - 1) pace.restSince = now;
  pace.restFrame = frame;
  const double still = HandRest::SecondsStill();
  const double waited = now - pace.restSince;
  const bool mayBegin = !engine::Input::IsPointerHeld() &&
                        (still >= HandRest::kRestSeconds ||
                         (waited >= HandRest::kLongestWaitSeconds && still >= HandRest::kStillSeconds) ||
                         waited >= HandRest::kRestlessSeconds);
  if (!mayBegin) HandRest::NoteWaiting();
  return mayBegin;
}

bool LessonPacer::MayTellStory() {
  const Pace& pace = engine::PerRun<Pace>();
  const int64_t frame = engine::Time::FrameCount();
  if (pace.comingFrame == frame || pace.comingFrame == frame - 1) return false;
  return engine::Time::Now() - pace.endedAt >= kBreathSeconds;
}

void LessonPacer::Began() { engine::PerRun<Pace>().begunFrame = engine::Time::FrameCount(); }

void LessonPacer::Ended() { engine::PerRun<Pace>().endedAt = engine::Time::Now(); }
