#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/Game.h"
#include "framework/core/singletons/SingletonBase.h"
#include "framework/reddot/RedDotFuncId.h"

// A badge, as the counters see it.
class IRedDotItem {
 public:
  virtual int GetInstanceId() const = 0;
  virtual RedDotFuncId GetFunctionId() const = 0;
  virtual const engine::List<RedDotFuncId>& GetFunctionIds() const = 0;
  virtual void Hide() = 0;
  virtual void Show() = 0;
  virtual bool IsValid() const = 0;
  virtual void UpdateRedState() = 0;
  virtual std::string GetName() const = 0;

 protected:
  ~IRedDotItem() = default;
};

// Remembers which counters the player has silenced, and hears of their changes.
class IRedDotManualHide {
 public:
  virtual ~IRedDotManualHide() = default;
  virtual void AddRed(RedDotFuncId id) = 0;
  virtual void RemoveRed(RedDotFuncId id) = 0;
  virtual void SetRed(RedDotFuncId id) = 0;
  virtual void SetManualHide(RedDotFuncId id, bool isHide) = 0;
  virtual bool IsManualHide(RedDotFuncId id) const = 0;
  virtual void Dispose() = 0;
};

// A counter stays silent until it grows or is set anew.
class RedDotManualHide : public IRedDotManualHide {
 public:
  void AddRed(RedDotFuncId id) override { items.Remove(id); }
  void RemoveRed(RedDotFuncId) override {}
  void SetRed(RedDotFuncId id) override { items.Remove(id); }
  void SetManualHide(RedDotFuncId id, bool isHide) override { items[id] = isHide; }
  bool IsManualHide(RedDotFuncId id) const override { return items.Get(id); }
  void Dispose() override { items.clear(); }

 private:
  engine::OrderedMap<RedDotFuncId, bool> items;
};

namespace Core {

// One counter, and the badges that list it.
struct RedDotInfo {
  void AddRedItem(engine::Ref<IRedDotItem> item);
  void RemoveRedItem(const IRedDotItem& item) { items.Remove(item.GetInstanceId()); }
  void SetRedCount(int value) { count = value; }
  void AddRed(int amount) { count = engine::ClampToInt(int64_t{count} + amount); }
  void RemoveRed(int amount) { count = std::max(engine::ClampToInt(int64_t{count} - amount), 0); }
  void Clear() { count = 0; }
  void SetMaxCount(int value) { MaxCount = value; }
  // A badge that throws is logged, and the others still update.
  void UpdateItems() const;
  engine::List<std::string> GetItemsName() const;

  engine::OrderedMap<int, engine::Ref<IRedDotItem>> items;
  engine::List<std::string> testList;  // goes into the log of a failed update
  RedDotFuncId funcId{};
  int count = 0;
  int MaxCount = 9999999;
};

// The counters behind the notification badges, reached as `game::red()`. A change refreshes only the badges that list
// that counter, inside the call.
class RedDotManager : public SingletonBase<RedDotManager> {
 public:
  void AddRed(RedDotFuncId functionId, int count = 1, bool updateView = true);
  // An unchanged count refreshes nothing.
  void SetRed(RedDotFuncId functionId, int count, bool updateView = true);
  void RemoveRed(RedDotFuncId functionId, int count = 1);
  void ResetRed(RedDotFuncId functionId);
  void ResetAllRedDotCount();

  void SetManualHide(RedDotFuncId functionId, bool isHide = true, bool updateView = true);
  bool IsManualHide(RedDotFuncId functionId) const { return manualHideRed->IsManualHide(functionId); }
  void SetRedDotManualHide(std::unique_ptr<IRedDotManualHide> store);

  RedDotInfo& GetRedInfo(RedDotFuncId functionId);
  void AddRedItem(engine::Ref<IRedDotItem> item);
  void RemoveRedItem(const IRedDotItem& item);
  // For badges without a node. They count down from -1, clear of the nodes' ids.
  int NewId() { return --instanceId; }

  // Fills the two lists below, for a debugger.
  void ShowRedInEditor();
  engine::List<engine::Ref<IRedDotItem>> itemList;
  engine::List<RedDotInfo> infoList;

 private:
  int instanceId = 0;
  engine::OrderedMap<RedDotFuncId, RedDotInfo> redInfos;
  engine::OrderedMap<int, engine::Ref<IRedDotItem>> redItems;
  std::unique_ptr<IRedDotManualHide> manualHideRed = std::make_unique<RedDotManualHide>();
};

// A rule that keeps a counter up to date, and the events that make it look again.
struct RedDotListener {
  engine::Delegate<void(int eventId)> method;
  engine::List<int> eventIds;
};

// Binds a set of rules to the event bus.
class RedDotEvent : public engine::Object {
 public:
  // In place of the rules bound before.
  void AddListeners(const engine::List<RedDotListener>& listeners);
  void RemoveListeners();
  void Reset() { RemoveListeners(); }
  // Runs each rule once for each of its events.
  void RefreshAll() const;

 private:
  engine::List<engine::Callback> calls_;
};

}  // namespace Core
