/*
 * Fills its node with a slanted grid of sprite nodes, row by row, each placed by adding whole row
 * and column steps. Generating and clearing are both offered as named actions, and generating
 * clears first, so repeated runs do not pile up tiles.
 */
#include "game/world/TileGround.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

void TileGround::Describe(engine::Type<TileGround>& type) {
  type.Base<Component>()
      .Field("x", &TileGround::x)
      .Field("y", &TileGround::y)
      .Field("width", &TileGround::width)
      .Field("height", &TileGround::height)
      .Field("sprite", &TileGround::sprite)
      .Required("angle", &TileGround::angle)
      .Field("scale", &TileGround::scale)
      .Field("sortingOrder", &TileGround::sortingOrder)
      .Field("layer", &TileGround::layer)
      .Action("GenTile", &TileGround::GenTile)
      .Action("DestroyTile", &TileGround::DestroyTile);
}

void TileGround::GenTile() {
  // Checked before DestroyTile, so that a missing sprite leaves the present children alone.
  if (!sprite) return engine::Log::Error("请先分配一个Sprite！");
  DestroyTile();
  const engine::Vec2 origin = GetNode().Position();
  GetNode().SetPosition(engine::Vec3(origin, origin.x + origin.y));

  const float slope = std::tan(angle * engine::kDegToRad);
  // With a width and height of 10 and an angle of 45 the slope is 1, rowStep is (5, 5) and
  // columnStep (5, -5), so row 1, column 2 lies at (15, -5). The angle must not be 0, where 1 /
  // slope is not finite.
  const engine::Vec2 rowStep = height / 2 * engine::Vec2(1 / slope, 1);
  const engine::Vec2 columnStep = width / 2 * engine::Vec2(1, -slope);
  for (int row = 0; row < y; ++row) {
    for (int column = 0; column < x; ++column) {
      const engine::Ref<engine::Node> tile = engine::Node::Create(fmt::format("Tile_{0}_{1}", row, column), GetNode());
      const engine::Vec2 place = rowStep * static_cast<float>(row) + columnStep * static_cast<float>(column);
      tile->SetLocalPosition(engine::Vec3(place, place.y));
      tile->SetLocalScale(engine::Vec3(scale));
      const auto picture = tile->AddComponent<engine::SpriteRenderer>();
      picture->sprite = sprite;
      picture->sortingOrder = sortingOrder;
      picture->sortingLayer = layer;
    }
  }
}

void TileGround::DestroyTile() {
  for (const auto& tile : GetNode().Children()) tile->DestroyNow();
}
