#include "engine/render/SpriteOutline.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace engine {
namespace {

// The directions that bound a piece: the axes, the diagonals and the slopes of isometric floors, whose edges rise one
// pixel in two.
constexpr std::array<Vec2, 6> kNormals{Vec2(1, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, -1), Vec2(1, 2), Vec2(1, -2)};
constexpr int kCell = 16;        // pixels on a side of the cells that pieces are made of
constexpr int kMostPieces = 16;  // beyond that, one polygon for the whole picture
// A software rasteriser shades pixels in small blocks, and a block that an edge between two triangles crosses is
// shaded for both: in filled pixels, what a triangle and a pixel of inner edge cost besides the pixels they cover.
constexpr float kTriangleCost = 64;
constexpr float kEdgeCost = 4;
constexpr float kGap = 2;  // pixels kept between pieces, so that no pixel on their borders is filled twice
// A filtered sample takes from texels whose centres lie less than a texel away on both axes; a little more allows for
// the rounding of texture coordinates.
constexpr float kReach = 1.05f;
constexpr float kTightEnough = 0.9f;  // a share of the rectangle above which the rectangle is drawn

// The band that a set of points spans along each direction.
struct Bounds {
  std::array<float, kNormals.size()> low, high;

  Bounds() {
    low.fill(std::numeric_limits<float>::max());
    high.fill(std::numeric_limits<float>::lowest());
  }
  bool IsEmpty() const { return low[0] > high[0]; }
  void Add(Vec2 point) {
    for (size_t i = 0; i < kNormals.size(); ++i) {
      const float along = glm::dot(kNormals[i], point);
      low[i] = std::min(low[i], along);
      high[i] = std::max(high[i], along);
    }
  }
  void Add(const Bounds& other) {
    for (size_t i = 0; i < kNormals.size(); ++i) {
      low[i] = std::min(low[i], other.low[i]);
      high[i] = std::max(high[i], other.high[i]);
    }
  }
  // Two convex polygons whose edges all face these directions are apart when they are apart along one of them.
  bool Near(const Bounds& other, float gap) const {
    for (size_t i = 0; i < kNormals.size(); ++i) {
      const float reach = gap * (std::abs(kNormals[i].x) + std::abs(kNormals[i].y));
      if (low[i] > other.high[i] + reach || other.low[i] > high[i] + reach) return false;
    }
    return true;
  }
};

using Polygon = std::vector<Vec2>;

// Keeps the part of a convex polygon where the point's distance along `normal` lies in [low, high].
Polygon Cut(const Polygon& polygon, Vec2 normal, float low, float high) {
  Polygon kept = polygon;
  for (const float sign : {1.f, -1.f}) {
    const float limit = sign > 0 ? low : -high;
    const Polygon from = std::move(kept);
    kept.clear();
    for (size_t i = 0; i < from.size(); ++i) {
      const Vec2 a = from[i], b = from[(i + 1) % from.size()];
      const float aIn = sign * glm::dot(normal, a) - limit, bIn = sign * glm::dot(normal, b) - limit;
      if (aIn >= 0) kept.push_back(a);
      if ((aIn < 0) != (bIn < 0)) kept.push_back(glm::mix(a, b, aIn / (aIn - bIn)));
    }
  }
  return kept;
}

float AreaOf(std::span<const Vec2> polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

// The polygon that the bands of texel centres enclose along the axes and the chosen pairs of other directions,
// widened by the reach of a filtered sample and kept within the picture.
Polygon PolygonOf(const Bounds& centres, Vec2 size, std::span<const size_t> directions) {
  Bounds reach = centres;
  for (size_t i = 0; i < kNormals.size(); ++i) {
    const float margin = kReach * (std::abs(kNormals[i].x) + std::abs(kNormals[i].y));
    reach.low[i] -= margin;
    reach.high[i] += margin;
  }
  const float left = std::max(reach.low[0], 0.f), right = std::min(reach.high[0], size.x);
  const float top = std::max(reach.low[1], 0.f), bottom = std::min(reach.high[1], size.y);
  Polygon polygon{{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  for (const size_t i : directions) {
    if (polygon.size() >= 3) polygon = Cut(polygon, kNormals[i], reach.low[i], reach.high[i]);
  }
  Polygon kept;
  for (const Vec2& point : polygon) {
    if (kept.empty() || glm::distance(point, kept.back()) > 0.01f) kept.push_back(point);
  }
  while (kept.size() > 1 && glm::distance(kept.front(), kept.back()) <= 0.01f) kept.pop_back();
  if (kept.size() < 3) kept.clear();
  return kept;
}

// A convex polygon, cut into triangles with the shortest inner edges.
struct Piece {
  Polygon corners;
  std::vector<uint8_t> triangles;
  float cost = 0;
};

Piece Triangulated(Polygon corners) {
  const size_t n = corners.size();
  // shortest[i][j]: the least length of inner edges that cuts the polygon i, i + 1, ..., j into triangles.
  std::array<std::array<float, SpriteOutline::kMostCorners>, SpriteOutline::kMostCorners> shortest{};
  std::array<std::array<uint8_t, SpriteOutline::kMostCorners>, SpriteOutline::kMostCorners> apex{};
  for (size_t span = 2; span < n; ++span) {
    for (size_t i = 0; i + span < n; ++i) {
      const size_t j = i + span;
      shortest[i][j] = std::numeric_limits<float>::max();
      for (size_t k = i + 1; k < j; ++k) {
        const float inner = (k > i + 1 ? glm::distance(corners[i], corners[k]) : 0) +
                            (j > k + 1 ? glm::distance(corners[k], corners[j]) : 0);
        const float length = shortest[i][k] + shortest[k][j] + inner;
        if (length < shortest[i][j]) {
          shortest[i][j] = length;
          apex[i][j] = static_cast<uint8_t>(k);
        }
      }
    }
  }
  Piece piece{std::move(corners)};
  std::vector<std::pair<size_t, size_t>> open{{0, n - 1}};
  while (!open.empty()) {
    const auto [i, j] = open.back();
    open.pop_back();
    if (j < i + 2) continue;
    const size_t k = apex[i][j];
    piece.triangles.insert(piece.triangles.end(),
                           {static_cast<uint8_t>(i), static_cast<uint8_t>(k), static_cast<uint8_t>(j)});
    open.push_back({i, k});
    open.push_back({k, j});
  }
  piece.cost = AreaOf(piece.corners) + kEdgeCost * shortest[0][n - 1] + kTriangleCost * (n - 2);
  return piece;
}

// Of the polygons round the texels, the one that costs the least to draw.
Piece Cheapest(const Bounds& centres, Vec2 size) {
  constexpr size_t kDiagonals[] = {2, 3}, kSlopes[] = {4, 5}, kBoth[] = {2, 3, 4, 5};
  const std::span<const size_t> choices[] = {{}, kDiagonals, kSlopes, kBoth};
  Piece cheapest;
  for (const auto directions : choices) {
    Polygon polygon = PolygonOf(centres, size, directions);
    if (polygon.size() < 3) continue;
    Piece piece = Triangulated(std::move(polygon));
    if (cheapest.corners.empty() || piece.cost < cheapest.cost) cheapest = std::move(piece);
  }
  return cheapest;
}

}  // namespace

SpriteOutline SpriteOutline::Of(const Bitmap& picture) {
  const int width = picture.Width(), height = picture.Height();
  const int columns = (width + kCell - 1) / kCell, rows = (height + kCell - 1) / kCell;
  if (width == 0 || height == 0) return {};

  // The texels that show, gathered by cells: along a row, the first and the last in each cell bound the rest.
  std::vector<Bounds> cells(static_cast<size_t>(columns) * rows);
  std::vector<int> first(columns), last(columns);
  for (int y = 0; y < height; ++y) {
    std::fill(first.begin(), first.end(), -1);
    const Pixel* row = picture.Data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      if (row[x].a == 0) continue;
      const int column = x / kCell;
      if (first[column] < 0) first[column] = x;
      last[column] = x;
    }
    for (int column = 0; column < columns; ++column) {
      if (first[column] < 0) continue;
      Bounds& cell = cells[static_cast<size_t>(y / kCell) * columns + column];
      cell.Add({first[column] + 0.5f, y + 0.5f});
      cell.Add({last[column] + 0.5f, y + 0.5f});
    }
  }

  // Cells that touch, even at a corner, make one piece.
  std::vector<Bounds> pieces;
  std::vector<bool> seen(cells.size());
  std::vector<int> stack;
  Bounds whole;
  for (size_t start = 0; start < cells.size(); ++start) {
    if (seen[start] || cells[start].IsEmpty()) continue;
    Bounds& piece = pieces.emplace_back();
    seen[start] = true;
    stack.assign(1, static_cast<int>(start));
    while (!stack.empty()) {
      const int cell = stack.back();
      stack.pop_back();
      piece.Add(cells[cell]);
      const int cx = cell % columns, cy = cell / columns;
      for (int ny = std::max(cy - 1, 0); ny <= std::min(cy + 1, rows - 1); ++ny) {
        for (int nx = std::max(cx - 1, 0); nx <= std::min(cx + 1, columns - 1); ++nx) {
          const size_t next = static_cast<size_t>(ny) * columns + nx;
          if (seen[next] || cells[next].IsEmpty()) continue;
          seen[next] = true;
          stack.push_back(static_cast<int>(next));
        }
      }
    }
    whole.Add(piece);
  }
  if (whole.IsEmpty()) return {};

  // Polygons that come near each other would fill their common pixels twice: those become one.
  for (bool merged = pieces.size() <= kMostPieces; merged && pieces.size() > 1;) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        if (!pieces[i].Near(pieces[j], kGap + 2 * kReach)) continue;
        pieces[i].Add(pieces[j]);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }

  const Vec2 size(width, height);
  std::vector<Piece> chosen;
  float cost = 0;
  if (pieces.size() > 1 && pieces.size() <= kMostPieces) {
    for (const Bounds& piece : pieces) {
      chosen.push_back(Cheapest(piece, size));
      cost += chosen.back().cost;
    }
  }
  Piece single = Cheapest(whole, size);
  if (chosen.empty() || cost >= single.cost) {
    cost = single.cost;
    chosen.assign(1, std::move(single));
  }
  const float rectangle = size.x * size.y + kEdgeCost * glm::length(size) + 2 * kTriangleCost;
  if (cost >= kTightEnough * rectangle) return {};

  SpriteOutline outline;
  for (const Piece& piece : chosen) {
    if (piece.corners.empty()) continue;
    for (const Vec2& point : piece.corners) outline.points.push_back(point / size);
    outline.pieceEnds.push_back(static_cast<int>(outline.points.size()));
    outline.triangles.insert(outline.triangles.end(), piece.triangles.begin(), piece.triangles.end());
  }
  return outline;
}

float SpriteOutline::Area() const {
  float area = 0;
  int begin = 0;
  for (const int end : pieceEnds) {
    area += AreaOf(std::span(points).subspan(begin, end - begin));
    begin = end;
  }
  return area;
}

}  // namespace engine
