/*
 * Gives scripts their basic verbs: time passing, raw pointer and key input, screenshots and nodes
 * made from templates. DefineBasicCommands registers each pattern with the runner, and its handler
 * reads the step's words and drives the Playthrough, Input or the Clock. Bad arguments end in an
 * Error before anything is changed.
 */
#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/services/Clock.h"
#include "engine/services/DateTime.h"
#include "play/Commands.h"
#include "play/Runner.h"

namespace play {

using namespace engine;

namespace {

constexpr float kLargestShotScale = 2;

// Reads two neighbouring arguments, so a drag takes its ends from indexes 0 and 2. The bounds are
// checked after the flip, in the screen's own coordinates.
Vec2 PointAt(const Step& step, size_t index) {
  const Vec2 point = FlipY({step.Number(index), step.Number(index + 1)});
  if (!Screen::Bounds().Contains(point)) throw Error("the point is off the screen");
  return point;
}

float Duration(const Step& step) {
  if (step.Number(0) < 0) throw Error("time cannot run backwards");
  return step.Number(0);
}

void Shoot(Playthrough&, const Step& step) {
  const std::filesystem::path file = step.Word(0);
  const float scale = step.NumberOr(1, 1);
  // The scale is 1 when the script gives none.
  if (scale < 0.01f || scale > kLargestShotScale) throw Error("the scale must be from 0.01 to 2");
  // A bare file name has an empty parent path, so there is no folder to make.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  Camera::CaptureScreen(scale).SavePng(file);
}

// Sets the device's date as a player does in its settings: to a date such as 2038-01-19T03:14:07Z, or by hours such
// as +8760 or -24. What runs on steady time does not notice until the game starts again.
void SetClock(Playthrough& playthrough, const Step& step) {
  const std::string& when = step.Word(0);
  if (when.starts_with('+') || when.starts_with('-')) {
    double hours = 0;
    // The sign is skipped because from_chars takes no leading plus; it is put back below, so -24
    // is read as 24 and then negated.
    const auto [end, error] = std::from_chars(when.data() + 1, when.data() + when.size(), hours);
    // Parsing stops quietly at the first foreign character, so the end must be reached too: +12h
    // is refused.
    if (error != std::errc() || end != when.data() + when.size()) throw Error("not a number of hours: " + when);
    Clock::SetUtcNow(Clock::UtcNow() + TimeSpan::FromHours(when.starts_with('-') ? -hours : hours));
  } else if (const std::optional<DateTime> date = DateTime::TryParse(when)) {
    Clock::SetUtcNow(date->ToUniversalTime());
  } else {
    throw Error("not a date or a number of hours: " + when);
  }
  playthrough.Step();
}

void Spawn(Playthrough& playthrough, const Step& step) {
  const Ref<Node> tree = Templates::Load(step.Word(0));
  if (!tree) throw Error("no template is named " + step.Word(0));
  // A template with a rect is laid out under the Canvas; one without gets no parent.
  const Ref<Node> node = tree->Clone(tree->GetRect() ? Scenes::FindNode("Canvas") : nullptr);
  // These are local coordinates and are not flipped, unlike the points of tap and drag.
  if (step.arguments.size() > 1) node->SetLocalPosition(Vec2(step.Number(1), step.Number(2)));
  node->SetActive(true);
  playthrough.Step();
}

}  // namespace

// Its own inverse: flipping y twice gives kHeight - (kHeight - y), which is y again.
Vec2 FlipY(Vec2 point) { return {point.x, Screen::kHeight - point.y}; }

void DefineBasicCommands(Runner& runner) {
  runner.Define("wait SECONDS", [](Playthrough& playthrough, const Step& step) { playthrough.Wait(Duration(step)); });
  runner.Define("away HOURS", [](Playthrough& playthrough, const Step& step) { playthrough.Away(Duration(step)); });
  runner.Define("restart", [](Playthrough& playthrough, const Step&) { playthrough.Restart(); });
  runner.Define("clock WHEN", SetClock);
  runner.Define("tap X Y", [](Playthrough& playthrough, const Step& step) { playthrough.Tap(PointAt(step, 0)); });
  runner.Define("drag X1 Y1 X2 Y2", [](Playthrough& playthrough, const Step& step) {
    playthrough.Drag(PointAt(step, 0), PointAt(step, 2));
  });
  runner.Define("pinch DELTA", [](Playthrough& playthrough, const Step& step) {
    // The pointer may still lie where the last tap left it, so the pinch is first centred.
    Input::Move(Screen::Bounds().Center());
    Input::Pinch(step.Number(0));
    playthrough.Step();
  });
  runner.Define("back", [](Playthrough& playthrough, const Step&) {
    Input::PressKey(Key::Back);
    playthrough.Step();
  });
  runner.Define("type TEXT...", [](Playthrough& playthrough, const Step& step) {
    Input::Type(step.text);
    playthrough.Step();
  });
  runner.Define("shot FILE.png [SCALE]", [&runner](Playthrough& playthrough, const Step& step) {
    Shoot(playthrough, step);
    // The flag is read at each shot, so it may be set after this definition. The picture is saved
    // first and so remains when the check throws.
    if (runner.checksLayoutAtShots) CheckLayout();
  });
  runner.Define("spawn TEMPLATE", Spawn);
  runner.Define("spawn TEMPLATE X Y", Spawn);
}

}  // namespace play
