#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

namespace engine {

// What of a picture must be drawn again to turn the last list's picture into the next one's. A pixel outside the
// damage is covered by the same triangles in the same order in both, so it keeps its colour: most of the restaurant
// stands still from one frame to the next, and only the people and what they carry move.
class FrameDamage {
 public:
  // Damage is counted in squares of this many pixels.
  static constexpr int kCell = 16;

  // Texels of a texture that got new pixels since the last picture.
  struct Rewritten {
    const Texture* texture;
    PixelBox texels;
  };

  // The pixels whose colour may differ between the picture of the list given last and that of `list`, as rectangles
  // that do not overlap; the whole picture when there was none before or its size or background changed. A triangle
  // that draws from rewritten texels counts as new. Keeps the list's triangles, and the textures they draw from, for
  // the next call.
  const std::vector<PixelBox>& Compare(const DrawList& list, std::span<const Rewritten> rewritten = {});
  // The rest of the picture, as rectangles, after the last comparison.
  const std::vector<PixelBox>& Still() const { return still_; }
  // The share of the picture that the last comparison found damaged.
  float DamagedShare() const { return damagedShare_; }
  // Where the batch's triangles that reach into the box start among the batch's indices, of the list compared last.
  void TrianglesIn(const PixelBox& box, size_t batch, std::vector<int>& starts) const;

 private:
  struct Triangle {
    DrawList::Vertex corners[3];
    const Texture* texture;
  };
  struct Shown {
    PixelBox box;  // the pixels it can reach
    int start;     // among its batch's indices
    uint32_t batch;
  };

  void Take(const DrawList& list);
  // Matches the new triangles with the old ones in order; those without a match damage their pixels.
  void Match(std::span<const Rewritten> rewritten);
  void Damage(const PixelBox& box);
  // Joins the cells of one kind, damaged or not, into rectangles.
  void CollectBoxes(uint8_t damaged, std::vector<PixelBox>& boxes) const;

  int width_ = 0, height_ = 0;
  Pixel background_;
  std::vector<Triangle> last_, now_;
  std::vector<Shown> lastShown_, nowShown_;
  // Held so that no texture made later can take the address of one that the last picture drew from.
  std::vector<std::shared_ptr<Texture>> lastTextures_, nowTextures_;
  // The last list's triangles by a hash of their corners, open addressed; built at the first that found no match in
  // order.
  struct Slot {
    uint64_t hash;
    uint32_t triangle;
  };
  void IndexLast();
  std::vector<Slot> lastByHash_;
  std::vector<uint8_t> matched_;
  int columns_ = 0, rows_ = 0;
  std::vector<uint8_t> cells_;
  std::vector<PixelBox> boxes_, still_;
  float damagedShare_ = 1;
};

}  // namespace engine
