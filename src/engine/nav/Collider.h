#pragma once

#include "engine/nav/Polygon.h"
#include "engine/scene/Component.h"

namespace engine {

// What a collider means to the path graph.
enum class Ground { None, Walkable, Obstacle };
ENGINE_ENUM_NAMES(Ground, None, Walkable, Obstacle)

// A shape on a node, for regions, taps and the path graph. It answers about itself at any time; the queries over all
// colliders see only those that are enabled on an active node.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  // In the order in which they were enabled.
  static List<Ref<Collider>> All();
  static List<Ref<Collider>> AllAt(Vec2 worldPoint);

  Polygon WorldShape() const;
  Rect Bounds() const { return WorldShape().Bounds(); }
  bool Contains(Vec2 worldPoint) const;

  Vec2 offset;
  Ground ground = Ground::None;

 protected:
  // Appends the outline about the node, without the offset.
  virtual void AddLocalCorners(std::vector<Vec2>& corners) const = 0;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Shape(Polygon& shape) const;

  // Regions are asked about every frame; this keeps the storage of the last shape that Contains made.
  mutable Polygon scratch_;
};

// A rectangle about its offset: <BoxCollider size="1,2" offset="0,1"/>.
class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec2 size{1};

 protected:
  void AddLocalCorners(std::vector<Vec2>& corners) const override;
};

// Any closed outline: <PolygonCollider points="0,0 1,0.5 0,1 -1,0.5" ground="Obstacle"/>.
class PolygonCollider : public Collider {
 public:
  static void Describe(Type<PolygonCollider>& type);

  List<Vec2> points;

 protected:
  void AddLocalCorners(std::vector<Vec2>& corners) const override {
    corners.insert(corners.end(), points.begin(), points.end());
  }
};

// A rectangle of isometric floor tiles, measured as an IsoObject's footprint is: <TileCollider size="1,2"/>.
class TileCollider : public Collider {
 public:
  static void Describe(Type<TileCollider>& type);

  Vec2 size{1};
  // Puts its far corner on the node, in place of its middle.
  bool fromCorner = false;

 protected:
  void AddLocalCorners(std::vector<Vec2>& corners) const override;
};

}  // namespace engine
