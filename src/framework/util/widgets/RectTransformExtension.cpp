#include "framework/util/widgets/RectTransformExtension.h"

#include "engine/input/Input.h"
#include "framework/util/scene/CameraEx.h"

namespace RectTransformExtension {

void SetAnchor(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetOffsets(offsetMin, offsetMax);
}

Vec2 GetTapUIPosition(RectTransform& rect) { return GetTapUIPosition(engine::Input::PointerPosition(), rect); }

Vec2 GetTapUIPosition(Vec2 screenPoint, RectTransform& rect) { return CameraEx::ScreenToLocalPos(rect, screenPoint); }

}  // namespace RectTransformExtension
