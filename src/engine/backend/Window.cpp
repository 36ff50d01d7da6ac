/*
 * Runs the game in a desktop window. The constructor opens it and connects signals, clipboard and
 * the watch on the display; Run then repeats events, one game step, drawing and a sleep until a
 * quit, a signal or a lost display ends it. Events reach the game through Input and Application,
 * with mouse positions turned into screen units by ToScreen. Draw fits the screen by the same
 * FitScale, but in real pixels, and holds back the scale of art while the window is being resized.
 */
#include "engine/backend/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/backend/Display.h"
#include "engine/backend/LostDisplay.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SvgRasteriser.h"
#include "engine/services/Device.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// One notch of the wheel counts as a pinch of 120, half a notch on a smooth wheel as 60.
constexpr float kPinchPerNotch = 120;
constexpr float kIconPixels = 128;
constexpr int kDefaultFrameRate = 60;
constexpr int kMinimisedFrameRate = 10;
// Art is drawn anew for the window's size only once that has held for this many seconds.
constexpr double kResizeSettleTime = 0.25;

// A signal handler can reach nothing but a global.
volatile std::sig_atomic_t endRequested = 0;

void CatchEndSignals() {
  struct sigaction action {};
  // Only sets the flag, as little else is allowed in a signal handler; Run looks at it once a
  // frame.
  action.sa_handler = [](int) { endRequested = 1; };
  action.sa_flags = SA_RESTART | SA_RESETHAND;  // a second signal ends a game that hangs
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

Key KeyOf(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Back},    {SDLK_RETURN, Key::Enter},
                                                   {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
                                                   {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
                                                   {SDLK_RIGHT, Key::Right},    {SDLK_HOME, Key::Home},
                                                   {SDLK_END, Key::End},        {SDLK_SPACE, Key::Space}};
  for (const auto& [known, key] : kKeys) {
    if (known == code) return key;
  }
  return Key::None;
}

Key ShortcutOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_a: return Key::SelectAll;
    case SDLK_c: return Key::Copy;
    case SDLK_x: return Key::Cut;
    default: return Key::None;
  }
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const bool ctrl = (event.keysym.mod & KMOD_CTRL) != 0;
  // Pasted text takes the same way as typed text. SDL hands over the string, to be released with
  // SDL_free.
  if (event.keysym.sym == SDLK_v && ctrl) {
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    if (pasted) Input::Type(pasted.get());
  }
  // Ctrl+C gives Copy, while Ctrl+Left has no shortcut and stays Left with ctrl passed along.
  const Key key =
      ctrl && ShortcutOf(event.keysym.sym) != Key::None ? ShortcutOf(event.keysym.sym) : KeyOf(event.keysym.sym);
  // Holding Escape counts once, so that it does not step back again and again; other keys repeat.
  if (key != Key::None && !(event.repeat && key == Key::Back))
    Input::PressKey(key, (event.keysym.mod & KMOD_SHIFT) != 0, ctrl);
}

// How much the design screen is scaled to fit an area.
float FitScale(Vec2 area) { return std::max(std::min(area.x / Screen::kWidth, area.y / Screen::kHeight), 0.01f); }

