/*
 * Keeps the saved open flags in step with the player's progress. Level and task events lead to
 * TryOpen, which walks the saved entries, lets CheckIsOpen judge the closed ones and hands those
 * that are due to OpenFunc. OpenFunc looks at no condition, so the debugging calls go straight to
 * it. The flags live in the save section, and this class holds no state of its own.
 */
#include "game/progress/features/FuncManager.h"

#include "data/config/rows/TaskRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/FuncData.h"
#include "framework/core/events/MsgType.h"
#include "game/progress/features/FeatureNews.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/tasks/TaskManager.h"

void FuncManager::Init() {
  game::event().Add(this, MsgType::PlayerLevelChange, {this, &FuncManager::OnLevelUp});
  game::event().Add(this, MsgType::TaskFinish, {this, &FuncManager::OnTaskFinish});
  CheckFuncUnlock();
}

bool FuncManager::IsOpen(int id) const { return GameData::FuncData()->IsOpen(id); }

engine::Ptr<FuncInfo> FuncManager::Get(int id) const { return GameData::FuncData()->Get(id); }

void FuncManager::SetObtain(int id) { GameData::FuncData()->SetObtain(id); }

void FuncManager::TryOpen(FunctionOpenType unlockType, int condition) {
  for (const int id : GameData::FuncData()->items.Keys()) {
    // The save may remember a feature that the table no longer has.
    const auto row = IsOpen(id) ? nullptr : Get(id)->cfg();
    if (!row) continue;
    const bool isSelected = unlockType == FunctionOpenType::All || row->type == static_cast<int>(unlockType);
    if (isSelected && CheckIsOpen(*row, condition)) OpenFunc(id);
  }
}

bool FuncManager::CheckIsOpen(const Korvel::FunctionConfig& row, int condition) const {
  switch (static_cast<FunctionOpenType>(row.type)) {
    // TryOpen passes -1 unless told otherwise, so the start-up sweep over all kinds leaves a row
    // with a param of 0 or more closed.
    case FunctionOpenType::Any: return condition >= row.param;
    case FunctionOpenType::StoreLevel: return GameData::Instance().GetPlayerLevel() >= row.param;
    case FunctionOpenType::TaskId: {
      const auto task = TaskManager::Instance().GetTaskData(row.param);
      // Complete is enough here even for a story task, while FunctionMgr waits until its reward is
      // claimed.
      return task && task->Complete();
    }
    case FunctionOpenType::StreetId: return FunctionMgr::IsOnStreetOf(row);
    default: return false;
  }
}

void FuncManager::OpenFunc(int funcId) {
  const auto entry = Get(funcId);
  // An open entry is left alone, so repeated sweeps do not announce it again.
  if (!entry || entry->isOpen()) return;
  // Set before the announcement, so a listener that comes back here for the same id stops at the
  // check above.
  entry->SetIsOpen(true);
  FeatureNews::Announce(funcId, FunctionMgr::Instance().HasAnnounced(funcId));
}

void FuncManager::OpenAllByGm() {
  for (const int id : GameData::FuncData()->items.Keys()) OpenFunc(id);
}
