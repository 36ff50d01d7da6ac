#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "framework/core/ITimeScale.h"
#include "framework/core/update/IUpdate.h"

namespace Core {

// One item's place on an update list.
struct IUpdateEntity {
  using Action = void (*)(engine::Object& target);

  // Makes the call when it is due.
  void Update();

  engine::Object* target = nullptr;
  engine::Life life;
  Action updateAction = nullptr;
  int intervalFrame = 0;
  int curCount = 0;
  bool isMarkRemove = false;
};

// Items that are called every pass, or every few, in the order they first came. They may add and remove items
// meanwhile; an item that is destroyed leaves by itself.
class UpdateAgent {
 public:
  UpdateAgent(Test::UpdateModule& module, EUpdateType type);

  // Interval 0 calls on every pass; interval n on pass n, and then on every (n + 1)-th. Adding a listed item again
  // restarts its count and keeps its place.
  void AddAction(engine::Object* target, IUpdateEntity::Action action, int interval);
  // The item is not called again, but stays listed until a pass reaches it.
  void Remove(const engine::Object* target);
  bool Contain(const engine::Object* target) const { return Find(target) != nullptr; }
  int Count() const { return static_cast<int>(items.size()); }
  bool enabled() const { return !items.empty(); }

  // One pass. An item's error is logged and ends it.
  void Update();
  // Empties the list without telling the items.
  void Destroy();

 private:
  IUpdateEntity* Find(const engine::Object* target) const;
  IUpdateEntity& Append(engine::Object& target);
  void TakeOut(size_t index);

  Test::UpdateModule& _manager;
  EUpdateType _updateType;
  std::vector<IUpdateEntity*> items;
  std::unordered_map<const engine::Object*, IUpdateEntity*> map;
  std::deque<IUpdateEntity> storage_;
  std::vector<IUpdateEntity*> spare_;
};

namespace Test {

// A world's three update lists.
class UpdateModule : public engine::Object, public TimeScaleUser {
 public:
  UpdateModule() = default;
  UpdateModule(const UpdateModule&) = delete;
  UpdateModule& operator=(const UpdateModule&) = delete;

  template <std::derived_from<engine::Object> T>
  void AddUpdate(T* item, int interval = 0) {
    _updateAgent.AddAction(
        item, [](engine::Object& target) { static_cast<T&>(target).OnUpdate(); }, interval);
  }
  template <std::derived_from<engine::Object> T>
  void AddLateUpdate(T* item, int interval = 0) {
    _lateUpdateAgent.AddAction(
        item, [](engine::Object& target) { static_cast<T&>(target).OnLateUpdate(); }, interval);
  }
  template <std::derived_from<engine::Object> T>
  void AddFixedUpdate(T* item, int interval = 0) {
    _fixedUpdateAgent.AddAction(
        item, [](engine::Object& target) { static_cast<T&>(target).OnFixedUpdate(); }, interval);
  }

  void RemoveUpdate(const engine::Object* item) { _updateAgent.Remove(item); }
  void RemoveLateUpdate(const engine::Object* item) { _lateUpdateAgent.Remove(item); }
  void RemoveFixedUpdate(const engine::Object* item) { _fixedUpdateAgent.Remove(item); }

  bool ContainUpdate(const engine::Object* item) const { return _updateAgent.Contain(item); }
  bool ContainLateUpdate(const engine::Object* item) const { return _lateUpdateAgent.Contain(item); }
  bool ContainFixeUpdate(const engine::Object* item) const { return _fixedUpdateAgent.Contain(item); }

  void UpdateItems() { _updateAgent.Update(); }
  void LateUpdateItems() { _lateUpdateAgent.Update(); }
  void FixedUpdateItems() { _fixedUpdateAgent.Update(); }

  void Destroy();

 private:
  UpdateAgent _updateAgent{*this, EUpdateType::Update};
  UpdateAgent _lateUpdateAgent{*this, EUpdateType::LateUpdate};
  UpdateAgent _fixedUpdateAgent{*this, EUpdateType::FixedUpdate};
};

}  // namespace Test
}  // namespace Core
