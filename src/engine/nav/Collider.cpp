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

List<Ref<Collider>> Collider::All() { return PerRun<EnabledColliders>().list; }

List<Ref<Collider>> Collider::AllAt(Vec2 worldPoint) {
  return PerRun<EnabledColliders>().list.Where([&](const Ref<Collider>& each) { return each->Contains(worldPoint); });
}

Polygon Collider::WorldShape() const {
  Polygon shape{LocalCorners()};
  const Affine& toWorld = GetNode().LocalToWorld();
  for (Vec2& corner : shape.corners) corner = toWorld.Point(corner + offset);
  return shape;
}

void Collider::OnEnable() { PerRun<EnabledColliders>().list.emplace_back(this); }

void Collider::OnDisable() { PerRun<EnabledColliders>().list.Remove(this); }

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::size); }

std::vector<Vec2> BoxCollider::LocalCorners() const {
  const Vec2 half = size / 2.0f;
  return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
  type.Base<Collider>().Required("points", &PolygonCollider::points);
}

void TileCollider::Describe(Type<TileCollider>& type) {
  type.Base<Collider>().Field("size", &TileCollider::size).Field("fromCorner", &TileCollider::fromCorner);
}

std::vector<Vec2> TileCollider::LocalCorners() const {
  const Vec2 from = fromCorner ? Vec2(0) : -size / 2.0f, to = from + size;
  return {TilesToWorld(from), TilesToWorld({to.x, from.y}), TilesToWorld(to), TilesToWorld({from.x, to.y})};
}

}  // namespace engine
