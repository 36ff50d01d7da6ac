/*
 * Draws lists of textured triangles with SDL's renderer, into the window or into a texture that is
 * read back. UploadAll sends new texture pixels and notes them in rewritten_; Damaged then hands
 * these notes to damage_, so the order of the two matters. Present and Redraw share the kept
 * picture: while keptIsCurrent_ holds, they copy the unchanged boxes from it, draw the rest and
 * update it through Keep. Capture draws the whole list and leaves that copy alone.
 */
#include "engine/backend/Display.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>

#include "engine/backend/LostDisplay.h"
#include "engine/core/Error.h"
#include "engine/core/PerRun.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

namespace engine {
namespace {

constexpr Pixel kMarginColor{0x4A, 0x2C, 0x22, 0xFF};
// The flat shadow that the picture casts on the pattern beside it: the outline colour at a fifth, as under everything
// that stands in the game.
constexpr Pixel kMarginShadow{0x4A, 0x2C, 0x22, 0x33};
constexpr float kShadowShare = 0.012f;  // of the picture's width
constexpr int kSmallestHeight = 480;
// Drawing only what changed over a copy of the last picture pays until most of it has: past this share, the copy and
// keeping it cost more than they save.
constexpr float kMostRedrawn = 0.75f;
// The kept picture is read from what was drawn, in the order in which the display keeps its pixels.
constexpr uint32_t kKeptFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kLargestFirstHeight = 1280;

[[noreturn]] void Fail(const std::string& what) { throw Error(what + ": " + SDL_GetError()); }

bool StartVideo() {
  // Software OpenGL frees and takes megabytes every frame; kept in the process, they cost a fifth of the time.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  // SDL reads several of these hints when the video system, the window or a texture is made, so
  // they are set before all of those. The first leaves SIGINT and SIGTERM to the program's own
  // handlers.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// With no desktop SDL falls back on drivers that show nothing.
bool HasDesktop() {
  // Ask only after a successful start: without one the name is null, which a string_view cannot
  // take.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver chosen by hint or environment variable is taken at its word, even one that shows
  // nothing.
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

void ClearTo(SDL_Renderer* renderer, Pixel color) {
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer);
}

}  // namespace

Display& Display::Instance() { return PerRun<Display>(); }

Display::~Display() {
  // With its X server gone SDL would wait for ever for the window's end to be confirmed: what it holds goes with the
  // process.
  if (IsDisplayLost()) return;
  if (marginTile_) SDL_DestroyTexture(marginTile_);
  if (kept_) SDL_DestroyTexture(kept_);
  // Destroying the renderer also destroys the textures in uploads_. The surface is freed after it,
  // since the software renderer draws into it.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
}

SDL_Window* Display::OpenWindow(const std::string& title) {
  if (!StartVideo() || !HasDesktop()) throw Error("no display found: is DISPLAY or WAYLAND_DISPLAY set?");
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // A multiple of 16 makes the 9:16 width come out whole: a desktop 1080 high gives 972, rounded
  // down to 960, and a width of 540.
  const int height = std::clamp(desktop.h * 9 / 10, kSmallestHeight, kLargestFirstHeight) / 16 * 16;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) Fail("cannot open a window");
  // No vsync is asked for, as Window::Run paces the frames itself.
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) Fail("cannot draw in the window");
  SDL_SetWindowMinimumSize(window_, kSmallestHeight * 9 / 16, kSmallestHeight);
  SDL_ShowWindow(window_);
  return window_;
}

void Display::OpenOffscreen() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // The window is only there to carry a renderer; Capture and Redraw draw into textures of the
  // list's own size, so 16 by 16 is enough.
  if (StartVideo()) window_ = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (renderer_) return;
  // Without such a renderer, drawing falls back on the processor, into a surface that has to
  // outlive the renderer.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) Fail("cannot draw");
}

