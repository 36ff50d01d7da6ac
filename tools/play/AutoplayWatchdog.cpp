// The autoplayer's watchdog. A long run that only serves the tables while the story, the tasks and the store wait has
// lost its way: something holds it that a player would have seen through. The watchdog notices that once and writes
// down everything the autoplayer waits on, so that the log tells what held it.

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <ostream>
#include <set>
#include <string>

#include "data/save/GameData.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"
#include "ui/guide/GuideView.h"
#include "ui/guide/ParallelGuides.h"

namespace play {

using namespace engine;

namespace {

constexpr double kStallSeconds = 30 * 60;  // with nothing but the tables tapped and nothing moving on
constexpr size_t kVariedTaps = 4;          // other widgets tapped in that time that show it is still at work
constexpr size_t kRecentTaps = 12;         // kept for the log
constexpr size_t kSpotsLogged = 40;

// The level and the story's task and state: what moves on when the game does.
std::string Progress() {
  const auto task = TaskManager::Instance().curStoryTaskData;
  return fmt::format("{}/{}/{}", GameData::Instance().GetPlayerLevel(), task ? task->ID : 0,
                     task ? static_cast<int>(task->GetTaskState()) : -1);
}

}  // namespace

void Autoplayer::Watch(const Sight& sight, bool acted) {
  const double now = playthrough_.Seconds();
  std::string progress = Progress();
  if (acted && !isRoutineTap_) watchedTaps_.insert(lastTapped_.empty() ? "(a point)" : lastTapped_);
  if (watchedTaps_.size() >= kVariedTaps || progress != watchedProgress_) {
    watchedProgress_ = std::move(progress);
    watchedSince_ = now;
    watchedTaps_.clear();
    isStallLogged_ = false;
    return;
  }
  if (isStallLogged_ || now - watchedSince_ < kStallSeconds) return;
  isStallLogged_ = true;
  LogState(sight);
}

void Autoplayer::NoteTap(std::string what) {
  lastTapped_ = what;
  recentTaps_.push_back(fmt::format("{} {}", Clock(), what.empty() ? "(a point)" : what));
  if (recentTaps_.size() > kRecentTaps) recentTaps_.pop_front();
}

void Autoplayer::LogState(const Sight& sight) {
  const double now = playthrough_.Seconds();
  const auto ago = [now](double since) {
    return since < -1e8 ? std::string("never") : fmt::format("{:.0f}s", now - since);
  };
  std::set<std::string> panels;
  for (const Sight::Spot& spot : sight.spots) panels.insert(spot.panel.empty() ? "(world)" : spot.panel);

  output_ << fmt::format("autoplay {} stalls: {:.0f} minutes of the tables' bubbles and only [{}]\n", Clock(),
                         (now - watchedSince_) / 60, fmt::join(watchedTaps_, ", "));
  output_ << fmt::format("  progress {} gold {}\n", watchedProgress_, GameData::Instance().GetGold());
  output_ << fmt::format("  front panel \"{}\" for {} looks; tappable in {}; shown {}\n", sight.panel, turnsOnPanel_,
                         fmt::join(panels, ", "), fmt::join(Korvel::UIManager::Instance().GetCurrentShowPanel(), ", "));
  output_ << "  can tap:";
  for (size_t i = 0; i < sight.spots.size() && i < kSpotsLogged; ++i) {
    const Sight::Spot& spot = sight.spots[i];
    output_ << fmt::format(" {} ({:.0f}x{:.0f})", spot.node ? PathOf(*spot.node) : "?", spot.rect.Width(),
                           spot.rect.Height());
  }
  output_ << fmt::format("\n  last taps: {}\n", fmt::join(recentTaps_, "; "));
  output_ << fmt::format("  errand: {} looks, task errand {}, skin errand {}, tried [{}]\n", errandTurns_,
                         isTaskErrand_, isSkinErrand_, fmt::join(tried_, ", "));
  output_ << fmt::format("  saving for {} (since {}), out of reach {}\n", savingFor_, ago(savingSince_), outOfReach_);
  output_ << fmt::format(
      "  last: task bubble {}, shopping {}, claim {}, reviews {}, street {}, market {}, commissions {}, talents {}, "
      "bonds {}, skins {}, judges {}, pan {}\n",
      ago(lastTaskTap_), ago(lastShopping_), ago(lastClaim_), ago(lastReviews_), ago(lastStreet_), ago(lastMarket_),
      ago(lastCommissions_), ago(lastTalents_), ago(lastBonds_), ago(lastSkins_), ago(lastJudges_), ago(lastPan_));
  output_ << fmt::format("  market ad {}, moves {}, battle losses {}, handbook slides {}, spins {}\n", isMarketAd_,
                         marketMoves_, battleLosses_, handbookSlides_, spinsThisVisit_);
  if (const auto walkthrough = GuideManager::Find()) {
    output_ << fmt::format("  walkthrough: running {}, option {}, pool empty {}, shown holes {}, dims {}\n",
                           walkthrough->IsRunning(), walkthrough->CurrentId(), walkthrough->IsParallelGuideEnd(),
                           FindShown("GuiPanel/masks/spot/HollowOut").Count(), FindShown("GuiPanel/masks/dim").Count());
  } else {
    output_ << "  walkthrough: none\n";
  }
  const Ref<Core::GuideView> tutorial = Core::GuideView::Instance();
  output_ << fmt::format("  tutorial: {}, guide words \"{}\" read since {}, held since {}\n",
                         tutorial ? fmt::format("step {}", tutorial->StepId()) : std::string("none"), readWords_,
                         ago(readSince_), ago(heldSince_));
  output_ << std::flush;
}

}  // namespace play
