#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/core/singletons/SingletonBase.h"

namespace Core::UI {

// Keeps the turns of pop-up windows: one is current, and the others wait by priority. It shows nothing itself.
class UIQueueManager : public SingletonBase<UIQueueManager> {
 public:
  // Earlier registrations rank higher. Without `endByClose`, a window's turn lasts until `FinishQueueWindow`.
  void Register(const std::string& name, bool endByClose = true);
  bool IsQueue(const std::string& name) const { return configs.Contains(name); }
  bool IsEndBySelf(const std::string& name) const { return IsQueue(name) && !configs.At(name).endByClose; }
  int GetPriority(const std::string& name) const { return configs.Get(name).priority; }
  void ClearConfigs() { configs.clear(); }

  // Makes the window current.
  void Open(std::string name);
  // Does nothing while no window is current and none waits.
  void AddQueue(const std::string& name);
  void CheckOpen();
  void RemoveCloseWindow(const std::string& name);
  void FinishQueueWindow(const std::string& name);
  void ClearQueue();
  const std::string& curWindowName() const { return current_; }

 protected:
  void OnDispose() override;

 private:
  struct UIQueueConfig {
    int priority = 0;
    bool endByClose = true;
  };

  engine::OrderedMap<std::string, UIQueueConfig> configs;
  engine::List<std::string> items;  // the highest priority last
  std::string current_;
  bool isCurWindowClosed = false;
};

}  // namespace Core::UI