void Display::Present(const DrawList& list) {
  UploadAll(list);
  const std::vector<PixelBox>& damage = Damaged(list);
  // Read after Damaged, which does the comparison. A frame that changed by more than this share is
  // not kept, so the next one is drawn whole even if little moves in it, and only the one after
  // can use the copy again.
  const bool keeps = damage_.DamagedShare() <= kMostRedrawn;

  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const SDL_Rect picture{(width - list.Width()) / 2, (height - list.Height()) / 2, list.Width(), list.Height()};
  const bool hasMargins = picture.w != width || picture.h != height;
  ClearTo(renderer_, hasMargins ? kMarginColor : list.Background());
  if (hasMargins && marginTile_) FillMargins(width, height, picture);
  // Set after FillMargins, which resets the viewport. From here on, coordinates count from the
  // picture's corner.
  SDL_RenderSetViewport(renderer_, &picture);
  if (keeps && keptIsCurrent_) {
    DrawKept();
    DrawDamage(list, damage);
    keptIsCurrent_ = Keep(list, damage, picture.x, picture.y);
  } else {
    if (hasMargins) {
      // The clear left the margin colour under the picture; a null rectangle fills just the
      // viewport.
      SDL_SetRenderDrawColor(renderer_, list.Background().r, list.Background().g, list.Background().b, 255);
      SDL_RenderFillRect(renderer_, nullptr);
    }
    Draw(list);
    // Reading back must precede SDL_RenderPresent, after which the drawn pixels are undefined.
    // Past the redraw limit it is skipped, and the flag falls to false.
    keptIsCurrent_ = keeps && Keep(list, {{0, 0, list.Width(), list.Height()}}, picture.x, picture.y);
  }
  SDL_RenderPresent(renderer_);
}

void Display::SetMarginTile(const Bitmap& tile) {
  if (!renderer_ || tile.Width() <= 0 || tile.Height() <= 0) return;
  // Nulled at once, so that a failure below leaves no dangling pointer for the destructor.
  if (marginTile_) SDL_DestroyTexture(std::exchange(marginTile_, nullptr));
  marginTile_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tile.Width(), tile.Height());
  if (!marginTile_) Fail("cannot make a texture");
  SDL_SetTextureBlendMode(marginTile_, SDL_BLENDMODE_BLEND);
  SDL_UpdateTexture(marginTile_, nullptr, tile.Data(), tile.Width() * sizeof(Pixel));
  marginWidth_ = tile.Width();
  marginHeight_ = tile.Height();
}

