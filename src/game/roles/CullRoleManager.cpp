/*
 * Compares the box of every enabled listener with the camera's view and sets its figure's visible
 * flag to match. Listeners enrol and leave as they are enabled and disabled, and the manager tests
 * them all in the Arrange phase.
 */
#include "game/roles/CullRoleManager.h"

#include "engine/anim/Figure.h"
#include "engine/core/Loop.h"
#include "engine/render/Camera.h"
#include "game/world/camera/CameraController.h"

void CullRoleListener::Describe(engine::Type<CullRoleListener>& type) {
  type.Base<Component>().Field("size", &CullRoleListener::m_size).Field("yOffset", &CullRoleListener::m_yOffset);
}

engine::Rect CullRoleListener::Box() const {
  // At (2, 3) with size 1 by 1 and an offset of 0.5, the box spans x 1.5 to 2.5 and y 3 to 4.
  return engine::Rect::FromCenter(engine::Vec2(GetNode().Position()) + engine::Vec2(0, m_yOffset), m_size);
}

void CullRoleListener::SetVisible(bool visible) {
  if (!figure_) figure_ = GetComponent<engine::Figure>();
  if (figure_) figure_->visible = visible;
}

void CullRoleListener::OnEnable() { CullRoleManager::Instance().AddItem(*this); }

void CullRoleListener::OnDisable() {
  // The manager may already be gone, and then there is no list to leave.
  if (const auto manager = CullRoleManager::Find()) manager->RemoveItem(*this);
}

void CullRoleManager::AddItem(CullRoleListener& listener) {
  if (!listeners_.Contains(&listener)) listeners_.push_back(listener);
}

// Only the picture shows which figures are posed, so the boxes are checked once the camera has moved, and in a run
// that does not draw every frame only when something looks.
void CullRoleManager::OnEnable() { engine::Loop::On(engine::Phase::Arrange).Add({this, &CullRoleManager::OnUpdate}); }

void CullRoleManager::OnDisable() {
  engine::Loop::On(engine::Phase::Arrange).Remove({this, &CullRoleManager::OnUpdate});
}

void CullRoleManager::OnUpdate() {
  const auto cameras = CameraController::Find();
  const engine::Ref<engine::Camera> camera = cameras ? cameras->Main() : nullptr;
  // Without an active camera node the flags stay as they were, whereas a disabled camera on an
  // active node hides every figure below.
  if (!camera || !camera->GetNode().IsActiveInHierarchy()) return;

  const engine::Rect view = camera->ViewRect();
  for (const auto& listener : listeners_) listener->SetVisible(camera->IsEnabled() && listener->Box().Overlaps(view));
}
