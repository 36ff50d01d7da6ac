#pragma once

#include "engine/core/Math.h"

// The screen as the game sees it: always the design screen, whatever the window's size, with its origin at the lower
// left corner.
namespace engine::Screen {

inline constexpr int kWidth = 1080;
inline constexpr int kHeight = 1920;

inline Vec2 Size() { return {kWidth, kHeight}; }
inline Rect Bounds() { return {{0, 0}, Size()}; }

// What the window shows, in the design screen's pixels. A window wider than the screen shows as much more of the
// world on either side, while the interface keeps to the screen in the middle: the reach then runs from below 0 to
// past kWidth. It is the screen itself until a window sets it.
Rect Reach();
// Sets how many design pixels wide the window is, centred on the screen; no less than the screen.
void SetReachWidth(float width);
// How many design pixels wide a window of that many real pixels shows, once the screen is fitted into it. A window of
// the screen's shape or taller shows exactly the screen, so that it draws just as if there were no reach at all.
float ReachWidthOf(int width, int height);
// Sets the reach for a window of that many real pixels.
inline void FitWindow(int width, int height) { SetReachWidth(ReachWidthOf(width, height)); }
// Width over height of what the window shows.
inline float ReachAspect() { return Reach().Size().x / kHeight; }
// How much a cover as wide as the screen or wider grows about its middle in a window `reach` wide, so that it stands
// out past the window's sides by as much as it stands out past the screen's. All three widths in one unit.
inline float CoverGrowth(float width, float screen, float reach) { return (width + reach - screen) / width; }

}  // namespace engine::Screen
