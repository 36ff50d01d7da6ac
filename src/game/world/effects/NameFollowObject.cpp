#include "game/world/effects/NameFollowObject.h"

#include "engine/core/Loop.h"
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

void NameFollowObject::OnEnable() {
  engine::Loop::On(engine::Phase::Followers).Add({this, &NameFollowObject::UpdatePos});
}

void NameFollowObject::OnDisable() {
  engine::Loop::On(engine::Phase::Followers).Remove({this, &NameFollowObject::UpdatePos});
}
