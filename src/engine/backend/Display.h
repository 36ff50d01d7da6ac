#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/FrameDamage.h"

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
  // Shows the picture in the middle of the window. The window keeps the last picture, and only what changed since is
  // drawn again, unless most of it did.
  void Present(const DrawList& list);
  // The pattern that fills the window round a picture of another shape, in window pixels; plain brown without one.
  void SetMarginTile(const Bitmap& tile);
  Bitmap Capture(const DrawList& list);
  // The picture that Present would show, drawn as Present draws it: over the last one, where that differs.
  Bitmap Redraw(const DrawList& list);

 private:
  struct Upload {
    std::weak_ptr<Texture> source;
    SDL_Texture* texture = nullptr;
  };

  void OpenOffscreen();
  void FillMargins(int width, int height, const SDL_Rect& picture);
  void Draw(const DrawList& list);
  // Copies what did not change from the kept picture.
  void DrawKept();
  // Draws again what of the list lies in the boxes, where the last picture showed something else.
  void DrawDamage(const DrawList& list, const std::vector<PixelBox>& boxes);
  // Copies the boxes of what was drawn into the kept picture; the picture's top left corner is at (left, top) in what
  // is drawn on. False when that cannot be done, or there is no kept picture of the list's size and the boxes are not
  // all of it.
  bool Keep(const DrawList& list, const std::vector<PixelBox>& boxes, int left, int top);
  // Sends the new pixels of the list's textures to the display, and notes where they went until the next comparison.
  void UploadAll(const DrawList& list);
  // What of the list's picture differs from the one kept: what moved, and what draws from new pixels.
  const std::vector<PixelBox>& Damaged(const DrawList& list);
  SDL_Texture* Uploaded(const std::shared_ptr<Texture>& texture);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::map<const Texture*, Upload> uploads_;
  SDL_Texture* marginTile_ = nullptr;
  // A copy of the picture last shown, and what has changed since. The damage is drawn in the window itself, exactly as
  // a whole picture would be, and copied back.
  SDL_Texture* kept_ = nullptr;
  std::vector<uint32_t> keptPixels_;
  int keptWidth_ = 0, keptHeight_ = 0;
  bool keptIsCurrent_ = false;
  FrameDamage damage_;
  std::vector<FrameDamage::Rewritten> rewritten_;
  std::vector<int> starts_, indices_;  // scratch
  int marginWidth_ = 0, marginHeight_ = 0;
};

}  // namespace engine
