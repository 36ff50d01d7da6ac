#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Node.h"
#include "framework/core/entities/Entity.h"
#include "framework/core/singletons/SingletonBase.h"

namespace engine {
class Camera;
}

// One interface node and the world node that it stands over.
class UIFollow3DEntity : public Core::Entity {
 public:
  // Without a camera, the restaurant's is used.
  void Init(engine::Node& moved, engine::Ref<engine::Node> target, engine::Ref<engine::Camera> camera);
  void UpdatePos() const;

  engine::Vec3 offset{0};  // in screen pixels
  int id = 0;              // the moved node's

 protected:
  void OnDestroy() override;

 private:
  engine::Ref<engine::Camera> worldCamera;
  engine::Ref<engine::Camera> uiCamera;
  engine::Ref<engine::Node> ts;
  engine::Ref<engine::Node> follow;
};

// Moves interface nodes over world nodes once a frame. It is on the late-update list only while it has any.
class Follow3DManager : public SingletonBase<Follow3DManager> {
 public:
  // Places the node at once, and cancels its pending removal.
  UIFollow3DEntity& Add(engine::Node& moved, engine::Ref<engine::Node> target, engine::Ref<engine::Camera> camera = {});
  // The removal waits for the end of the next late update.
  void Remove(int id);
  void Remove(const engine::Node& moved) { Remove(moved.InstanceId()); }
  // Places a node once.
  static void UpdatePos(engine::Node& moved, engine::Ref<engine::Node> target, engine::Vec3 offset = engine::Vec3(0),
                        engine::Ref<engine::Camera> camera = {});
  void OnLateUpdate();

 protected:
  void OnDispose() override;

 private:
  engine::OrderedMap<int, engine::Ref<UIFollow3DEntity>> _items;
  engine::List<int> deletes;
};
