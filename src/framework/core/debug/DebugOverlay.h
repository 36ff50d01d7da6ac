#pragma once

#include "engine/render/Renderer.h"

namespace Core {

// Draws the developer's tools over everything else, without any widget: what is asked for in a frame shows in that
// frame. Positions are design pixels from the screen's top left corner, with y down.
class DebugOverlay : public engine::Renderer {
 public:
  static DebugOverlay& Instance();
  // Where the pointer is, in those terms.
  static engine::Vec2 Pointer();
  static engine::Vec2 Measure(std::string_view text, float wrapWidth = 0);

  void Box(const engine::Rect& rect, engine::Color color);
  // Wrapped to the rectangle's width; only what lies inside `clip` shows.
  void Label(const engine::Rect& rect, std::string text, engine::Color color, const engine::Rect& clip);
  // True when the pointer was released on it in this frame.
  bool Button(const engine::Rect& rect, std::string text, engine::Color color = engine::kWhite);
  // A button below those that this frame has stacked so far.
  bool StackedButton(std::string text);

  engine::Rect WorldBounds() const override;
  void Draw(engine::DrawList& list) override;

 private:
  struct Shape {
    engine::Rect rect;
    engine::Rect clip;
    engine::Color color;
    std::string text;  // a box has none
    float wrapWidth = 0;
  };

  void BeginFrame();

  std::vector<Shape> shapes_;
  int stackedButtons_ = 0;
};

namespace DrawTool {
// Shows a large button for this frame, and calls `action` when it is clicked.
void DrawButton(std::string label, const engine::Callback& action);
}  // namespace DrawTool

}  // namespace Core
