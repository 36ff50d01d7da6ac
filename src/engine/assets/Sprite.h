#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TextCodec.h"

namespace engine {

// The widths of a nine-slice picture's borders, in design pixels.
struct Slices {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Slices&) const = default;
};

// What a sprite's file says about it, short of the drawing itself.
struct SpriteInfo {
  struct Layer;

  std::string name;
  std::string file;
  std::string currentColor;  // "#RRGGBB", or empty
  Rect bounds;
  Slices slices;
  float outline = 0;
  std::vector<Layer> layers;  // in place of a file, for a sprite that is put together from others
};

struct SpriteInfo::Layer {
  SpriteInfo sprite;
  Affine placement;
};

// A named piece of vector art: a cheap value that knows its measures. It gets pixels only when it is drawn.
// The default sprite is "none": it tests false, has no size and draws nothing.
class Sprite {
 public:
  static constexpr float kPixelsPerUnit = 100;

  Sprite() = default;
  // The sprite of a file stem or path ending, with "#RRGGBB" appended to set its currentColor; none for an unknown
  // name. Throws, naming the file, when that is malformed.
  static Sprite Find(std::string_view name);
  // As Find, but an unknown name throws too. The empty name is none.
  static Sprite Get(std::string_view name);

  explicit operator bool() const { return info_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  // The name that it was asked for by.
  const std::string& Name() const { return Info().name; }
  // Its rectangle about the pivot, in design pixels with y up.
  const Rect& Bounds() const { return Info().bounds; }
  Vec2 Size() const { return Bounds().Size(); }
  // The pivot, as a fraction of the size from the lower left corner.
  Vec2 Pivot() const { return *this ? -Bounds().min / Size() : Vec2(0.5f); }
  const Slices& Borders() const { return Info().slices; }
  bool IsSliced() const { return Borders() != Slices{}; }
  const SpriteInfo& Info() const;

 private:
  explicit Sprite(std::shared_ptr<const SpriteInfo> info) : info_(std::move(info)) {}

  std::shared_ptr<const SpriteInfo> info_;
};

ENGINE_DECLARE_TEXT_CODEC(Sprite);

}  // namespace engine
