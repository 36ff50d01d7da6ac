/*
 * Thin helpers over a rectangle's anchors, offsets, length and pointer position.
 */
#include "framework/util/widgets/RectTransformExtension.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "framework/util/scene/CameraEx.h"

namespace RectTransformExtension {

void SetAnchor(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetOffsets(offsetMin, offsetMax);
}

// The frame goes to `full` first so that the flush measures `room` at its greatest. With `full`
// 800, `breath` 20 and a room 120.6 high, 100 goes and 700 stays; a room below `breath` takes
// nothing.
void CloseUpOn(RectTransform& frame, const RectTransform& room, float full, float breath) {
  frame.SetLength(1, full);
  engine::Layout::Flush();
  frame.SetLength(1, full - std::max(0.0f, std::floor(room.Size().y - breath)));
}

Vec2 GetTapUIPosition(RectTransform& rect) { return GetTapUIPosition(engine::Input::PointerPosition(), rect); }

Vec2 GetTapUIPosition(Vec2 screenPoint, RectTransform& rect) { return CameraEx::ScreenToLocalPos(rect, screenPoint); }

}  // namespace RectTransformExtension
