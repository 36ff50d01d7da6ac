#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class DrawList;
class Texture;

// Turns draw lists into pixels: in the window once that is open, and until then out of sight, with no need of a
// desktop.
class Display {
 public:
  static Display& Instance();

  Display() = default;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();

  // Opens a resizable 9:16 window that fits the desktop. Throws when there is no desktop to open it on.
  SDL_Window* OpenWindow(const std::string& title);
  // Shows the picture in the middle of the window.
  void Present(const DrawList& list);
  // The pattern that fills the window round a picture of another shape, in window pixels; plain brown without one.
  void SetMarginTile(const Bitmap& tile);
  Bitmap Capture(const DrawList& list);

 private:
  struct Upload {
    std::weak_ptr<Texture> source;
    SDL_Texture* texture = nullptr;
  };

  void OpenOffscreen();
  void FillMargins(int width, int height, const SDL_Rect& picture);
  void Draw(const DrawList& list);
  SDL_Texture* Uploaded(const std::shared_ptr<Texture>& texture);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::map<const Texture*, Upload> uploads_;
  SDL_Texture* marginTile_ = nullptr;
  int marginWidth_ = 0, marginHeight_ = 0;
};

}  // namespace engine
