/*
 * Projects a world node's position to a screen point with the world camera, then turns that point
 * into a place for an interface node with the UI camera, once in each late update. Entries are
 * keyed by the moved node's id. A removal is only queued, and is carried out after the pass over
 * the entries.
 */
#include "ui/hud/layers/Follow3DManager.h"

#include "engine/render/Camera.h"
#include "framework/core/update/UpdateSystem.h"
#include "game/world/camera/CameraController.h"

using engine::Ref;

void UIFollow3DEntity::Init(engine::Node& moved, Ref<engine::Node> target, Ref<engine::Camera> camera) {
  id = moved.InstanceId();
  ts = moved;
  follow = target;
  worldCamera = camera ? camera : CameraController::Instance().Main();
  uiCamera = CameraController::Instance().UI();
}

void UIFollow3DEntity::UpdatePos() const {
  if (!follow || !ts) return;
  const engine::Vec3 screen = worldCamera->WorldToScreenPoint(follow->Position());
  const bool isBehindCamera = screen.z < 0;  // the cameras stand in the plane of the map
  // Behind the camera a projected point means nothing on the screen, so the node is parked far off
  // instead.
  if (isBehindCamera) return ts->SetLocalPosition(engine::Vec3(-1000));
  ts->SetPosition(engine::Vec2(uiCamera->ScreenToWorldPoint(screen + offset)));
}

void UIFollow3DEntity::OnDestroy() {
  offset = engine::Vec3(0);
  ts = follow = nullptr;
}

UIFollow3DEntity& Follow3DManager::Add(engine::Node& moved, Ref<engine::Node> target, Ref<engine::Camera> camera) {
  if (_items.empty()) game::lateUpdate().Add(this);
  // A second Add for the same node reuses its entity: Init replaces the target and cameras, but
  // the offset stays.
  Ref<UIFollow3DEntity>& entity = _items[moved.InstanceId()];
  if (!entity) entity = Core::Entity::Pop<UIFollow3DEntity>();
  entity->Init(moved, target, camera);
  entity->UpdatePos();
  deletes.Remove(entity->id);
  return *entity;
}

void Follow3DManager::Remove(int id) {
  if (_items.Contains(id) && !deletes.Contains(id)) deletes.push_back(id);
}

void Follow3DManager::UpdatePos(engine::Node& moved, Ref<engine::Node> target, engine::Vec3 offset,
                                Ref<engine::Camera> camera) {
  UIFollow3DEntity once;
  once.Init(moved, target, camera);
  once.offset = offset;
  once.UpdatePos();
}

void Follow3DManager::OnLateUpdate() {
  for (const auto& [id, entity] : _items) entity->UpdatePos();
  // The exchange empties the queue first, so a Remove made during Destroy joins a fresh list and
  // not the one being walked.
  for (const int id : std::exchange(deletes, {})) {
    _items.At(id)->Destroy();
    _items.Remove(id);
  }
  if (_items.empty()) game::lateUpdate().Remove(this);
}

void Follow3DManager::OnDispose() { game::lateUpdate().Remove(this); }
