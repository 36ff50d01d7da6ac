#include "engine/render/IsoSort.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// A box whose base is this much higher than another's rests on it, or is carried by it.
constexpr float kRestingHeight = 0.01f;

enum class Side { Behind, Beside, InFront };

Vec3 Center(const IsoBox& box) { return (box.min + box.max) / 2.f; }

bool StandsWithin(const IsoBox& inner, const IsoBox& outer) {
  const Vec3 center = Center(inner);
  return center.x >= outer.min.x && center.x <= outer.max.x && center.y >= outer.min.y && center.y <= outer.max.y;
}

Side SideIf(bool behind, bool inFront) {
  return behind == inFront ? Side::Beside : behind ? Side::Behind : Side::InFront;
}

// Where `a` is, seen from `b`.
Side Compare(const IsoBox& a, const IsoBox& b) {
  if (StandsWithin(a, b) || StandsWithin(b, a)) {
    if (std::abs(a.min.z - b.min.z) > kRestingHeight) return a.min.z < b.min.z ? Side::Behind : Side::InFront;
    if (a.bias != b.bias) return a.bias < b.bias ? Side::Behind : Side::InFront;
  }
  const bool behind = a.min.x >= b.max.x || a.min.y >= b.max.y || a.max.z <= b.min.z;
  const bool inFront = b.min.x >= a.max.x || b.min.y >= a.max.y || b.max.z <= a.min.z;
  if (behind || inFront) return SideIf(behind, inFront);

  // They cut into each other, as when a figure brushes past a table: part them the shortest way.
  const Vec3 overlap = glm::min(a.max - b.min, b.max - a.min);
  const int axis = overlap.x < overlap.y ? 0 : 1;
  return SideIf(Center(a)[axis] > Center(b)[axis], Center(a)[axis] < Center(b)[axis]);
}

std::vector<int> Indices(size_t count) {
  std::vector<int> indices(count);
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

// For each box, the boxes that must be drawn before it.
std::vector<std::vector<int>> FindCovered(std::span<const IsoBox> boxes) {
  std::vector<int> fromLeft = Indices(boxes.size());
  std::stable_sort(fromLeft.begin(), fromLeft.end(),
                   [&](int a, int b) { return boxes[a].picture.min.x < boxes[b].picture.min.x; });
  std::vector<std::vector<int>> covered(boxes.size());
  for (auto a = fromLeft.begin(); a != fromLeft.end(); ++a) {
    const Rect& picture = boxes[*a].picture;
    for (auto b = a + 1; b != fromLeft.end() && boxes[*b].picture.min.x < picture.max.x; ++b) {
      if (!picture.Overlaps(boxes[*b].picture)) continue;
      const Side side = Compare(boxes[*a], boxes[*b]);
      if (side == Side::Behind) covered[*b].push_back(*a);
      if (side == Side::InFront) covered[*a].push_back(*b);
    }
  }
  return covered;
}

}  // namespace

std::vector<int> SortBackToFront(std::span<const IsoBox> boxes) {
  const auto isFarther = [&](int a, int b) {
    const Vec3 first = Center(boxes[a]), second = Center(boxes[b]);
    return first.x + first.y > second.x + second.y;
  };
  std::vector<std::vector<int>> covered = FindCovered(boxes);
  std::vector<int> order;
  std::vector<bool> reached(boxes.size());
  // Where the pairs leave a choice, or go round in a circle, the farther centre goes first.
  const auto place = [&](const auto& self, std::vector<int>& indices) -> void {
    std::stable_sort(indices.begin(), indices.end(), isFarther);
    for (const int index : indices) {
      if (reached[index]) continue;
      reached[index] = true;
      self(self, covered[index]);
      order.push_back(index);
    }
  };
  std::vector<int> all = Indices(boxes.size());
  place(place, all);
  return order;
}

}  // namespace engine
