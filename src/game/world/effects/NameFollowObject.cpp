#include "game/world/effects/NameFollowObject.h"

#include "engine/render/Camera.h"
#include "framework/util/scene/CameraEx.h"

void NameFollowObject::SetFollowTarget(engine::Ref<engine::Node> target) {
  _followTarget = target;
  Init();
  UpdatePos();
}

void NameFollowObject::Init() {
  _MainCamera = CameraEx::Scene();
  _UICamera = CameraEx::UIMain();
}

void NameFollowObject::UpdatePos() {
  if (!_followTarget || !_MainCamera || !_UICamera) return;
  const engine::Vec2 screen = _MainCamera->WorldToScreenPoint(_followTarget->Position());
  GetNode().SetPosition(engine::Vec2(_UICamera->ScreenToWorldPoint(screen)));
}
