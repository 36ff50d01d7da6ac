/*
 * Turns drawing calls into vertices in pixels, indices and batches that each use one texture.
 * Begin comes first, then SetView, which resets clips, effect and transform; later calls depend on
 * that state. A shape is tested against the current clip where that saves work, gets its region
 * from the atlas, and goes through AddConvex, which cuts it to the clip, to Append, which
 * lengthens the last batch or opens another.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Atlas.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

constexpr int kMostTiles = 10'000;

// Coarse steps, so that something that grows or shrinks is rasterised twice or so and not on every frame.
float ZoomStep(float zoom) {
  return zoom <= 0.55f ? 0.5f : zoom <= 1.25f ? 1 : zoom <= 1.75f ? 1.5f : zoom <= 2.5f ? 2 : 3;
}

// The next half octave that is not much below the stretch.
float StretchStep(float stretch) {
  // The 0.2 lets a stretch slightly above a step keep that step: 1.05 gives 1, 1.1 gives about
  // 1.41 and 3 gives about 2.83. The clamp keeps the logarithm away from zero.
  return std::exp2(std::ceil(2 * std::log2(std::clamp(stretch, 0.1f, 8.f)) - 0.2f) / 2);
}

float StretchOf(const Sprite& sprite, const Rect& rect) {
  // The absolute value admits a mirrored rectangle, whose size is negative. The axis that is
  // stretched more decides, so neither runs short of pixels.
  const Vec2 stretch = glm::abs(rect.Size()) / sprite.Size();
  return std::max(stretch.x, stretch.y);
}

// A sprite's pixels reach beyond its rectangle by the outline.
Rect WithOutline(const Sprite& sprite, const Rect& rect) {
  // The margin grows with the sprite: an outline of 2 on a sprite 100 wide becomes 4 when it is
  // drawn 200 wide.
  const Vec2 margin = rect.Size() / sprite.Size() * sprite.Info().outline;
  return {rect.min - margin, rect.max + margin};
}

// The texture coordinates of a point given in design pixels from the sprite's top left corner, with y down.
Vec2 UvAt(const Sprite& sprite, const AtlasRegion& region, Vec2 point) {
  const float outline = sprite.Info().outline;
  // The region includes the outline, so on a sprite 20 wide with an outline of 2 the point -2 maps
  // to its left edge and 22 to its right one.
  return glm::mix(region.topLeft, region.bottomRight, (point + outline) / (sprite.Size() + 2 * outline));
}

uint8_t ToByte(float channel) {
  // Values outside 0 to 1 are caught before the cast, which is undefined for a float that does not
  // fit. NaN fails both comparisons and gives 0.
  return channel >= 1 ? 255 : channel > 0 ? static_cast<uint8_t>(channel * 255 + 0.5f) : 0;
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  const auto mix = [t](uint8_t from, uint8_t to) { return ToByte((from + (to - from) * t) / 255); };
  return {glm::mix(a.position, b.position, t),
          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
          glm::mix(a.uv, b.uv, t)};
}

// Cuts away the part of a polygon that lies beyond `limit` on an axis, on the side of `sign`.
std::vector<Vertex> Cut(std::span<const Vertex> corners, int axis, float limit, float sign) {
  std::vector<Vertex> kept;
  // Cutting a convex polygon along a line adds one corner at most.
  kept.reserve(corners.size() + 1);
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vertex& from = corners[i];
    const Vertex& to = corners[(i + 1) % corners.size()];
    const float fromBeyond = (from.position[axis] - limit) * sign;
    const float toBeyond = (to.position[axis] - limit) * sign;
    if (fromBeyond <= 0) kept.push_back(from);
    // An edge that crosses the limit gets a corner there: from 4 to 12 with limit 10 the distances
    // are -6 and 2, so t is 0.75. A corner exactly on the limit makes the product 0 and is kept
    // once, without a double.
    if (fromBeyond * toBeyond < 0) kept.push_back(Between(from, to, fromBeyond / (fromBeyond - toBeyond)));
  }
  return kept;
}

// The part of a rectangle that a bar shows.
Rect FilledPart(Rect rect, const Fill& fill) {
  const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
  // A bar 80 wide at amount 0.25 hides 60, taken from the side opposite its origin.
  const float hidden = rect.Size()[axis] * (1 - fill.amount);
  if (fill.origin == FillOrigin::Right || fill.origin == FillOrigin::Top) {
    rect.min[axis] += hidden;
  } else {
    rect.max[axis] -= hidden;
  }
  return rect;
}

}  // namespace

void DrawList::Begin(int width, int height, float artScale) {
  atlas_ = &Atlas::Instance();
  // The sizes and the scale must be stored before SetView below, because the clip and the
  // transform are computed from them.
  atlas_->BeginFrame(artScale);
  width_ = width;
  height_ = height;
  artScale_ = artScale;
  Clear(kBlack);
  SetView({{0, 0}, Vec2(width, height) / artScale});
}

void DrawList::SetView(const Rect& world) {
  view_ = world;
  effect_ = DrawEffect::None;
  // The lowest clip is the whole target, in pixels. It replaces whatever clips were still pushed.
  clips_ = {{{0, 0}, Vec2(width_, height_)}};
  SetTransform({});
}

// Empties the list instead of painting over it; view, transform and clips stay as they are. The
// background is always opaque.
void DrawList::Clear(Color color) {
  background_ = {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

void DrawList::SetTransform(const Affine& localToWorld) {
  // Pixels count downwards from the top left, hence the negative height. With a view of 10 x 20
  // units at the origin on 100 x 200 pixels, (0, 20) goes to (0, 0) and (10, 0) to (100, 200).
  const Vec2 pixelsPerUnit = Vec2(width_, -height_) / view_.Size();
  const Vec2 topLeft(view_.min.x, view_.max.y);
  toPixels_ = Affine{{pixelsPerUnit.x, 0}, {0, pixelsPerUnit.y}, -topLeft * pixelsPerUnit} * localToWorld;
  zoom_ = ZoomStep(std::max(glm::length(toPixels_.x), glm::length(toPixels_.y)) / artScale_);
}

// Clips are kept in pixels, so a later SetTransform does not move them. A turned rectangle clips
// to its upright bounds, and an inner clip can never reach beyond the outer one.
void DrawList::PushClip(const Rect& rect) { clips_.push_back(toPixels_.Bounds(rect).Intersection(clips_.back())); }

void DrawList::PopClip() {
  // The clip of the whole target stays, since IsVisible and AddConvex read the last one without
  // asking whether there is any.
  if (clips_.size() > 1) clips_.pop_back();
}

bool DrawList::IsVisible(const Rect& rect) const { return toPixels_.Bounds(rect).Overlaps(clips_.back()); }

void DrawList::FillRect(const Rect& rect, Color color) {
  if (color.a <= 0) return;
  const AtlasRegion& white = White();
  AddQuad(white.texture, rect, white.topLeft, white.bottomRight, Ink(color));
}

void DrawList::FillConvex(std::span<const Vec2> corners, Color color) {
  const AtlasRegion& white = White();
  std::vector<Vertex> polygon;
  for (const Vec2& corner : corners) polygon.push_back({ToPixels(corner), Ink(color), white.topLeft});
  AddConvex(white.texture, polygon);
}

void DrawList::DrawLine(std::span<const Vec2> points, float startWidth, float endWidth, Color startColor,
                        Color endColor) {
  if (points.size() < 2) return;
  const AtlasRegion& white = White();
  const size_t last = points.size() - 1;
  std::array<Vertex, 4> quad;
  for (size_t i = 0; i <= last; ++i) {
    const float t = static_cast<float>(i) / last;
    // The line's direction at a point is the mean of the segments on both sides, so neighbouring
    // quads share their corners and leave no gap at a bend. At either end the missing neighbour is
    // the point itself.
    const Vec2 along = Normalized(Normalized(points[i] - points[i > 0 ? i - 1 : 0]) +
                                  Normalized(points[std::min(i + 1, last)] - points[i]));
    const Vec2 across = Vec2(-along.y, along.x) * (std::lerp(startWidth, endWidth, t) / 2);
    const Pixel ink = Ink(Lerp(startColor, endColor, t));
    // The last two corners become the first two, swapped so that the order still runs round the
    // quad. The first point only prepares this, and drawing starts with the second.
    quad = {quad[3], quad[2], Vertex{ToPixels(points[i] - across), ink, white.topLeft},
            Vertex{ToPixels(points[i] + across), ink, white.topLeft}};
    if (i > 0) AddConvex(white.texture, quad);
  }
}

void DrawList::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
  // Tested first, so that the atlas is not asked for a sprite that will not be seen.
  if (!Shows(sprite, rect, color)) return;
  AddPicture(RegionOf(sprite, StretchOf(sprite, rect)), WithOutline(sprite, rect), Ink(color));
}

void DrawList::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
  if (!sprite.IsSliced()) return DrawSprite(sprite, rect, color);
  if (rect.IsEmpty() || !Shows(sprite, rect, color)) return;
  const AtlasRegion& region = RegionOf(sprite, borderScale);
  const auto [left, top, right, bottom] = sprite.Borders();
  float scale = borderScale;
  // Borders that do not fit shrink together: 20 on either side in a rectangle 30 wide give a scale
  // of 0.75 and two borders of 15, with an empty middle that the loop skips.
  if (left + right > 0) scale = std::min(scale, rect.Width() / (left + right));
  if (top + bottom > 0) scale = std::min(scale, rect.Height() / (top + bottom));

  const Vec2 size = sprite.Size();
  const float outline = sprite.Info().outline;
  const Vec2 topLeft(rect.min.x, rect.max.y), bottomRight(rect.max.x, rect.min.y);
  const Vec2 inward(scale, -scale);
  // The four cut lines on each axis, outline included: in the source as design pixels with y down,
  // in the target as local coordinates with y up. Entries with the same index belong together, and
  // cell n lies between lines n and n + 1.
  const Vec2 source[] = {Vec2(-outline), {left, top}, size - Vec2(right, bottom), size + outline};
  const Vec2 target[] = {topLeft - inward * outline, topLeft + inward * source[1],
                         bottomRight - inward * Vec2(right, bottom), bottomRight + inward * outline};
  const Pixel ink = Ink(color);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{target[column].x, target[row + 1].y}, {target[column + 1].x, target[row].y}};
      if (cell.IsEmpty()) continue;
      AddQuad(region.texture, cell, UvAt(sprite, region, {source[column].x, source[row].y}),
              UvAt(sprite, region, {source[column + 1].x, source[row + 1].y}), ink);
    }
  }
}

void DrawList::DrawTiled(const Sprite& sprite, const Rect& rect, Color color, Vec2 offset) {
  if (!Shows(sprite, rect, color)) return;
  const AtlasRegion& region = RegionOf(sprite, 1);
  const Vec2 size = sprite.Size();
  const Vec2 area = rect.Size();
  // The first tile starts up to one tile before the corner. With offset 0.25, tiles 40 wide and an
  // area of 100 it starts at -10, and ceil(110 / 40) makes 3 columns.
  const Vec2 first = -glm::fract(Vec2(offset.x, -offset.y)) * size;  // from the top left corner, with y down
  const Vec2 count = glm::ceil((area - first) / size);
  // Phrased as a negation so that a NaN, as from a sprite without size, also ends here. Too many
  // tiles draw nothing at all.
  if (!(count.x > 0 && count.y > 0 && count.x * count.y <= kMostTiles)) return;
  const Pixel ink = Ink(color);
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 corner = first + Vec2(column, row) * size;
      // Tiles at the edge are trimmed to the area, and their texture coordinates by the same
      // amount, so the pattern is cut and not squeezed.
      const Vec2 from = glm::max(corner, Vec2()), to = glm::min(corner + size, area);
      AddQuad(region.texture, {{rect.min.x + from.x, rect.max.y - to.y}, {rect.min.x + to.x, rect.max.y - from.y}},
              UvAt(sprite, region, from - corner), UvAt(sprite, region, to - corner), ink);
    }
  }
}

void DrawList::DrawFilled(const Sprite& sprite, const Rect& rect, Color color, const Fill& fill) {
  if (fill.amount >= 1) return DrawSliced(sprite, rect, color);
  if (!(fill.amount > 0)) return;
  if (fill.method != FillMethod::Radial) {
    // A bar is clipped and not resized, so its art keeps its shape as the amount changes. The
    // hidden share is measured over the outline too.
    PushClip(FilledPart(sprite ? WithOutline(sprite, rect) : rect, fill));
    DrawSliced(sprite, rect, color);
    return PopClip();
  }
  if (!Shows(sprite, rect, color)) return;
  const AtlasRegion& region = RegionOf(sprite, StretchOf(sprite, rect));
  const Rect area = WithOutline(sprite, rect);
  // Takes a point from -1 to 1 on both axes, y up, to its place in the area and in the region,
  // where y runs down.
  const auto corner = [&](Vec2 fromCenter) {
    const Vec2 share = (fromCenter + 1.f) / 2.f;
    return Vertex{ToPixels(area.min + share * area.Size()), Ink(color),
                  glm::mix(region.topLeft, region.bottomRight, Vec2(share.x, 1 - share.y))};
  };
  const auto rim = [&](float eighths) {
    // Indexed by the value of FillOrigin, so the order here must match that enum.
    constexpr float kStartAngles[] = {kPi, 0, -kPi / 2, kPi / 2};
    const float angle = kStartAngles[static_cast<int>(fill.origin)] + (fill.clockwise ? -eighths : eighths) * kPi / 4;
    const Vec2 ray(std::cos(angle), std::sin(angle));
    // Dividing by the longer component pushes the ray out to the rim of the square: 30 degrees
    // gives (1, 0.58).
    return corner(ray / std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  const float end = fill.amount * 8;
  // The square's corners lie at odd eighths from any start, so no triangle cuts one off. An amount
  // of 0.3 ends at 2.4, which makes two whole triangles and one of 0.4.
  for (float eighth = 0; eighth < end; ++eighth) {
    AddConvex(region.texture, std::array{corner({}), rim(eighth), rim(std::min(eighth + 1, end))});
  }
}

void DrawList::DrawTexture(const std::shared_ptr<Texture>& texture, const Rect& rect, Color color) {
  AddQuad(texture, rect, {0, 0}, {1, 1}, Ink(color));
}

void DrawList::DrawText(const TextLayout& text, Vec2 topLeft, const TextPaint& paint) {
  const Vec2 size = text.Size();
  // Glyphs may reach out of their lines, so the test for visibility allows a quarter of a line
  // more all round.
  const float margin = paint.outlineWidth + size.y / text.LineCount() / 4;
  const Rect box{topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
  if (paint.color.a <= 0 || !IsVisible(box.Expanded(margin))) return;
  if (paint.outlineWidth > 0 && paint.outlineColor.a > 0) {
    // All outlines come before all fills, so that no glyph's outline covers its neighbour. They
    // fade along with the text's own alpha.
    AddGlyphs(text, topLeft, paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a), paint.outlineWidth);
  }
  AddGlyphs(text, topLeft, paint.color, 0);
}

void DrawList::AddGlyphs(const TextLayout& text, Vec2 topLeft, Color color, float outline) {
  const float scale = artScale_ * zoom_;
  // Upright text at its own scale is sharpest with its baseline between two rows of pixels.
  const bool snaps = toPixels_.x.y == 0 && toPixels_.y.x == 0 && std::abs(toPixels_.y.y + scale) < scale * 0.02f;
  const Pixel plainInk = Ink(color);
  for (const Glyph& glyph : text.Glyphs()) {
    const AtlasRegion& region = atlas_->Of(glyph, scale, outline);
    if (!region.texture) continue;
    Vec2 pen = topLeft + glyph.position;
    // Rounds in pixels and converts back, for which y alone suffices as nothing is turned. With -2
    // pixels per unit and origin 100, a pen at 10.3 lies on 79.4, is rounded to 79 and returns as
    // 10.5.
    if (snaps) pen.y = (std::round(ToPixels(pen).y) - toPixels_.origin.y) / toPixels_.y.y;
    const std::optional<Color>& tag = glyph.color;
    // A colour of the glyph's own replaces the fill but not the outline, and still fades with the
    // text.
    AddQuad(region.texture, {pen + region.box.min / scale, pen + region.box.max / scale}, region.topLeft,
            region.bottomRight, tag && outline == 0 ? Ink(tag->WithAlpha(tag->a * color.a)) : plainInk);
  }
}

Pixel DrawList::Ink(Color color) const {
  // This greys the tint; the art itself is asked for in grey through the effect that RegionOf
  // passes on.
  if (effect_ == DrawEffect::Grey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

bool DrawList::Shows(const Sprite& sprite, const Rect& rect, Color color) const {
  return sprite && color.a > 0 && IsVisible(WithOutline(sprite, rect));
}

float DrawList::ArtScaleOf(const Sprite& sprite, Vec2 size, float artScale, float zoom) {
  const float stretch = StretchOf(sprite, {{0, 0}, size});
  // Follows the same rule as RegionOf, where zoom_ has already been stepped. The two must stay
  // equal for the scale given here to be the one that is drawn with.
  return artScale * ZoomStep(zoom) * (stretch == 1 ? 1 : StretchStep(stretch));
}

const AtlasRegion& DrawList::RegionOf(const Sprite& sprite, float stretch) {
  return atlas_->Of(sprite, artScale_ * zoom_ * (stretch == 1 ? 1 : StretchStep(stretch)), effect_);
}

const AtlasRegion& DrawList::White() {
  // A white region on the texture used last lets a plain fill join the current batch.
  return atlas_->White(batches_.empty() ? nullptr : batches_.back().texture.get());
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, const Rect& rect, Vec2 topLeft, Vec2 bottomRight,
                       Pixel color) {
  // Corners run clockwise on the screen from the top left, since AddConvex needs them in order
  // round the shape.
  const Vertex corners[] = {{ToPixels({rect.min.x, rect.max.y}), color, topLeft},
                            {ToPixels(rect.max), color, {bottomRight.x, topLeft.y}},
                            {ToPixels({rect.max.x, rect.min.y}), color, bottomRight},
                            {ToPixels(rect.min), color, {topLeft.x, bottomRight.y}}};
  AddConvex(texture, corners);
}

void DrawList::AddPicture(const AtlasRegion& region, const Rect& rect, Pixel color) {
  const SpriteOutline& outline = region.outline;
  if (outline.IsEmpty()) return AddQuad(region.texture, rect, region.topLeft, region.bottomRight, color);
  std::array<Vertex, SpriteOutline::kMostCorners> corners;
  std::span<const uint8_t> triangles = outline.triangles;
  int begin = 0;
  // Pieces lie one after another in the points, and their triangles likewise, with corners
  // numbered from the start of each piece. Ends of 5 and 9 mean a piece of 5 points with 9
  // indices, then one of 4 points with 6.
  for (const int end : outline.pieceEnds) {
    const int count = end - begin;
    for (int i = 0; i < count; ++i) {
      const Vec2 share = outline.points[begin + i];
      corners[i] = {ToPixels({rect.min.x + share.x * rect.Width(), rect.max.y - share.y * rect.Height()}), color,
                    glm::mix(region.topLeft, region.bottomRight, share)};
    }
    AddConvex(region.texture, std::span(corners).first(count), triangles.first(3 * (count - 2)));
    triangles = triangles.subspan(3 * (count - 2));
    begin = end;
  }
}

// Clipping is done here and not by the display, so that it never ends a batch.
void DrawList::AddConvex(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners,
                         std::span<const uint8_t> triangles) {
  if (!texture || corners.size() < 3) return;
  Rect box{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners) box = box.Union({corner.position, corner.position});
  const Rect& clip = clips_.back();
  const Rect inside = box.Intersection(clip);
  if (inside.IsEmpty()) return;
  // Wholly inside, the shape passes unchanged and keeps its own triangles.
  if (inside == box) return Append(texture, corners, triangles);

  std::vector<Vertex> rest(corners.begin(), corners.end());
  for (const int axis : {0, 1}) {
    // Only sides that the shape sticks out of are cut. The corners are new afterwards, so the
    // given triangles no longer fit and Append makes a fan.
    if (box.min[axis] < clip.min[axis]) rest = Cut(rest, axis, clip.min[axis], -1);
    if (box.max[axis] > clip.max[axis]) rest = Cut(rest, axis, clip.max[axis], 1);
  }
  if (rest.size() >= 3) Append(texture, rest);
}

void DrawList::Append(const std::shared_ptr<Texture>& texture, std::span<const Vertex> corners,
                      std::span<const uint8_t> triangles) {
  // Only the last batch may grow; joining an earlier one would change what covers what.
  if (batches_.empty() || batches_.back().texture != texture) {
    batches_.push_back({texture, static_cast<int>(vertices_.size()), 0, static_cast<int>(indices_.size()), 0});
  }
  Batch& batch = batches_.back();
  // Indices count from the batch's first vertex, not from the start of the list.
  const int first = batch.vertexCount, count = static_cast<int>(corners.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  if (triangles.empty()) {
    // A fan round the first corner, right for convex shapes alone: five corners give 0 1 2, 0 2 3
    // and 0 3 4.
    for (int i = 2; i < count; ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  } else {
    for (const uint8_t corner : triangles) indices_.push_back(first + corner);
  }
  batch.vertexCount += count;
  // Computed and not measured, so a triangle list that is passed in must hold exactly 3 * (count -
  // 2) entries.
  batch.indexCount += 3 * (count - 2);
}

}  // namespace engine