void Display::FillMargins(int width, int height, const SDL_Rect& picture) {
  const PixelBox box{picture.x, picture.y, picture.w, picture.h};
  const std::vector<PixelBox> bars = MarginsAround(width, height, box);
  const std::vector<MarginTile> tiles = MarginTiles(width, height, box, marginWidth_, marginHeight_);
  SDL_RenderSetViewport(renderer_, nullptr);  // the last frame's stays set, and clips what is drawn
  for (const PixelBox& bar : bars) {
    const SDL_Rect clip{bar.x, bar.y, bar.width, bar.height};
    // A tile may reach beyond its bar; the clip keeps it off the picture.
    SDL_RenderSetClipRect(renderer_, &clip);
    for (const MarginTile& tile : tiles) {
      const SDL_Rect to{tile.box.x, tile.box.y, tile.box.width, tile.box.height};
      if (!SDL_HasIntersection(&to, &clip)) continue;
      const int flip = (tile.flipX ? SDL_FLIP_HORIZONTAL : 0) | (tile.flipY ? SDL_FLIP_VERTICAL : 0);
      SDL_RenderCopyEx(renderer_, marginTile_, nullptr, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  const int shadow = std::max(2, static_cast<int>(picture.w * kShadowShare));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, kMarginShadow.r, kMarginShadow.g, kMarginShadow.b, kMarginShadow.a);
  for (const PixelBox& bar : bars) {
    const bool beside = bar.height == height;
    // The shadow falls outward on the margin: for a picture from 230 to 770 with a shadow of 6, it
    // covers 224 to 229 and 770 to 775.
    const SDL_Rect edge =
        beside ? SDL_Rect{bar.x < picture.x ? picture.x - shadow : picture.x + picture.w, 0, shadow, height}
               : SDL_Rect{picture.x, bar.y < picture.y ? picture.y - shadow : picture.y + picture.h, picture.w, shadow};
    SDL_RenderFillRect(renderer_, &edge);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

// Draws the list whole, whatever changed. The notes that UploadAll adds to rewritten_ stay there
// for the next Damaged, so the next comparison still learns which texture pixels changed.
Bitmap Display::Capture(const DrawList& list) {
  if (!renderer_) OpenOffscreen();
  const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, list.Width(), list.Height()),
      SDL_DestroyTexture);
  if (!target || SDL_SetRenderTarget(renderer_, target.get()) != 0) Fail("cannot draw to a texture");
  ClearTo(renderer_, list.Background());
  UploadAll(list);
  Draw(list);
  Bitmap picture(list.Width(), list.Height());
  const int failed =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture.Data(), list.Width() * sizeof(Pixel));
  SDL_SetRenderTarget(renderer_, nullptr);
  if (failed) Fail("cannot read the picture");
  return picture;
}

// Unlike Present it sets no limit on the changed share and has no margins, so the picture's corner
// is at (0, 0). Not being able to keep the picture is an error here, where Present just draws the
// next one whole.
Bitmap Display::Redraw(const DrawList& list) {
  if (!renderer_) OpenOffscreen();
  const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, list.Width(), list.Height()),
      SDL_DestroyTexture);
  if (!target || SDL_SetRenderTarget(renderer_, target.get()) != 0) Fail("cannot draw to a texture");
  UploadAll(list);
  const std::vector<PixelBox>& damage = Damaged(list);
  ClearTo(renderer_, list.Background());
  if (keptIsCurrent_) {
    DrawKept();
    DrawDamage(list, damage);
    keptIsCurrent_ = Keep(list, damage, 0, 0);
  } else {
    Draw(list);
    keptIsCurrent_ = Keep(list, {{0, 0, list.Width(), list.Height()}}, 0, 0);
  }
  Bitmap picture(list.Width(), list.Height());
  const int failed =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture.Data(), list.Width() * sizeof(Pixel));
  SDL_SetRenderTarget(renderer_, nullptr);
  if (failed || !keptIsCurrent_) Fail("cannot keep the picture");
  return picture;
}

