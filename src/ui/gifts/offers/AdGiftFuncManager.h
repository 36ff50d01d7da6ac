#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/core/singletons/SingletonBase.h"

namespace Korvel {
struct ActivityConfig;
}

// Opens the timed activities: each one whose window has come waits here until its condition is met, then opens and
// puts up its button.
class AdGiftFuncManager : public SingletonBase<AdGiftFuncManager> {
 public:
  using Row = engine::Ptr<const Korvel::ActivityConfig>;

  // At game start and at each day change. It first drops the buttons of activities that have ended.
  void Init();
  void CheckAddToNeedOpenActivities();
  // Opens what it can of the waiting rows; those that opened leave the list.
  void CheckOpenActivities();
  void CheckOpenActivities(int funcId) { (void)funcId, CheckOpenActivities(); }
  // True when the row may leave the list: it opened, or it has no condition.
  bool CheckOpenActivity(const Row& row);
  static bool IsReachOpenTime(const Korvel::ActivityConfig& row);
  bool IsNil() const { return false; }

  const engine::List<Row>& NeedOpenActivities() const { return needOpenActivities; }

 protected:
  void OnAwake() override;
  void OnDispose() override;

 private:
  void OnPlayerLevelChange();
  void OnFuncOpen(int funcId);

  engine::List<Row> needOpenActivities;
};
