#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "framework/core/singletons/Singleton.h"
#include "game/progress/features/FunctionOpenId.h"

namespace Korvel {
struct FunctionConfig;
}

// Which features are open in this run, worked out from their conditions. Screens ask here; an open one never closes.
class FunctionMgr : public Korvel::Singleton<FunctionMgr> {
 public:
  using Row = engine::Ptr<const Korvel::FunctionConfig>;

  // With `isShowTips` a toast says what opens a locked feature, and one without a row counts as open.
  bool GetFunctionOpenState(FunctionOpenId id, bool isShowTips = false);
  // What opens a locked feature, as its lock toast says it; empty for an open one.
  std::string LockText(FunctionOpenId id);
  // The row that names what opens a feature; null for a feature that has none.
  Row ConditionOf(FunctionOpenId id) const { return openMap.Get(id); }
  bool IsOpen(int id) { return GetFunctionOpenState(static_cast<FunctionOpenId>(id)); }
  // Whether the condition is met right now. A feature without a row is open.
  bool IsOpenFunction(FunctionOpenId id) const;
  // Opens and announces the features whose conditions have come true.
  void CheckFunctionOpen();
  // Whether this run has announced the opening of the feature of that row.
  bool HasAnnounced(int rowId) const { return announced.contains(rowId); }

  // For debugging: the first sets every flag, the second makes one condition true.
  void OpenAllFunction();
  void OpenFunction(Row cfg);

  // The condition of kind StreetId.
  static bool IsOnStreetOf(const Korvel::FunctionConfig& row);

 protected:
  void OnCreate() override;

 private:
  using Flags = engine::OrderedMap<FunctionOpenId, bool>;

  Flags& OpenFlags();

  engine::OrderedMap<FunctionOpenId, Row> openMap;
  std::optional<Flags> isOpenMap;
  std::set<int> announced;
};
