/*
 * Commands that wait for, tap and list widgets by name, and a monkey that plays at random. The
 * named ones poll the shown nodes while frames pass and throw when their patience ends. The monkey
 * draws every choice from the playthrough's own random stream, so the number and order of its
 * draws decide what a seed plays.
 */
#include <fmt/core.h>

#include <iostream>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "play/Commands.h"
#include "play/NodeNames.h"
#include "play/Playthrough.h"
#include "play/Runner.h"

namespace play {

using namespace engine;

namespace {

constexpr float kDefaultPatience = 10;
// A widget may still be sliding in when its turn comes.
constexpr float kTapPatience = 2;
constexpr int kLongestMonkeyPause = 20;  // frames
// A long run of random taps says how far it has come now and then, so that one cut short still shows where it got.
constexpr int kMonkeyReportEvery = 2000;  // taps

// Asks only that the node shows; a tap may still not reach it, which is what TapNamed waits for.
void Until(Playthrough& playthrough, const Step& step) {
  const std::string& name = step.Word(0);
  const float seconds = step.NumberOr(1, kDefaultPatience);
  if (!playthrough.WaitUntil([&] { return !FindShown(name).empty(); }, seconds)) {
    throw Error(fmt::format("{} did not appear within {} s", name, seconds));
  }
}

void Gone(Playthrough& playthrough, const Step& step) {
  const std::string& name = step.Word(0);
  const float seconds = step.NumberOr(1, kDefaultPatience);
  if (!playthrough.WaitUntil([&] { return FindShown(name).empty(); }, seconds)) {
    throw Error(fmt::format("{} is still there after {} s", name, seconds));
  }
}

void TapNamed(Playthrough& playthrough, const Step& step) {
  const std::string& name = step.Word(0);
  std::optional<Vec2> point;
  // The condition stores the point as it succeeds, so the tap lands where the widget is at that
  // moment and not where it was when the wait began.
  if (!playthrough.WaitUntil([&] { return (point = FindTapPoint(name)).has_value(); }, kTapPatience)) {
    throw Error(name + (FindShown(name).empty() ? " is not there" : " cannot be reached by a tap"));
  }
  playthrough.Tap(*point);
}

void PrintLine(const Node& node, std::string_view what, const Rect& rect) {
  // The corner pairs the least x with the greatest y, and FlipY then turns it into the coordinates
  // that are printed.
  const Vec2 corner = FlipY({rect.min.x, rect.max.y});
  std::cout << fmt::format("{} {} {:.0f} {:.0f} {:.0f} {:.0f}\n", PathOf(node), what, corner.x, corner.y, rect.Width(),
                           rect.Height());
}

void Tree(Playthrough&, const Step&) {
  for (const auto& [label, rect] : UiQuery::Labels()) PrintLine(label->GetNode(), '"' + label->Text() + '"', rect);
  for (const auto& [node, rect, point, hit] : UiQuery::Tappables()) PrintLine(*node, "[tap]", rect);
}

// Climbs from the node that was hit to the root, so a label inside a quit button counts as well. A
// null hit gives false, and the tap goes ahead.
bool Quits(Ref<Node> hit) {
  for (Ref<Node> node = std::move(hit); node; node = node->Parent()) {
    if (node->Name().find("quit") != std::string::npos || node->Name().find("Quit") != std::string::npos) return true;
  }
  return false;
}

void MonkeyAround(Playthrough& playthrough) {
  RandomStream& random = playthrough.Random();
  // Braces fix the order of the two draws, x before y; in a plain function call the order would be
  // up to the compiler, and a seed could play differently.
  const auto anywhere = [&] { return Vec2{random.Range(0, Screen::kWidth), random.Range(0, Screen::kHeight)}; };
  const List<UiQuery::Tappable> widgets = UiQuery::Tappables();
  // Below 75 taps a widget, or any point if there is none; 75 to 84 taps any point, 85 to 93
  // drags, and from 94 on presses Back.
  const int roll = random.Range(0, 100);
  const UiQuery::Tappable* widget =
      roll < 75 && !widgets.empty() ? &widgets[random.Range(0, widgets.Count())] : nullptr;
  const Vec2 point = widget ? widget->point : anywhere();
  if (roll >= 94) {
    Input::PressKey(Key::Back);
  } else if (!Quits(widget ? widget->hit : EventSystem::HitTest(point))) {
    roll < 85 ? playthrough.Tap(point) : playthrough.Drag(point, anywhere());
  }
  playthrough.Step(random.Range(1, kLongestMonkeyPause));
}

void ReportMonkey(int done, int taps) {
  const int seconds = ToInt(Time::Now());
  // The clock reads 125 seconds as 2:05. std::endl flushes, so the line is out even if the run is
  // then cut short.
  std::cout << fmt::format("monkey {}/{} at {}:{:02} {}", done, taps, seconds / 60, seconds % 60,
                           IsPlaying() ? StateLine() : "(not playing)")
            << std::endl;
}

void Monkey(Playthrough& playthrough, const Step& step) {
  // Needs a name to live through the whole loop; an unnamed temporary would end on this line.
  const ScreenWatched watched;
  const int taps = ToInt(step.Number(0));
  for (int done = 1; done <= taps; ++done) {
    MonkeyAround(playthrough);
    // A run of 4000 taps reports at 2000 only, as the last tap is left out.
    if (done % kMonkeyReportEvery == 0 && done < taps) ReportMonkey(done, taps);
  }
}

}  // namespace

// Several shown nodes may match the name; the first that a tap can reach wins. An empty result
// means either that none shows or that none can be reached.
std::optional<Vec2> FindTapPoint(std::string_view name) {
  for (const Ref<Node>& node : FindShown(name)) {
    if (const auto point = UiQuery::TapPoint(*node)) return point;
  }
  return std::nullopt;
}

void DefineWidgetCommands(Runner& runner) {
  runner.Define("until NAME [SECONDS]", Until);
  runner.Define("gone NAME [SECONDS]", Gone);
  runner.Define("tap NAME", TapNamed);
  runner.Define("tree", Tree);
  runner.Define("monkey TAPS", Monkey);
}

}  // namespace play
