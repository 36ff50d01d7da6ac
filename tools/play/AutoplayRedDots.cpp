// The red dots of the home screen, as a player follows them: the task button's dot means a reward waits in the task
// panel, so the panel is opened, at most once a minute, and its claims are taken on the tab that shows a dot.

#include "play/Autoplay.h"
#include "play/NodeNames.h"

namespace play {

namespace {

constexpr double kDotPatience = 60;  // seconds before the same dot is followed again
constexpr std::string_view kTaskDot = "HomePanel/taskDot";
constexpr std::string_view kDailyTab = "TaskPanel/daily";
constexpr std::string_view kDailyTabDot = "TaskPanel/dailyDot";

}  // namespace

bool Autoplayer::FollowRedDots(const Sight& sight) {
  if (FindShown(kTaskDot).empty() || playthrough_.Seconds() - lastTaskDot_ < kDotPatience) return false;
  const Sight::Spot* button = sight.Find("HomePanel/tasks");
  if (!button) return false;
  lastTaskDot_ = playthrough_.Seconds();
  output_ << fmt::format("autoplay {} follows the task button's red dot", Clock()) << std::endl;
  BeginErrand();
  return Tap(*button), true;
}

// Once this tab's claims are taken, the other tab gets a look when its dot says a claim waits there.
bool Autoplayer::ClaimOnDottedTab(const Sight& sight) {
  if (FindShown(kDailyTabDot).empty() || !tried_.insert(std::string(kDailyTab)).second) return false;
  const Sight::Spot* tab = sight.Find(kDailyTab, sight.panel);
  return tab && (Tap(*tab), true);
}

}  // namespace play
