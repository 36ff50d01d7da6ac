#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr size_t kCornerBytes = sizeof(DrawList::Vertex) * 3;
static_assert(sizeof(DrawList::Vertex) == 2 * sizeof(Vec2) + sizeof(Pixel), "corners are compared byte for byte");

constexpr uint32_t kNoTriangle = ~0u;

bool Same(const DrawList::Vertex* a, const DrawList::Vertex* b) { return std::memcmp(a, b, kCornerBytes) == 0; }

// Of where the corners lie: triangles that differ only in colour or texture share it, and are told apart by Same.
uint64_t HashOf(const DrawList::Vertex* corners) {
  uint64_t hash = 0;
  for (int i = 0; i < 3; ++i) {
    uint64_t position = 0;
    std::memcpy(&position, &corners[i].position, sizeof(position));
    hash = (hash ^ position) * 0x9E3779B97F4A7C15ull;
    hash ^= hash >> 29;
  }
  return hash;
}

bool Overlap(const PixelBox& a, const PixelBox& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every pixel whose centre a triangle with these corners can cover, and one more all round for the filtering.
PixelBox ReachOf(const DrawList::Vertex* corners) {
  Vec2 low = corners[0].position, high = low;
  for (int i = 1; i < 3; ++i) {
    low = glm::min(low, corners[i].position);
    high = glm::max(high, corners[i].position);
  }
  constexpr float kFar = 1 << 20;  // beyond any picture, and well within an int
  low = glm::clamp(glm::floor(low) - 1.f, Vec2(-kFar), Vec2(kFar));
  high = glm::clamp(glm::ceil(high) + 1.f, Vec2(-kFar), Vec2(kFar));
  if (!(low.x <= high.x && low.y <= high.y)) return {};  // not a number
  return {static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x - low.x),
          static_cast<int>(high.y - low.y)};
}

// Whether the triangle samples any of the texels: its corners' texture coordinates, and the texels next to them that
// filtering blends in.
bool DrawsFrom(const DrawList::Vertex* corners, const Texture& texture, const PixelBox& texels) {
  Vec2 low = corners[0].uv, high = low;
  for (int i = 1; i < 3; ++i) {
    low = glm::min(low, corners[i].uv);
    high = glm::max(high, corners[i].uv);
  }
  const Vec2 size(static_cast<float>(texture.Width()), static_cast<float>(texture.Height()));
  const Vec2 first = glm::floor(low * size) - 1.f, last = glm::ceil(high * size) + 1.f;
  if (!(first.x <= last.x && first.y <= last.y)) return true;  // not a number: better drawn again
  return first.x < static_cast<float>(texels.x + texels.width) && static_cast<float>(texels.x) < last.x &&
         first.y < static_cast<float>(texels.y + texels.height) && static_cast<float>(texels.y) < last.y;
}

}  // namespace

const std::vector<PixelBox>& FrameDamage::Compare(const DrawList& list, std::span<const Rewritten> rewritten) {
  const bool comparable = width_ == list.Width() && height_ == list.Height() && background_ == list.Background();
  width_ = list.Width();
  height_ = list.Height();
  background_ = list.Background();
  columns_ = (width_ + kCell - 1) / kCell;
  rows_ = (height_ + kCell - 1) / kCell;
  cells_.assign(static_cast<size_t>(columns_) * rows_, comparable ? 0 : 1);
  Take(list);
  if (comparable) Match(rewritten);
  CollectBoxes(1, boxes_);
  CollectBoxes(0, still_);
  size_t damaged = 0;
  for (const PixelBox& box : boxes_) damaged += static_cast<size_t>(box.width) * box.height;
  damagedShare_ = width_ > 0 && height_ > 0 ? static_cast<float>(damaged) / (static_cast<float>(width_) * height_) : 0;

  std::swap(last_, now_);
  std::swap(lastShown_, nowShown_);
  std::swap(lastTextures_, nowTextures_);
  return boxes_;
}

void FrameDamage::TrianglesIn(const PixelBox& box, size_t batch, std::vector<int>& starts) const {
  starts.clear();
  const auto first = std::lower_bound(lastShown_.begin(), lastShown_.end(), batch,
                                      [](const Shown& shown, size_t value) { return shown.batch < value; });
  for (auto shown = first; shown != lastShown_.end() && shown->batch == batch; ++shown) {
    if (Overlap(shown->box, box)) starts.push_back(shown->start);
  }
}

