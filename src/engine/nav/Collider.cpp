/*
 * Keeps the colliders that are enabled now and works out their outlines in world space. Each
 * concrete collider supplies only its local corners; Shape adds the offset and applies the node's
 * transform. Nothing about the transform is cached, so a moved node is right at the next question.
 */
#include "engine/nav/Collider.h"

#include "engine/core/PerRun.h"
#include "engine/core/Tiles.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct EnabledColliders {
  List<Ref<Collider>> list;
};

}  // namespace

void Collider::Describe(Type<Collider>& type) {
  type.Base<Component>().Field("offset", &Collider::offset).Field("ground", &Collider::ground);
}

// Returns a copy, so colliders may be enabled or disabled while a caller walks the result.
List<Ref<Collider>> Collider::All() { return PerRun<EnabledColliders>().list; }

List<Ref<Collider>> Collider::AllAt(Vec2 worldPoint) {
  return PerRun<EnabledColliders>().list.Where([&](const Ref<Collider>& each) { return each->Contains(worldPoint); });
}

Polygon Collider::WorldShape() const {
  Polygon shape;
  Shape(shape);
  return shape;
}

// Rebuilds the outline in `scratch_` to reuse its storage. Although const, it writes to the
// collider, so calls on one collider must not overlap between threads.
bool Collider::Contains(Vec2 worldPoint) const {
  Shape(scratch_);
  return scratch_.Contains(worldPoint);
}

void Collider::Shape(Polygon& shape) const {
  shape.corners.clear();
  AddLocalCorners(shape.corners);
  const Affine& toWorld = GetNode().LocalToWorld();
  // The offset is added before the transform, so it turns and scales with the node.
  for (Vec2& corner : shape.corners) corner = toWorld.Point(corner + offset);
}

void Collider::OnEnable() { PerRun<EnabledColliders>().list.emplace_back(this); }

void Collider::OnDisable() { PerRun<EnabledColliders>().list.Remove(this); }

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::size); }

void BoxCollider::AddLocalCorners(std::vector<Vec2>& corners) const {
  const Vec2 half = size / 2.0f;
  // The corners go round the outline in order: size (1,2) gives (-0.5,-1), (0.5,-1), (0.5,1),
  // (-0.5,1).
  corners.insert(corners.end(), {-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
  type.Base<Collider>().Required("points", &PolygonCollider::points);
}

void TileCollider::Describe(Type<TileCollider>& type) {
  type.Base<Collider>().Field("size", &TileCollider::size).Field("fromCorner", &TileCollider::fromCorner);
}

void TileCollider::AddLocalCorners(std::vector<Vec2>& corners) const {
  // In tiles: size (1,2) spans (-0.5,-1) to (0.5,1), or (0,0) to (1,2) with `fromCorner`. Each
  // corner is converted on its own, and the offset that Shape adds later is not in tiles.
  const Vec2 from = fromCorner ? Vec2(0) : -size / 2.0f, to = from + size;
  corners.insert(corners.end(),
                 {TilesToWorld(from), TilesToWorld({to.x, from.y}), TilesToWorld(to), TilesToWorld({from.x, to.y})});
}

}  // namespace engine
