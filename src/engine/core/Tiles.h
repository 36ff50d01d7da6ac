#pragma once

#include "engine/core/Math.h"

namespace engine {

// Half the width and height of an isometric floor tile, in world units.
inline constexpr Vec2 kHalfTile{0.64f, 0.32f};

// The way across the floor that goes x tiles down and to the left, and y tiles down and to the right.
inline Vec2 TilesToWorld(Vec2 tiles) { return kHalfTile * Vec2(tiles.y - tiles.x, -tiles.x - tiles.y); }

}  // namespace engine