void FrameDamage::Take(const DrawList& list) {
  now_.clear();
  nowShown_.clear();
  nowTextures_.clear();
  const auto& vertices = list.Vertices();
  const auto& indices = list.Indices();
  const auto& batches = list.Batches();
  for (uint32_t b = 0; b < batches.size(); ++b) {
    const DrawList::Batch& batch = batches[b];
    nowTextures_.push_back(batch.texture);
    for (int i = 0; i + 2 < batch.indexCount; i += 3) {
      Triangle& triangle = now_.emplace_back();
      for (int corner = 0; corner < 3; ++corner)
        triangle.corners[corner] = vertices[batch.firstVertex + indices[batch.firstIndex + i + corner]];
      triangle.texture = batch.texture.get();
      nowShown_.push_back({ReachOf(triangle.corners), i, b});
    }
  }
}

void FrameDamage::Match(std::span<const Rewritten> rewritten) {
  matched_.assign(last_.size(), 0);
  lastByHash_.clear();
  const size_t mask = std::bit_ceil(2 * last_.size() + 1) - 1;
  uint32_t next = 0;  // the matches keep the order of both lists
  for (size_t i = 0; i < now_.size(); ++i) {
    const Triangle& triangle = now_[i];
    const auto matches = [&](uint32_t old) {
      return last_[old].texture == triangle.texture && Same(last_[old].corners, triangle.corners);
    };
    // The same corners over new texels are a new triangle.
    const bool redrawn = std::any_of(rewritten.begin(), rewritten.end(), [&](const Rewritten& texels) {
      return texels.texture == triangle.texture && DrawsFrom(triangle.corners, *triangle.texture, texels.texels);
    });
    uint32_t found = kNoTriangle;
    if (redrawn) {
      // drawn again where it stands, and where the last picture showed it
    } else if (next < last_.size() && matches(next)) {
      found = next;  // most of a picture stands as it stood
    } else {
      if (lastByHash_.empty()) IndexLast();
      const uint64_t hash = HashOf(triangle.corners);
      // Triangles of one hash lie in their order along the probe, so the first match is the earliest.
      for (size_t slot = hash & mask; lastByHash_[slot].triangle != kNoTriangle; slot = (slot + 1) & mask) {
        const Slot& candidate = lastByHash_[slot];
        if (candidate.hash == hash && candidate.triangle >= next && matches(candidate.triangle)) {
          found = candidate.triangle;
          break;
        }
      }
    }
    if (found == kNoTriangle) {
      Damage(nowShown_[i].box);
    } else {
      matched_[found] = 1;
      next = found + 1;
    }
  }
  for (size_t j = 0; j < last_.size(); ++j) {
    if (!matched_[j]) Damage(lastShown_[j].box);
  }
}

void FrameDamage::IndexLast() {
  const size_t mask = std::bit_ceil(2 * last_.size() + 1) - 1;
  lastByHash_.assign(mask + 1, {0, kNoTriangle});
  for (uint32_t i = 0; i < last_.size(); ++i) {
    const uint64_t hash = HashOf(last_[i].corners);
    size_t slot = hash & mask;
    while (lastByHash_[slot].triangle != kNoTriangle) slot = (slot + 1) & mask;
    lastByHash_[slot] = {hash, i};
  }
}

void FrameDamage::Damage(const PixelBox& box) {
  const int left = std::max(box.x, 0), top = std::max(box.y, 0);
  const int right = std::min(box.x + box.width, width_), bottom = std::min(box.y + box.height, height_);
  if (left >= right || top >= bottom) return;
  for (int row = top / kCell; row <= (bottom - 1) / kCell; ++row) {
    std::fill_n(cells_.begin() + row * columns_ + left / kCell, (right - 1) / kCell - left / kCell + 1, uint8_t{1});
  }
}

void FrameDamage::CollectBoxes(uint8_t damaged, std::vector<PixelBox>& boxes) const {
  boxes.clear();
  // The boxes that the row above ended with, by their first and last column, for the next row to lengthen.
  struct Open {
    int first, last;
    size_t box;
  };
  std::vector<Open> above, here;
  for (int row = 0; row < rows_; ++row) {
    here.clear();
    const int top = row * kCell, height = std::min(kCell, height_ - top);
    for (int column = 0; column < columns_;) {
      if (cells_[row * columns_ + column] != damaged) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns_ && cells_[row * columns_ + column] == damaged) ++column;
      const int last = column - 1;
      const auto same = std::find_if(above.begin(), above.end(),
                                     [&](const Open& open) { return open.first == first && open.last == last; });
      size_t box = 0;
      if (same != above.end()) {
        box = same->box;
        boxes[box].height += height;
      } else {
        box = boxes.size();
        const int left = first * kCell;
        boxes.push_back({left, top, std::min((last + 1) * kCell, width_) - left, height});
      }
      here.push_back({first, last, box});
    }
    std::swap(above, here);
  }
}

}  // namespace engine
