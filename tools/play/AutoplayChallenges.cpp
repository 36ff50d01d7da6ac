// What the autoplayer does with the stage challenges and the rush orders: it takes a rush order as soon as one is on
// offer and claims it when it is done, and it visits the judges' table now and then, starting a challenge once the
// team's score reaches the target.

#include <fmt/core.h>

#include <ostream>

#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSpace.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"

namespace play {

using namespace engine;

namespace {

constexpr double kJudgesPatience = 8 * 60;  // seconds between two looks at a challenge that is out of reach
constexpr double kJudgesRetry = 60;         // after the judges were sent
constexpr float kWholeBadge = 80;
constexpr float kLongestSlide = 500;
constexpr std::string_view kBadge = "TableCheckHudItem/bubble";
constexpr std::string_view kRushButton = "sideRight/rush/rushButton";

// The number that a label under `name` shows, or -1.
int NumberOn(std::string_view name) {
  for (const Ref<Node>& node : FindShown(name)) {
    const Ref<Label> label = node->GetComponent<Label>();
    if (!label) continue;
    try {
      return std::stoi(label->Text());
    } catch (const std::exception&) {
      return -1;
    }
  }
  return -1;
}

std::string TextOn(std::string_view name) {
  for (const Ref<Node>& node : FindShown(name)) {
    if (const Ref<Label> label = node->GetComponent<Label>()) return label->Text();
  }
  return "";
}

}  // namespace

bool Autoplayer::PlayChallenges(const Sight& sight) {
  // A rush order is taken at once; once taken, its panel comes back by itself when it is done or its time is up. Its
  // countdown shows only once it is taken.
  if (TextOn("rushTime/text").empty()) {
    if (const Sight::Spot* rush = sight.Find(kRushButton)) return Tap(*rush), true;
  }
  if (FindShown(kBadge).empty() || playthrough_.Seconds() - lastJudges_ < kJudgesPatience) return false;
  const Sight::Spot* badge = sight.Find(kBadge);
  if (badge && badge->rect.Width() >= kWholeBadge && badge->rect.Height() >= kWholeBadge) {
    lastJudges_ = playthrough_.Seconds();
    BeginErrand();
    return Tap(*badge), true;
  }
  // The judges' table is in the garden: the map is slid toward it first.
  if (playthrough_.Seconds() - lastPan_ < 2) return false;
  const Ref<Node> far = FindShown(kBadge)[0];
  const Vec2 way = UiSpace::ToScreen(Vec2(far->Position())) - Screen::Size() / 2.0f;
  const float reach = std::min(glm::length(way), kLongestSlide);
  const auto start = OpenGround();
  if (reach < 1 || !start) return false;
  lastPan_ = playthrough_.Seconds();
  playthrough_.Drag(*start, *start - way * (reach / glm::length(way)));
  return true;
}

bool Autoplayer::OnChallengePanel(const Sight& sight) {
  if (sight.panel == "BreakingTaskPanel") {
    if (const Sight::Spot* claim = sight.Find("claim", sight.panel)) {
      output_ << fmt::format("autoplay {} rush order claimed: {}", Clock(), TextOn("BreakingTaskPanel/info"))
              << std::endl;
      return Tap(*claim), true;
    }
    if (turnsOnPanel_ == 1 && !FindShown("BreakingTaskPanel/noTime").empty()) {
      output_ << fmt::format("autoplay {} rush order lost: {}", Clock(), TextOn("BreakingTaskPanel/info")) << std::endl;
    }
    return turnsOnPanel_ < 2 ? false : Close(sight);
  }
  if (sight.panel == "LevelResultPanel") {
    const Sight::Spot* confirm = sight.Find("confirm", sight.panel);
    if (!confirm) return false;
    output_ << fmt::format("autoplay {} {}: {} {}", Clock(), TextOn("LevelResultPanel/heading"),
                           TextOn("LevelResultPanel/bar/text"),
                           FindShown("LevelResultPanel/win").empty() ? "lost" : "won")
            << std::endl;
    return Tap(*confirm), true;
  }
  // The challenge's panel picks the best team by itself; it is started once that team reaches the target.
  const int target = NumberOn("LevelPanel/target/text");
  const int score = NumberOn("LevelPanel/score/text");
  const Sight::Spot* start = sight.Find("start", sight.panel);
  if (start && target > 0 && score >= target) {
    output_ << fmt::format("autoplay {} {} started: {} of {}", Clock(), TextOn("LevelPanel/heading"), score, target)
            << std::endl;
    // Judges turned away by a full queue bring the badge back at once: it is tried again a minute later.
    lastJudges_ = playthrough_.Seconds() - kJudgesPatience + kJudgesRetry;
    return Tap(*start), true;
  }
  if (turnsOnPanel_ == 1) {
    output_ << fmt::format("autoplay {} {} not yet: {} of {}", Clock(), TextOn("LevelPanel/heading"), score, target)
            << std::endl;
  }
  return turnsOnPanel_ < 2 ? false : Close(sight);
}

}  // namespace play