// Source and target boxes are the same, as both count from the picture's corner. Damaged must have
// compared this list first, since the boxes come from that comparison.
void Display::DrawKept() {
  for (const PixelBox& box : damage_.Still()) {
    const SDL_Rect area{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(renderer_, kept_, &area, &area);
  }
}

void Display::DrawDamage(const DrawList& list, const std::vector<PixelBox>& boxes) {
  constexpr int kStride = sizeof(DrawList::Vertex);
  const Pixel background = list.Background();
  for (const PixelBox& box : boxes) {
    const SDL_Rect area{box.x, box.y, box.width, box.height};
    // Triangles that cross the box's edge are cut off there; otherwise their blended colours would
    // be laid a second time over pixels copied from the kept picture.
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(renderer_, &area);
    for (size_t b = 0; b < list.Batches().size(); ++b) {
      const DrawList::Batch& batch = list.Batches()[b];
      damage_.TrianglesIn(box, b, starts_);
      if (starts_.empty()) continue;
      indices_.clear();
      for (const int start : starts_) {
        // Each start counts from the batch's first index: with firstIndex 300, a start of 6 takes
        // indices 306 to 308.
        const int* corners = &list.Indices()[batch.firstIndex + start];
        indices_.insert(indices_.end(), corners, corners + 3);
      }
      const DrawList::Vertex& first = list.Vertices()[batch.firstVertex];
      SDL_RenderGeometryRaw(renderer_, Uploaded(batch.texture), &first.position.x, kStride,
                            reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                            batch.vertexCount, indices_.data(), static_cast<int>(indices_.size()), sizeof(int));
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool Display::Keep(const DrawList& list, const std::vector<PixelBox>& boxes, int left, int top) {
  if (!kept_ || keptWidth_ != list.Width() || keptHeight_ != list.Height()) {
    if (kept_) SDL_DestroyTexture(std::exchange(kept_, nullptr));
    kept_ = SDL_CreateTexture(renderer_, kKeptFormat, SDL_TEXTUREACCESS_STREAMING, list.Width(), list.Height());
    if (!kept_) return false;
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
    keptWidth_ = list.Width();
    keptHeight_ = list.Height();
    // A new texture holds no picture yet, so damage alone cannot make it current; the next picture
    // is then drawn whole.
    if (boxes.size() != 1 || boxes[0] != PixelBox{0, 0, list.Width(), list.Height()}) return false;
  }
  // No boxes means no change, and the copy stays current. A failure partway leaves old and new
  // mixed, so the false returned makes the next picture be drawn whole.
  for (const PixelBox& box : boxes) {
    const SDL_Rect area{box.x, box.y, box.width, box.height};
    // Unlike drawing, reading counts from the corner of the window and not from that of the picture.
    const SDL_Rect shown{left + box.x, top + box.y, box.width, box.height};
    keptPixels_.resize(static_cast<size_t>(box.width) * box.height);
    const int pitch = box.width * static_cast<int>(sizeof(uint32_t));
    if (SDL_RenderReadPixels(renderer_, &shown, kKeptFormat, keptPixels_.data(), pitch) != 0 ||
        SDL_UpdateTexture(kept_, &area, keptPixels_.data(), pitch) != 0)
      return false;
  }
  return true;
}

const std::vector<PixelBox>& Display::Damaged(const DrawList& list) {
  const std::vector<PixelBox>& damage = damage_.Compare(list, rewritten_);
  rewritten_.clear();
  return damage;
}

void Display::UploadAll(const DrawList& list) {
  // Entries are found by a texture's address. One whose texture is gone must go before any lookup,
  // or a new texture at the same address would be given the old upload.
  std::erase_if(uploads_, [](const auto& entry) {
    if (entry.second.source.expired()) SDL_DestroyTexture(entry.second.texture);
    return entry.second.source.expired();
  });
  for (const DrawList::Batch& batch : list.Batches()) Uploaded(batch.texture);
}

// One call for each batch, in order, as later ones lie over earlier ones. Indices count from the
// batch's first vertex, whose address is passed; position, colour and uv are read from the same
// interleaved records, a stride apart. The cast needs Pixel to have the layout of SDL_Color.
void Display::Draw(const DrawList& list) {
  constexpr int kStride = sizeof(DrawList::Vertex);
  for (const DrawList::Batch& batch : list.Batches()) {
    const DrawList::Vertex& first = list.Vertices()[batch.firstVertex];
    SDL_RenderGeometryRaw(renderer_, Uploaded(batch.texture), &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          batch.vertexCount, &list.Indices()[batch.firstIndex], batch.indexCount, sizeof(int));
  }
}

SDL_Texture* Display::Uploaded(const std::shared_ptr<Texture>& texture) {
  auto upload = uploads_.find(texture.get());
  if (upload == uploads_.end()) {
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->Width(),
                                          texture->Height());
    if (!made) Fail("cannot make a texture");
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    upload = uploads_.emplace(texture.get(), Upload{texture, made}).first;
  }
  for (const auto& [x, y, pixels] : texture->TakePatches()) {
    // Noted for Damaged: new pixels change the picture even where no triangle moved.
    rewritten_.push_back({texture.get(), {x, y, pixels.Width(), pixels.Height()}});
    const SDL_Rect area{x, y, pixels.Width(), pixels.Height()};
    SDL_UpdateTexture(upload->second.texture, &area, pixels.Data(), pixels.Width() * sizeof(Pixel));
  }
  return upload->second.texture;
}

}  // namespace engine
