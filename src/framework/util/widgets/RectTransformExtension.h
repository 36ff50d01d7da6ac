#pragma once

#include "engine/scene/RectTransform.h"

// Anchoring and measuring interface rectangles.
namespace RectTransformExtension {

using engine::RectTransform;
using engine::Vec2;

// Stretches the rectangle over its parent.
inline void ResetAnchor(RectTransform& rect) { rect.Stretch(); }
inline void SetOffset(RectTransform& rect, Vec2 offsetMin, Vec2 offsetMax) { rect.SetOffsets(offsetMin, offsetMax); }
void SetAnchor(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax);
inline Vec2 GetSize(const RectTransform& rect) { return rect.Size(); }

// Closes a frame up on what it shows. `room` is a spacer that grows inside the frame: it keeps `breath` of its height,
// and the frame gives up the rest of it from `full`, the frame's height with nothing closed up.
void CloseUpOn(RectTransform& frame, const RectTransform& room, float full, float breath);

// The pointer, or a screen point, in the rectangle's own space.
Vec2 GetTapUIPosition(RectTransform& rect);
Vec2 GetTapUIPosition(Vec2 screenPoint, RectTransform& rect);

}  // namespace RectTransformExtension
