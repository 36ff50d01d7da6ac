#pragma once

#include "engine/scene/Node.h"
#include "framework/core/Game.h"
#include "framework/core/pools/PoolManager.h"

namespace Core::Pool {

// The node under which pooled nodes wait, inactive. It lasts across scene loads and runs one action every frame.
class SceneObjectCache : public engine::Component {
 public:
  static SceneObjectCache& Singleton();

  void Cache(engine::Node& node);
  // Replaces the action.
  void AddUpdateAction(engine::Callback action) { updateAction = std::move(action); }
  engine::Node& TemplateCache() const { return GetNode(); }

 private:
  void Update() override { updateAction(); }

  engine::Callback updateAction;
};

// A pool of parked nodes. It makes none, and hands them out still parked and inactive.
class PoolSpawnObj : public PoolSpawnBase {
 public:
  engine::Object* Pop(Maker /*make*/ = nullptr) override { return PopExist(); }
  // A node that a full pool refuses stays parked.
  bool Push(engine::Object* item, bool isForcePush = false) override;

 protected:
  void DestroyItem(engine::Object& item) override;
};

// A pool of parked components. It makes none, and hands them out active.
class PoolSpawnComp : public PoolSpawnBase {
 public:
  engine::Object* Pop(Maker make = nullptr) override;
  bool Push(engine::Object* item, bool isForcePush = false) override;

 protected:
  void DestroyItem(engine::Object& item) override;
};

// Parked components by type; Pop gives null when none is idle.
class PoolComponent : public PoolTypeManger<PoolComponent, PoolSpawnComp> {};

// Parked nodes by asset name, reached as game::poolObj(). It also spreads the destruction of nodes over frames.
class PoolSceneObject : public PoolNameManager<PoolSceneObject, PoolSpawnObj, engine::Node> {
 public:
  static constexpr int kDestroyedPerFrame = 3;

  PoolSceneObject();

  void DestroyOnFrame(engine::Ref<engine::Node> node) { destoryObjs.push_back(node); }
  // Destroys the newest few of the queued nodes.
  void Update();

 private:
  engine::List<engine::Ref<engine::Node>> destoryObjs;
};

}  // namespace Core::Pool
