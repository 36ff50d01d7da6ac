/*
 * Converts between tiles and the screen plane, and builds the box an object sorts by from its
 * node's current position and its own height.
 */
#include "engine/render/IsoObject.h"

#include "engine/scene/Node.h"

namespace engine {

Vec2 IsoWorld::IsoToScreen(Vec3 iso) {
  return Vec2(iso.x - iso.y, iso.x + iso.y) * kHalfTile + Vec2(0, iso.z * kHeightUnit);
}

Vec3 IsoWorld::ScreenToIso(Vec2 point, float height) {
  // Undoes IsoToScreen: tile (3, 1) on the floor has halves (2, 4), which give back (4 + 2) / 2 =
  // 3 and (4 - 2) / 2 = 1.
  const Vec2 halves = (point - Vec2(0, height * kHeightUnit)) / kHalfTile;
  return {(halves.y + halves.x) / 2, (halves.y - halves.x) / 2, height};
}

void IsoObject::Describe(Type<IsoObject>& type) {
  type.Base<Sortable>()
      .Field("size", &IsoObject::size)
      .Field("offset", &IsoObject::offset)
      .Field("height", &IsoObject::height)
      .Field("bias", &IsoObject::bias);
}

Vec3 IsoObject::Position() const { return IsoWorld::ScreenToIso(GetNode().Position(), height); }

void IsoObject::SetPosition(Vec3 position) {
  height = position.z;
  GetNode().SetPosition(IsoWorld::IsoToScreen(position));
}

IsoBox IsoObject::Box() const {
  const bool mirrored = GetNode().LocalToWorld().Determinant() < 0;
  // Mirroring left to right negates x - y on the screen, which swaps the tile axes: a 2 by 1
  // footprint becomes 1 by 2.
  const auto seen = [mirrored](Vec2 tiles) { return mirrored ? Vec2(tiles.y, tiles.x) : tiles; };
  const Vec2 center = Vec2(Position()) + seen(offset);
  const Vec2 half = seen(size) / 2.f;
  return {{center - half, height}, {center + half, height + size.z}, bias};
}

}  // namespace engine
