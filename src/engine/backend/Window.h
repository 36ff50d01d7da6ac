#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

// The game's window and its frame loop. The picture keeps 9:16 in a window of any shape; the mouse is a finger, the
// wheel a pinch and Escape the back key.
class Window {
 public:
  // Throws when there is no display. `margin` is tiled over the bars beside the picture in a window of another shape.
  Window(const std::string& title, const Sprite& icon, const Sprite& margin = {});

  // Runs frames at the target rate until the game quits, the window is closed, the display is lost or the process is
  // told to end; then gives the quit notice.
  void Run();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int event);
  void SetMinimised(bool minimised);
  Vec2 ToScreen(int x, int y) const;
  void Draw();
  // Draws the margin's pattern anew when the art's scale has changed.
  void PrepareMargin();

  SDL_Window* window_;
  DrawList list_;
  bool minimised_ = false;
  float artScale_ = 0;
  Sprite margin_;
  float marginScale_ = 0;
  double resizedAt_ = 0;
};

}  // namespace engine
