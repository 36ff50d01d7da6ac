#include "play/Playthrough.h"

#include <chrono>
#include <thread>
#include <utility>

#include "data/localization/LocalizationManager.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/services/Clock.h"
#include "engine/services/Device.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "framework/ui/display/ArrivalGrace.h"

namespace play {

using namespace engine;

namespace {

constexpr double kFrameSeconds = 1.0 / Playthrough::kFramesPerSecond;
constexpr int kTapFrames = 3;
constexpr int kDragFrames = 18;
// Half a second: bubbles glide and fade to their places within it.
constexpr int kSettlingFrames = 30;
constexpr std::string_view kLanguageSetting = "Language";

int FramesIn(float seconds) { return RoundToInt(seconds * Playthrough::kFramesPerSecond); }

}  // namespace

ScreenWatched::ScreenWatched() : wasWatched_(Loop::DrawsEveryFrame()) { Loop::SetDrawsEveryFrame(true); }

ScreenWatched::~ScreenWatched() { Loop::SetDrawsEveryFrame(wasWatched_); }

Playthrough::Playthrough(Options options) : options_(std::move(options)), random_(options_.seed) {
  if (options_.boot.dataFolder.empty()) options_.boot.dataFolder = temporaryData_.emplace().Path();
}

Playthrough::~Playthrough() { Shutdown(); }

void Playthrough::Start(const std::function<void()>& prepared) {
  Log::OnMessage().Add({this, &Playthrough::OnLog});
  engine::Random::Seed(options_.seed + starts_++);
  TimeZone::SetFixedOffset(TimeSpan());
  Clock::Freeze(DateTime::Parse(options_.clock).ToUniversalTime());
  Device::Info().language = LanguageOfLocale(options_.language);
  if (Device::Language() == SystemLanguage::Unknown) throw Error("unknown language " + options_.language);
  // Only a shot draws, so what only the picture needs is placed when something looks.
  Loop::SetDrawsEveryFrame(options_.everyFrame);
  if (options_.windowWidth > 0) Screen::FitWindow(options_.windowWidth, options_.windowHeight);
  app::Prepare(options_.boot);
  choosesKorean_ = Device::Language() == SystemLanguage::Korean && !Settings::HasKey(kLanguageSetting);
  if (prepared) prepared();
  app::Start(options_.boot);
  Step();
}

void Playthrough::Quit() {
  options_.clock = Clock::UtcNow().ToStoredText();
  Application::NotifyQuit();
  Shutdown();
  CheckFaults();
}

void Playthrough::Restart() {
  Quit();
  Start();
}

void Playthrough::Step(int frames) {
  for (; frames > 0; --frames, ++frames_) {
    if (Application::IsQuitting()) throw Error("the game has quit");
    if (Web::IsWaitingForNetwork()) std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
    // A frame is no whole number of ticks; sixty of them still make exactly a second.
    const auto ticksAt = [](int64_t frame) { return frame * TimeSpan::kTicksPerSecond / kFramesPerSecond; };
    Clock::Advance(TimeSpan::FromTicks(ticksAt(frames_ + 1) - ticksAt(frames_)));
    Loop::Step(kFrameSeconds);
    if (choosesKorean_) ChooseKorean();
    CheckFaults();
  }
  // Whoever called looks at the screen next: a script, autoplay or a test.
  Loop::Present();
}

void Playthrough::Wait(float seconds) {
  int frames = FramesIn(seconds);
  // What the screen shows settles over the last frames of a wait as it would on a screen, so that whatever looks
  // next finds the bubbles where they come to rest.
  if (!Loop::DrawsEveryFrame() && frames > kSettlingFrames) {
    Step(frames - kSettlingFrames);
    frames = kSettlingFrames;
  }
  std::optional<ScreenWatched> settling;
  if (!Loop::DrawsEveryFrame()) settling.emplace();
  Step(frames);
}

bool Playthrough::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Playthrough::Away(float hours) {
  Application::NotifyFocus(false);
  Application::NotifyPause(true);
  Clock::Advance(TimeSpan::FromHours(hours));
  Application::NotifyPause(false);
  Application::NotifyFocus(true);
  Step();
}

void Playthrough::Tap(Vec2 point) {
  // A panel that holds the presses of its first moment, as a receipt does, is read before it is tapped.
  if (const double since = Time::RealNow() - ArrivalGrace::LastHold(); since < ArrivalGrace::kAimSeconds) {
    Wait(static_cast<float>(ArrivalGrace::kAimSeconds - since) + 0.02f);
  }
  Input::Press(point);
  Step(kTapFrames);
  Input::Release(point);
  Step();
}

bool Playthrough::SeeWhatCame() {
  const double since = Time::RealNow() - ArrivalGrace::LastArrival();
  if (since >= ArrivalGrace::kAimSeconds) return false;
  Wait(static_cast<float>(ArrivalGrace::kAimSeconds - since) + 0.02f);
  return true;
}

void Playthrough::Drag(Vec2 from, Vec2 to) {
  Input::Press(from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Step();
    Input::Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
  }
  Step();
  Input::Release(to);
  Step();
}

// A new game on a Korean device starts in English; its player then chooses Korean in the settings, which the script
// would otherwise have to do before anything else.
void Playthrough::ChooseKorean() {
  // The first start stores the language it picked for the device.
  if (!Settings::HasKey(kLanguageSetting)) return;
  choosesKorean_ = false;
  Korvel::LocalizationManager::Instance().SetLanguage(Korvel::Language::KO);
}

void Playthrough::CheckFaults() {
  if (const auto fault = std::exchange(fault_, std::nullopt)) throw Error(*fault);
}

void Playthrough::OnLog(LogKind kind, std::string_view message) {
  if (kind >= LogKind::Missing && !fault_) fault_ = message;
}

}  // namespace play
