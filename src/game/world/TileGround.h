#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

// A tool for laying out a floor: it fills a slanted grid with copies of one tile.
class TileGround : public engine::Component {
 public:
  static void Describe(engine::Type<TileGround>& type);

  // Replaces the node's children by the tiles.
  void GenTile();
  void DestroyTile();

 private:
  int x = 5;  // columns
  int y = 5;  // rows
  float width = 10;
  float height = 10;
  engine::Sprite sprite;
  float angle = 0;  // of the rows, in degrees
  float scale = 1;
  int sortingOrder = 0;
  engine::SortingLayer layer = engine::SortingLayer::Default;
};
