/*
 * Collects boxes, labels and buttons as shapes during a frame and draws them in the order they
 * were asked for, through a camera of its own. Instance builds the node, the camera and the
 * overlay on first use and hooks BeginFrame to the input phase, where the list is emptied and the
 * button stack restarts. Callers must therefore ask again in each frame for whatever is to stay.
 * Shapes keep their top-left coordinates until Draw turns them about the centre.
 */
#include "framework/core/debug/DebugOverlay.h"

#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

namespace Core {
namespace {

using engine::Rect;
using engine::Vec2;

// The overlay has a camera of its own, at a place that no other looks at, and draws last.
constexpr Vec2 kPlace{-3000, 0};
constexpr float kCameraDepth = 1000;
constexpr float kFontSize = 16;
constexpr Vec2 kLargeButton{320, 64};
constexpr engine::Color kButtonFace{0.25f, 0.25f, 0.25f, 0.95f};

struct OverlaySlot {
  engine::Ref<DebugOverlay> instance;
};

auto Layout(std::string_view text, float wrapWidth) {
  return engine::TextLayout::Of(text, {.size = kFontSize, .wrapWidth = wrapWidth, .rich = false});
}

// To pixels about the screen's centre, with y up.
Rect Centred(const Rect& rect) {
  // On a screen of 1000 by 600, the rectangle from (0, 0) to (320, 64) becomes (-500, 236) to
  // (-180, 300). The flip swaps top and bottom, so max.y feeds the new minimum.
  const Vec2 half = engine::Screen::Size() / 2.0f;
  return {{rect.min.x - half.x, half.y - rect.max.y}, {rect.max.x - half.x, half.y - rect.min.y}};
}

}  // namespace

DebugOverlay& DebugOverlay::Instance() {
  engine::Ref<DebugOverlay>& instance = engine::PerRun<OverlaySlot>().instance;
  if (instance) return *instance;
  const engine::Ref<engine::Node> node = engine::Node::Create("DebugOverlay");
  node->KeepAcrossScenes();
  node->SetPosition(kPlace);
  const auto camera = node->AddComponent<engine::Camera>();
  camera->depth = kCameraDepth;
  camera->orthographicSize = engine::Screen::kHeight / engine::Sprite::kPixelsPerUnit / 2;
  instance = node->AddComponent<DebugOverlay>();
  engine::Loop::On(engine::Phase::Input).Add({instance.Get(), &DebugOverlay::BeginFrame});
  return *instance;
}

Vec2 DebugOverlay::Pointer() {
  const Vec2 position = engine::Input::PointerPosition();
  return {position.x, engine::Screen::kHeight - position.y};
}

Vec2 DebugOverlay::Measure(std::string_view text, float wrapWidth) { return Layout(text, wrapWidth)->Size(); }

void DebugOverlay::BeginFrame() {
  shapes_.clear();
  stackedButtons_ = 0;
}

void DebugOverlay::Box(const Rect& rect, engine::Color color) { shapes_.push_back({rect, rect, color}); }

void DebugOverlay::Label(const Rect& rect, std::string text, engine::Color color, const Rect& clip) {
  // Draw takes a shape without text for a box, so an empty label must stay out: it would fill its
  // rectangle with the text colour.
  if (!text.empty() && rect.Overlaps(clip)) shapes_.push_back({rect, clip, color, std::move(text), rect.Width()});
}

bool DebugOverlay::Button(const Rect& rect, std::string text, engine::Color color) {
  // The face is drawn a pixel smaller than the rectangle that takes the click, which leaves a
  // visible seam between stacked buttons.
  Box(rect.Expanded(-1), kButtonFace);
  // The shape is exactly as large as the unwrapped text, which centres it; the button's rectangle
  // clips a text that is too long.
  if (!text.empty()) shapes_.push_back({Rect::FromCenter(rect.Center(), Measure(text)), rect, color, std::move(text)});
  return engine::Input::PointerWentUp() && rect.Contains(Pointer());
}

bool DebugOverlay::StackedButton(std::string text) {
  // The first button of a frame starts at y 0, the second at 64, the third at 128.
  const Vec2 corner(0, kLargeButton.y * static_cast<float>(stackedButtons_++));
  return Button({corner, corner + kLargeButton}, std::move(text));
}

Rect DebugOverlay::WorldBounds() const { return PixelsToWorld().Bounds(Centred(engine::Screen::Bounds())); }

void DebugOverlay::Draw(engine::DrawList& list) {
  list.SetTransform(PixelsToWorld());
  for (const Shape& shape : shapes_) {
    const Rect rect = Centred(shape.rect);
    list.PushClip(Centred(shape.clip));
    if (shape.text.empty()) {
      list.FillRect(rect, shape.color);
    } else {
      // With y up, the text's top left corner is at max.y.
      list.DrawText(*Layout(shape.text, shape.wrapWidth), {rect.min.x, rect.max.y}, {.color = shape.color});
    }
    list.PopClip();
  }
}

void DrawTool::DrawButton(std::string label, const engine::Callback& action) {
  if (DebugOverlay::Instance().StackedButton(std::move(label))) action();
}

}  // namespace Core
