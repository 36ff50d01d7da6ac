// How the autoplayer follows Rosa's guides: the tutorial's overlay, whose hole lets only the step's target be tapped,
// and the masks of the walkthroughs that she leads beside it. It reads her words first and taps what the finger points
// at. It never skips a tutorial guide nor goes back from it; only a step that has held it for a minute with nothing to
// tap is left by "Later", as a player who finds no way on does.

#include <fmt/core.h>

#include <array>
#include <optional>
#include <ostream>
#include <utility>

#include "data/config/rows/GuideRows.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSpace.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"
#include "ui/guide/GuideView.h"
#include "ui/guide/ParallelGuides.h"

namespace play {

using namespace engine;

namespace {

constexpr double kReadingSeconds = 1.2;  // on the guide's words before the player goes on
constexpr double kHeldSeconds = 60;      // with nothing to tap before the log says where the guide holds
constexpr double kWorldTapPatience = 2;  // between taps on a target in the world, which answers slowly
constexpr std::string_view kTutorial = "GuidePanel";
constexpr std::string_view kWalkthrough = "GuiPanel";
constexpr std::string_view kLater = "GuidePanel/Row/close";

constexpr std::array<std::string_view, 2> kGuideWords = {"GuidePanel/dialogues/guider/words",
                                                         "GuidePanel/dialogues/bubble/words"};
constexpr std::array<std::string_view, 3> kGuideShapes = {"GuidePanel/shapes/circle", "GuidePanel/shapes/rect",
                                                          "GuidePanel/shapes/none"};
constexpr std::string_view kWalkthroughHole = "GuiPanel/masks/spot/HollowOut";
constexpr std::string_view kWalkthroughDim = "GuiPanel/masks/dim";
constexpr std::string_view kWalkthroughTalk = "GuiPanel/talk";
constexpr std::string_view kWalkthroughMasks = "GuiPanel/masks";

Rect ScreenRect(const Node& node) { return UiSpace::ToScreen(node.GetRect()->WorldRect()); }

// The words that the guide shows, or "" when it shows none.
std::string GuideWords() {
  for (std::string_view name : kGuideWords) {
    for (const Ref<Node>& words : FindShown(name)) {
      if (const Ref<Label> label = words->GetComponent<Label>()) return label->Text();
    }
  }
  return "";
}

// The middle of the guide's words on the screen, when it shows words.
std::optional<Vec2> GuideWordsMiddle() {
  for (std::string_view name : kGuideWords) {
    for (const Ref<Node>& words : FindShown(name)) return ScreenRect(*words).Center();
  }
  return std::nullopt;
}

// The rectangle of the tutorial's hole, when a step has cut one.
std::optional<Rect> TutorialHole() {
  for (std::string_view name : kGuideShapes) {
    for (const Ref<Node>& node : FindShown(name)) {
      const Ref<Core::IGuideShape> shape = node->GetComponent<Core::IGuideShape>();
      if (shape && shape->HoleTarget()) return ScreenRect(shape->HoleTarget()->GetNode());
    }
  }
  return std::nullopt;
}

// The spot of another panel than `overlay` that a tap inside `hole` reaches: the one that the finger points at, under
// the hole's middle, before any other that the hole also lays bare, such as a neighbouring cell of a list.
const Sight::Spot* SpotInHole(const Sight& sight, const Rect& hole, std::string_view overlay) {
  const Sight::Spot* first = nullptr;
  for (const Sight::Spot& spot : sight.spots) {
    if (spot.panel == overlay || !spot.node || !hole.Contains(spot.point)) continue;
    if (spot.rect.Contains(hole.Center())) return &spot;
    if (!first) first = &spot;
  }
  return first;
}

}  // namespace

bool Autoplayer::FollowGuide(const Sight& sight) {
  if (!HasRead(GuideWords())) return false;
  if (const Sight::Spot* screen = sight.Find("GuidePanel/screen", kTutorial)) {
    // A reader goes on with a tap on the words they have read, which reaches the tap-anywhere beneath them.
    Sight::Spot onWords = *screen;
    if (const std::optional<Vec2> words = GuideWordsMiddle()) onWords.point = *words;
    return TapAndRead(onWords), true;
  }
  if (const std::optional<Rect> hole = TutorialHole()) {
    if (const Sight::Spot* target = SpotInHole(sight, *hole, kTutorial)) return TapAndRead(*target), true;
    // A target in the world, such as a table, has no widget: the finger lands in the middle of the hole.
    if (Due(lastWorldTap_, kWorldTapPatience)) {
      playthrough_.Tap(hole->Center());
      return true;
    }
  }
  if (!NoteHeld(kTutorial)) return false;
  if (const Sight::Spot* later = sight.Find(kLater, kTutorial)) {
    output_ << fmt::format("autoplay {} leaves the guide for later\n", Clock());
    return TapAndRead(*later), true;
  }
  return false;
}

bool Autoplayer::LeaveAimlessGuide(const Sight& sight) {
  const Ref<Core::GuideView> view = Core::GuideView::Instance();
  const bool pointsAtNothing = view && view->cfg() && !view->cfg()->target.empty() && !view->target();
  if (!pointsAtNothing || !HasRead(GuideWords())) return false;
  const Sight::Spot* later = sight.Find(kLater, kTutorial);
  if (!later) return false;
  output_ << fmt::format("autoplay {} leaves for later a guide that points at what is not here\n", Clock());
  return TapAndRead(*later), true;
}

bool Autoplayer::FollowWalkthroughMask(const Sight& sight) {
  for (const Ref<Node>& hole : FindShown(kWalkthroughHole)) {
    if (const Sight::Spot* target = SpotInHole(sight, ScreenRect(*hole), kWalkthrough)) return Tap(*target), true;
    NoteHeld(kWalkthrough);
    playthrough_.Wait(kIdleSeconds);
    return true;
  }
  // A dimmed screen waits for a finger to be let go anywhere.
  for (const Ref<Node>& dim : FindShown(kWalkthroughDim)) {
    playthrough_.Tap(ScreenRect(*dim).Center());
    playthrough_.Step(kFramesAfterTap);
    return true;
  }
  return false;
}

bool Autoplayer::WaitsForRosa() {
  const auto walkthrough = GuideManager::Find();
  if (!walkthrough || !walkthrough->IsRunning()) return false;
  // Her talk and her masks are gone: the walkthrough stands aside behind this panel, which it did not lead to, or has
  // yet to begin, which it does only beside the home screen. It goes on once the panel is closed, and that is the
  // player's to do.
  if (FindShown(kWalkthroughTalk).empty() && FindShown(kWalkthroughMasks).empty()) return false;
  // Her next step is on its way, but a step that leaves nothing to tap for a minute is not waited on any longer.
  if (playthrough_.Seconds() - heldSince_ < kHeldSeconds) return true;
  if (!std::exchange(isRosaLeft_, true)) {
    output_ << fmt::format("autoplay {} {} holds with nothing to tap on {}, and is left\n", Clock(), kWalkthrough,
                           lastPanel_);
  }
  return false;
}

bool Autoplayer::HasRead(const std::string& words) {
  if (words != readWords_) {
    readWords_ = words;
    readSince_ = playthrough_.Seconds();
  }
  return playthrough_.Seconds() - readSince_ >= kReadingSeconds;
}

void Autoplayer::TapAndRead(const Sight::Spot& spot) {
  Tap(spot);
  // The next step may keep the same words; they are read again all the same.
  readSince_ = playthrough_.Seconds();
  heldSince_ = playthrough_.Seconds();
}

bool Autoplayer::NoteHeld(std::string_view overlay) {
  if (playthrough_.Seconds() - heldSince_ < kHeldSeconds) return false;
  heldSince_ = playthrough_.Seconds();
  const Ref<Core::GuideView> view = Core::GuideView::Instance();
  output_ << fmt::format("autoplay {} {} holds with nothing to tap at step {}\n", Clock(), overlay,
                         overlay == kTutorial && view ? view->StepId() : 0);
  return true;
}

}  // namespace play
