#pragma once

#include "engine/core/Tiles.h"
#include "engine/render/IsoSort.h"
#include "engine/render/Renderer.h"

namespace engine {

// The isometric space. One step of x is a tile up and to the right on the screen, one of y a tile up and to the left,
// and one of z the height of a table.
class IsoWorld : public Component {
 public:
  static constexpr Vec2 kHalfTile = engine::kHalfTile;
  static constexpr float kHeightUnit = 0.54f;

  // Between the isometric space and the plane of world x and y, in which a height must be known.
  static Vec2 IsoToScreen(Vec3 iso);
  static Vec3 ScreenToIso(Vec2 point, float height = 0);
};

// Something that stands in the isometric world. The renderers at and below its node sort as one box against the other
// boxes of its layer and order; those on another sorting layer, such as a rug, and nested IsoObjects sort by
// themselves. The box follows the node, and is mirrored with it.
class IsoObject : public SortingGroup {
 public:
  static void Describe(Type<IsoObject>& type);

  // The isometric position of the node.
  Vec3 Position() const;
  // Moves the node there, and takes z as the height.
  void SetPosition(Vec3 position);
  // Brings node and isometric position in line again after either was changed, as by setting the height.
  void FixTransform() { SetPosition(Position()); }

  IsoBox Box() const;

  Vec3 size{0.5f, 0.5f, 1};  // the footprint is centred on the node
  Vec2 offset;               // moves the footprint
  float height = 0;          // of the node above the floor
  int bias = 0;              // of two that stand in one place, as guest and chair do, the higher is in front
};

}  // namespace engine