void SetIcon(SDL_Window* window, const Sprite& icon) {
  Bitmap pixels = RasteriseSvg(icon.Info(), kIconPixels / icon.Size().y);
  // The surface only borrows the pixels, so the bitmap must outlive it; SDL keeps its own copy of
  // the icon.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.Data(), pixels.Width(), pixels.Height(), 32,
                                                            pixels.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void ConnectDevice(SDL_Window* window) {
  Device::SetClipboardHook([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
  Device::SetLinkHook(Device::OpenInBrowser);
  SDL_RendererInfo renderer;
  if (SDL_GetRendererInfo(SDL_GetRenderer(window), &renderer) == 0) Device::Info().graphicsName = renderer.name;
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
    Device::Info().refreshRate = mode.refresh_rate;
}

}  // namespace

Window::Window(const std::string& title, const Sprite& icon, const Sprite& margin) : margin_(margin) {
  // Before the window opens, so that a signal during the opening still ends Run at its first
  // check.
  CatchEndSignals();
  window_ = Display::Instance().OpenWindow(title);
  if (icon) SetIcon(window_, icon);
  ConnectDevice(window_);
  WatchForLostDisplay(window_);
}

void Window::Run() {
  auto lastFrame = SteadyClock::now();
  auto due = lastFrame;
  while (!endRequested && !Application::IsQuitting()) {
    // An SDL call can be what discovers the loss, so it is checked before each poll.
    for (SDL_Event event; !IsDisplayLost() && SDL_PollEvent(&event);) Handle(event);
    if (IsDisplayLost()) {
      Log::Warning("the display is gone: the game quits");
      break;
    }
    const auto now = SteadyClock::now();
    Loop::Step(Seconds(now - std::exchange(lastFrame, now)).count());
    // Steps go on while minimised; just the drawing is skipped.
    if (!minimised_ && !IsDisplayLost()) Guard("drawing", [this] { Draw(); });

    const int target = Application::GetSettings().targetFrameRate;
    const int rate = minimised_ ? kMinimisedFrameRate : target > 0 ? target : kDefaultFrameRate;
    // Counted from when the frame was due, so that oversleeping does not lower the rate; a stall is not caught up.
    due = std::max(due + std::chrono::duration_cast<SteadyClock::duration>(Seconds(1.0 / rate)), SteadyClock::now());
    std::this_thread::sleep_until(due);
  }
  Application::NotifyQuit();
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::Press(ToScreen(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::Release(ToScreen(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION: return Input::Move(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return Input::Pinch(event.wheel.preciseY * kPinchPerNotch);
    case SDL_KEYDOWN: return HandleKey(event.key);
    case SDL_TEXTINPUT: return Input::Type(event.text.text);
  }
}

void Window::HandleWindowEvent(int event) {
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimised(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::NotifyFocus(true);
    // A release outside the window might never arrive, so the press is dropped.
    case SDL_WINDOWEVENT_FOCUS_LOST: Input::Cancel(); return Application::NotifyFocus(false);
    // Each change restarts the wait, so a drag keeps the old art until it pauses.
    case SDL_WINDOWEVENT_SIZE_CHANGED: resizedAt_ = Time::RealNow(); return;
  }
}

void Window::SetMinimised(bool minimised) {
  if (std::exchange(minimised_, minimised) != minimised) Application::NotifyPause(minimised);
}

// Mouse events come in window units from the top left, so the size is not the one in pixels that
// Draw uses. In a window 540 by 960 the bottom left point (0, 959) becomes (0.5, 0.5), is measured
// from the centre (270, 480) and then scaled. FitScale is at least 0.01, so nothing divides by
// zero.
Vec2 Window::ToScreen(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const Vec2 size(width, height);
  return (Vec2(x + 0.5f, height - y - 0.5f) - size / 2.f) / FitScale(size) + Screen::Size() / 2.f;
}

void Window::Draw() {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  const float scale = FitScale(Vec2(width, height));
  // Layout follows the new size at once, while art keeps its old scale until the size settles; a
  // scale of 0 is replaced without waiting.
  if (artScale_ == 0 || Time::RealNow() - resizedAt_ > kResizeSettleTime) artScale_ = scale;
  // A window wider than the screen shows more of the world beside it; one that is taller is banded above and below.
  Screen::FitWindow(width, height);
  list_.Begin(std::min(width, RoundToInt(Screen::Reach().Width() * scale)), RoundToInt(Screen::kHeight * scale),
              artScale_ * Application::GetSettings().resolutionScale);
  if (list_.Width() < width || list_.Height() < height) PrepareMargin();
  Camera::DrawAll(list_);
  Display::Instance().Present(list_);
}

void Window::PrepareMargin() {
  // The tile is drawn anew only when the art scale changes.
  if (!margin_ || marginScale_ == artScale_) return;
  marginScale_ = artScale_;
  Display::Instance().SetMarginTile(RasteriseSvg(margin_.Info(), artScale_));
}

}  // namespace engine
