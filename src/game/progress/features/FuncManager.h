#pragma once

#include "engine/core/Ptr.h"
#include "framework/core/singletons/SingletonBase.h"
#include "game/progress/features/FunctionOpenId.h"

class FuncInfo;
namespace Korvel {
struct FunctionConfig;
}

// The open flags that are kept in the save, by the id of the feature's row. Start-up, red dots and gifts ask here.
class FuncManager : public SingletonBase<FuncManager> {
 public:
  // Follows levels and tasks from now on, and opens what is due.
  void Init();

  bool IsOpen(int id) const;
  bool IsOpen(FunctionOpenId id) const { return IsOpen(static_cast<int>(id)); }
  engine::Ptr<FuncInfo> Get(int id) const;
  // Notes that the feature's opening reward was taken.
  void SetObtain(int id);

  // Opens the entries of that kind whose condition is met. Only kind Any looks at `condition`.
  void TryOpen(FunctionOpenType unlockType, int condition = -1);
  bool CheckIsOpen(const Korvel::FunctionConfig& row, int condition) const;
  void CheckFuncUnlock() { TryOpen(FunctionOpenType::All); }
  void OnLevelUp(int level) { TryOpen(FunctionOpenType::StoreLevel, level); }
  void OnTaskFinish() { TryOpen(FunctionOpenType::TaskId); }
  void OnMonopolyFinish() { TryOpen(FunctionOpenType::StreetId); }
  // No condition waits for a guide or a story.
  void OnGuideEnd() {}
  void OnStoryEnd() {}

  // These open whatever the condition says.
  void OpenFunc(int funcId);
  void OpenByGm(int funcId) { OpenFunc(funcId); }
  void OpenAllByGm();
};
