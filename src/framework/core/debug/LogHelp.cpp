/*
 * Records the engine's log messages with their stack traces and shows them in a list that a double
 * tap opens and closes. While enabled, OnMessage feeds the list; Update then handles taps,
 * scrolling and drawing in each frame. The type mask in showType decides what is drawn, selected,
 * cleared and saved. DrawMessages leaves each visible message its rectangle, and SelectMsg reads
 * it in the next frame.
 */
#include "framework/core/debug/LogHelp.h"

#include <fstream>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/services/Clock.h"
#include "engine/services/DataFolder.h"
#include "framework/core/debug/DebugOverlay.h"
#include "framework/core/debug/Log.h"

namespace Korvel {
namespace {

using Core::DebugOverlay;
using engine::Input;
using engine::Rect;
using engine::Vec2;

constexpr double kDoubleTapSeconds = 0.3;
constexpr float kDoubleTapReach = 40;
constexpr float kButtonWidth = 80;
constexpr float kToolbarHeight = 48;
constexpr float kGap = 20;
constexpr Rect kListView{{0, kToolbarHeight}, {400, kToolbarHeight + engine::Screen::kHeight / 2}};
constexpr engine::Color kBackdrop{0, 0, 0, 0.75f};
constexpr engine::Color kSelectedGreen{0, 1, 0, 1};

bool Matches(const LogHelp::LogMsg& message, int mask) { return (LogHelp::MaskOf(message.type) & mask) != 0; }

}  // namespace

bool LogHelp::LogMsg::Contains(Vec2 position) const {
  // A message that was not drawn has an empty rectangle and is never hit. Right and bottom edges
  // are left out, so a point between two messages belongs to the lower one.
  return rect.Width() >= 0.01f && rect.Contains(position) && position.x < rect.max.x && position.y < rect.max.y;
}

engine::Color LogHelp::LogCloor(LogType type) {
  switch (type) {
    case LogType::Error: return {1, 0, 0, 1};
    case LogType::Warning: return {1, 235 / 255.0f, 4 / 255.0f, 1};
    case LogType::Exception: return {0, 1, 1, 1};
    default: return engine::kWhite;
  }
}

void LogHelp::OnEnable() {
  engine::Log::OnMessage().Add({this, &LogHelp::OnMessage});
  showType = kAll;
}

void LogHelp::OnDisable() { engine::Log::OnMessage().Remove({this, &LogHelp::OnMessage}); }

// Other kinds are not recorded. The trace is taken here, while the stack still leads back to
// whoever logged.
void LogHelp::OnMessage(engine::LogKind kind, std::string_view message) {
  using enum engine::LogKind;
  if (kind == Info) DrawLog(message, Core::Log::GetFullTraceInfo(), LogType::Log);
  if (kind == Error || kind == Missing) DrawLog(message, Core::Log::GetFullTraceInfo(), LogType::Error);
}

void LogHelp::DrawLog(std::string_view message, std::string_view stackTrace, LogType type) {
  if (type != LogType::Log && type != LogType::Error) return;
  logShowMsg.push_back({std::string(message), fmt::format("{}\n{}", message, stackTrace), type});
}

void LogHelp::SelectMsg(Vec2 position) {
  // The loop runs on the member itself: it stops at the newest hit, or ends at -1, which means
  // that nothing is selected.
  for (select = logShowMsg.Count() - 1; select >= 0; --select) {
    if (Matches(logShowMsg[select], showType) && logShowMsg[select].Contains(position)) return;
  }
}

void LogHelp::ClearLogMsgList(int mask) {
  // Removing messages shifts the indices, so the old selection could point at another message.
  select = -1;
  logShowMsg.RemoveIf([mask](const LogMsg& message) { return Matches(message, mask); });
}

void LogHelp::Save(int mask) const {
  std::string text;
  for (int i = logShowMsg.Count() - 1; i >= 0; --i) {
    // The stored trace begins with the message, so the message needs no line of its own here.
    if (Matches(logShowMsg[i], mask)) text += logShowMsg[i].stackTrace;
  }
  if (text.empty()) return;
  const auto file = engine::DataFolder::Path() / ("log_" + engine::Clock::Now().ToString("MMddHHmmss") + ".txt");
  // The flush forces the text out before the stream is tested, so that a failed write is noticed
  // too.
  if (!(std::ofstream(file) << text << std::flush)) engine::Log::Error("cannot write {}", file.string());
}

void LogHelp::Update() {
  if (IsDoubleTap()) isDrawGUI = !isDrawGUI;
  if (isDrawGUI) {
    const Vec2 pointer = DebugOverlay::Pointer();
    // This comes before drawing, so the tap is matched with the rectangles that were on screen
    // when it was made.
    if (Input::PointerWentUp()) SelectMsg(pointer);
    Scroll();
    DrawToolbar();
    DrawMessages();
  }
  // Must come last: IsDoubleTap and Scroll need the place from the frame before. It is kept up
  // while the list is hidden too.
  lastPointer_ = DebugOverlay::Pointer();
}

bool LogHelp::IsDoubleTap() {
  if (!Input::PointerWentDown()) return false;
  const double now = engine::Time::RealNow();
  const bool isSecond = lastTapTime_ && now - *lastTapTime_ <= kDoubleTapSeconds &&
                        glm::distance(lastPointer_, DebugOverlay::Pointer()) <= kDoubleTapReach;
  // A completed pair is forgotten, so a third quick tap starts anew: of taps at 0, 0.2 and 0.4
  // seconds, only the second toggles the list.
  lastTapTime_ = isSecond ? std::nullopt : std::optional(now);
  return isSecond;
}

void LogHelp::Scroll() {
  // The frame of the press is left out, since lastPointer_ then still holds a place from before
  // it.
  const bool isDragging = Input::IsPointerHeld() && !Input::PointerWentDown() && kListView.Contains(lastPointer_);
  // Dragging up from y 300 to 280 adds 20. Only the top is limited here; DrawMessages limits the
  // other end.
  if (isDragging) scrollPosition = std::max(0.0f, scrollPosition + lastPointer_.y - DebugOverlay::Pointer().y);
}

void LogHelp::DrawToolbar() {
  const std::pair<const char*, int> filters[] = {{"全部", kAll},
                                                 {"Log", MaskOf(LogType::Log)},
                                                 {"Error", MaskOf(LogType::Error)},
                                                 {"Exception", MaskOf(LogType::Exception)}};
  float x = 0;
  // Clears only the types now shown; the others stay in the list.
  if (DrawButton(x, "清理", false)) ClearLogMsgList(showType);
  x += kGap;
  for (const auto& [label, mask] : filters) {
    if (DrawButton(x, label, showType == mask)) showType = mask;
  }
  x += kGap;
  if (DrawButton(x, "保存", false)) Save(showType);
}

bool LogHelp::DrawButton(float& x, const std::string& label, bool selected) {
  // The exchange returns the old x as the left edge and moves x to the right edge, where the next
  // button starts. A selected label 50 wide takes 70, an unselected one 80.
  const float left = std::exchange(x, x + (selected ? DebugOverlay::Measure(label).x + kGap : kButtonWidth));
  return DebugOverlay::Instance().Button({{left, 0}, {x, kToolbarHeight}}, label,
                                         selected ? kSelectedGreen : engine::kWhite);
}

void LogHelp::DrawMessages() {
  DebugOverlay& overlay = DebugOverlay::Instance();
  overlay.Box(kListView, kBackdrop);
  // Scrolling by 100 starts the newest message 100 above the view. At the end y is the bottom of
  // the last message laid out, from which the scroll is corrected.
  float y = kListView.min.y - scrollPosition;
  for (int i = logShowMsg.Count() - 1; i >= 0; --i) {
    LogMsg& message = logShowMsg[i];
    // Cleared before the test below, so that a message skipped in this frame cannot be hit at its
    // old place.
    message.rect = {};
    // Once y is past the view, the remaining messages are skipped without the cost of measuring
    // them.
    if (!Matches(message, showType) || y > kListView.max.y) continue;
    // The selected message unfolds to its full trace, and those after it move down by the measured
    // height.
    const std::string& text = i == select ? message.stackTrace : message.condition;
    const float top = std::exchange(y, y + DebugOverlay::Measure(text, kListView.Width()).y);
    message.rect = {{kListView.min.x, top}, {kListView.max.x, y}};
    overlay.Label(message.rect, text, LogCloor(message.type), kListView);
  }
  // The list does not scroll past its last message.
  scrollPosition = std::max(0.0f, scrollPosition - std::max(0.0f, kListView.max.y - y));
}

}  // namespace Korvel
