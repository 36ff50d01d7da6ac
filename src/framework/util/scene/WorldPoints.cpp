/*
 * Picks points in the world, such as random ones within a sprite's bounds or a collider's outline,
 * and the walkable point nearest to a given one. The functions keep no state of their own.
 */
#include "engine/nav/Collider.h"
#include "engine/nav/PathGraph.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/util/Util.h"
#include "framework/util/UtilTool.h"

namespace {

using engine::Random;
using engine::Vec2;
using engine::Vec3;

Vec2 RandomPointIn(const engine::Rect& box) {
  return {Random::Range(box.min.x, box.max.x), Random::Range(box.min.y, box.max.y)};
}

}  // namespace

Vec2 UtilTool::RandomPoint(const engine::SpriteRenderer& sr) { return RandomPointIn(sr.WorldBounds()); }

std::optional<Vec3> UtilTool::RandomPoint(const engine::Collider& collider2D, int maxAttempts) {
  const engine::Polygon shape = collider2D.WorldShape();
  const engine::Rect box = shape.Bounds();
  for (int attempt = 0; attempt < maxAttempts; ++attempt) {
    // The box can be larger than the shape, so a draw may miss and is repeated. A maxAttempts of 0
    // or less gives nullopt at once.
    const Vec2 point = RandomPointIn(box);
    if (shape.Contains(point)) return Vec3(point, collider2D.GetNode().Position().z);
  }
  return std::nullopt;
}

Vec3 Korvel::Util::GetRandomPos(const engine::BoxCollider& range) {
  const engine::Node& node = range.GetNode();
  const engine::Rect box = range.Bounds();
  const Vec2 extents = box.Size() / 2.0f;
  const Vec2 offset = node.LocalToWorld().Direction({Random::Range(-extents.x, extents.x), extents.y});
  return {offset.x / node.WorldScale().x + box.Center().x, offset.y, node.Position().z};
}

Vec3 Korvel::Util::GetNearestReachable(Vec3 pos, float maxDistance, int layer) {
  const engine::Ref<engine::PathGraph> graph = engine::PathGraph::Active();
  // The layer is read as a bit mask whose lowest bit must be set: 1 and 3 go on, 2 returns pos.
  if (!graph || (layer & 1) == 0) return pos;
  const Vec2 nearest = graph->NearestWalkable(pos);
  // Distance counts x and y only. With maxDistance 2, a point 1.5 away is taken and one 3 away
  // leaves pos unchanged.
  return glm::distance(nearest, Vec2(pos)) <= maxDistance ? Vec3(nearest, pos.z) : pos;
}
