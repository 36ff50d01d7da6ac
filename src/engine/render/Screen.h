#pragma once

#include "engine/core/Math.h"

// The screen as the game sees it: always the design screen, whatever the window's size, with its origin at the lower
// left corner.
namespace engine::Screen {

inline constexpr int kWidth = 1080;
inline constexpr int kHeight = 1920;

inline Vec2 Size() { return {kWidth, kHeight}; }
inline Rect Bounds() { return {{0, 0}, Size()}; }

}  // namespace engine::Screen
