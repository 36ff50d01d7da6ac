#pragma once

#include "engine/scene/Node.h"

namespace Core {

// A lock that is held while any key is. Each reason for locking has its own key, so reasons can overlap.
template <class Key>
class LockDataBase {
 public:
  explicit LockDataBase(std::string name = {}) : name(std::move(name)) {}
  virtual ~LockDataBase() = default;

  bool IsLock() const { return _isLock; }

  void Lock(const Key& funcId) {
    if (!locks.Contains(funcId)) locks.push_back(funcId);
    SetLock(true);
  }
  void Unlock(const Key& funcId) {
    locks.Remove(funcId);
    SetLock(!locks.empty());
  }
  void UnlockAll() {
    locks.clear();
    SetLock(false);
  }

  // Forces the state, and leaves the keys.
  void SetLock(bool isLock) {
    if (std::exchange(_isLock, isLock) != isLock) UpdateLockState();
  }
  void UpdateLockState() { _isLock ? OnLock() : OnUnlock(); }

  void LogLockData() const {
    if (!_isLock) return engine::Log::Error("{} ：无锁定数据", name);
    for (const Key& key : locks) engine::Log::Error("{} ：被锁的功能Id：{}", name, key);
  }

  std::string name;

 protected:
  virtual void OnLock() {}
  virtual void OnUnlock() {}

 private:
  engine::List<Key> locks;
  bool _isLock = false;
};

using LockData = LockDataBase<int>;
using LockDataString = LockDataBase<std::string>;

// A lock that keeps a node active while it is held.
class LockDataMask : public LockData {
 public:
  void SetLockObj(engine::Ref<engine::Node> obj);

 private:
  void OnLock() override;
  void OnUnlock() override;

  engine::Ref<engine::Node> mask;
};

// Two invisible blockers above every layer, which swallow all taps while their lock is held.
namespace UIMask {

void Init(engine::Node& root);
// Releases both locks.
void Dispose();
LockDataMask& Net();
LockDataMask& Win();

}  // namespace UIMask
}  // namespace Core
