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
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/kitchen/WashSink.h"
#include "game/story/StoryManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/input/HandRest.h"
#include "ui/guide/ParallelGuides.h"

namespace {

// What may be up while the home screen counts as calm: the screen itself, the world's bubbles, a toast and the score
// that rolls up at the top.
constexpr std::array<std::string_view, 5> kCalmPanels{"HomePanel", "HudPanel", "HudsPanel", "Toast",
                                                      "PlayerLevelDetailPanel"};

// The windows that come by themselves to say something, whose place a lesson due meanwhile takes as they close: Rosa's
// words, the level card, a reward card and the cards of what a story handed over.
constexpr std::array<std::string_view, 6> kCards{"PlotPanel",           "PlayerLevelupPanel", "GetEverythingPanel",
                                                 "ResearchNoticePanel", "StaffNoticePanel",   "GiftPopUpPanel"};

bool IsCardUp() {
  if (StoryManager::Instance().isOpen()) return true;
  const engine::List<std::string> shown = Korvel::UIManager::Instance().GetCurrentShowPanel();
  return std::any_of(shown.begin(), shown.end(), [](const std::string& name) {
    return std::find(kCards.begin(), kCards.end(), name) != kCards.end();
  });
}

struct Pace {
  int64_t checkedFrame = -2;
  bool calm = false;
  double calmSince = 0;
  double endedAt = -std::numeric_limits<double>::infinity();
  int64_t begunFrame = -1;
  int64_t restFrame = -2;  // the last frame in which a lesson waited only for the hand to rest
  double restSince = 0;
  int64_t comingFrame = -2;    // the last frame in which a lesson waited, which the story lets go first
  int64_t watchedFrame = -2;   // the last frame in which the home screen was looked at
  int64_t coveredFrame = -2;   // the last frame in which something covered it
  bool coveredByCard = false;  // what covered it then was, or held, a card
  double uncoveredAt = -std::numeric_limits<double>::infinity();  // real time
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

bool LessonPacer::IsSinkWaitingOnThePlayer() {
  // Asked on every frame while words wait: the staff list is looked at only once a sink in view is full.
  const auto kitchen = KitchenManager::Find();
  if (!kitchen || kitchen->IsWashing() || !kitchen->FullSinkInView()) return false;
  return StaffManager::Instance().GetWorkStaffList(StaffJobType::Washer).empty();
}

bool LessonPacer::MayBegin(double dueSince) {
  Pace& pace = Tracked();
  // A kitchen stopped for the player's sponge comes first, however long the lesson has waited. A bill that waits does
  // not hold a lesson back: in a busy room without a cashier one nearly always does.
  if (IsSinkWaitingOnThePlayer()) return false;
  const double now = engine::Time::Now();
  const int64_t frame = engine::Time::FrameCount();
  pace.comingFrame = frame;
  // Due together with the last one, or while it talked: it waits for some play after that one. One that the player's
  // own play brought due since comes as soon as the moment is calm.
  if (dueSince <= pace.endedAt && now - pace.endedAt < kPlaySeconds) return false;
  // In the place of a window that has just closed, it comes at once.
  if (pace.calm && pace.begunFrame != frame && FollowsAWindow()) return true;
  const bool overdue = now - dueSince >= kOverdueSeconds;
  if (pace.begunFrame == frame || !pace.calm || now - pace.calmSince < (overdue ? 0 : kSettleSeconds)) return false;
  // Then it waits for a calm moment of the hand, as Rosa's other words do. An overdue lesson's calm comes in moments,
  // and its wait for the hand counts on over the moments between.
  if (!overdue && pace.restFrame != frame && pace.restFrame != frame - 1) pace.restSince = now;
  pace.restFrame = frame;
  const bool mayBegin = HandRest::IsCalm(now - pace.restSince);
  mayBegin ? HandRest::LetBeatsCome() : HandRest::NoteWaiting();
  return mayBegin;
}

void LessonPacer::Watch() {
  Pace& pace = engine::PerRun<Pace>();
  const int64_t frame = engine::Time::FrameCount();
  if (pace.watchedFrame == frame) return;
  // A frame in which the home screen was not looked at was one in which it was hidden.
  const bool covered = pace.watchedFrame != frame - 1 || !IsHomeCalm();
  pace.watchedFrame = frame;
  if (covered) {
    HandRest::NoteHomeCovered();
    pace.coveredFrame = frame;
    pace.coveredByCard = IsCardUp();
  } else if (pace.coveredFrame == frame - 1 && pace.coveredByCard) {
    pace.uncoveredAt = engine::Time::RealNow();
  }
}

bool LessonPacer::FollowsAWindow() {
  Watch();
  const Pace& pace = engine::PerRun<Pace>();
  if (pace.coveredFrame == engine::Time::FrameCount() || engine::Input::IsPointerHeld()) return false;
  const double since = engine::Time::RealNow() - pace.uncoveredAt;
  // The tap that closed it came before; one that came after is the player's next, aimed at what stood there.
  return since <= kFollowSeconds && engine::Input::SecondsSincePress() > since;
}

bool LessonPacer::MayTellStory() {
  const Pace& pace = engine::PerRun<Pace>();
  const int64_t frame = engine::Time::FrameCount();
  if (pace.comingFrame == frame || pace.comingFrame == frame - 1) return false;
  // The kitchen stops until the sponge is tapped: her words would cover it. A bill that waits does not hold them
  // back, as her story is what teaches the bill.
  if (IsSinkWaitingOnThePlayer()) return false;
  return engine::Time::Now() - pace.endedAt >= kBreathSeconds;
}

void LessonPacer::Began() { engine::PerRun<Pace>().begunFrame = engine::Time::FrameCount(); }

void LessonPacer::Ended() { engine::PerRun<Pace>().endedAt = engine::Time::Now(); }
