/*
 * Works out which features are open in this run from the player's level, the tasks and the street
 * map. OnCreate indexes the rows by feature, and OpenFlags builds the flags on first use. After
 * that only CheckFunctionOpen and OpenAllFunction turn flags on, so a flag stays set even when its
 * condition no longer holds. GetFunctionOpenState and LockText read the flags, so a condition that
 * has just come true shows there only after CheckFunctionOpen has run.
 */
#include "game/progress/features/FunctionMgr.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/TaskRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/services/Format.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/merchant/TravellingMerchantShop.h"
#include "game/progress/features/FeatureNews.h"
#include "game/progress/features/FuncManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "minigames/street/MonopolyMapMgr.h"

using Korvel::FunctionConfig;
using Korvel::LocalizationManager;

namespace {

constexpr int kNeedTasksText = 9002;

FunctionOpenType KindOf(const FunctionConfig& row) { return static_cast<FunctionOpenType>(row.type); }

// A story task counts only once its end story has been told.
bool IsFinished(int taskId) {
  const auto task = TaskManager::Instance().GetTaskData(taskId);
  if (!task) return false;
  return task->taskCategory == TaskCategory::Story ? task->GetTaskState() == TaskState::RewardClaimed
                                                   : task->Complete();
}

// Empty when the row's task is unknown or its kind has no text; ExplainLock then shows no toast.
std::string LockTextOf(const FunctionConfig& row) {
  if (KindOf(row) == FunctionOpenType::StoreLevel) return LevelManager::Instance().ShowLevelTipsStr(row.param);
  const auto task = TaskManager::Instance().GetTaskData(row.param);
  if (!task) return {};
  const std::string format = LocalizationManager::GetString(kNeedTasksText);
  if (KindOf(row) == FunctionOpenType::TaskId) {
    return engine::Format(format, TaskManager::Instance().GetStoryTaskList(row.param));
  } else if (KindOf(row) == FunctionOpenType::StreetId) {
    return engine::Format(format, LocalizationManager::GetString(task->cfg->info));
  }
  return {};
}

void ExplainLock(const FunctionConfig& row) {
  if (const std::string text = LockTextOf(row); !text.empty()) Toast::Show(text);
}

}  // namespace

void FunctionMgr::OnCreate() {
  for (const Row row : GameDataHelp::Instance().GetAllFunctionConfig()) {
    // The first row of a feature is kept, and later rows for the same feature are passed over.
    openMap.TryAdd(static_cast<FunctionOpenId>(row->function), row);
  }
}

FunctionMgr::Flags& FunctionMgr::OpenFlags() {
  if (!isOpenMap) {
    // Filled apart from isOpenMap, so that a listener that comes back here in the middle of the
    // loop does not find a half-built map with features missing.
    Flags flags;
    for (const FunctionOpenId id : openMap.Keys()) flags[id] = IsOpenFunction(id);
    // Asking about a task may have started the tasks, whose listeners may have come here first.
    if (!isOpenMap) isOpenMap = std::move(flags);
  }
  return *isOpenMap;
}

bool FunctionMgr::GetFunctionOpenState(FunctionOpenId id, bool isShowTips) {
  const bool isOpen = OpenFlags().Get(id);
  // Without tips the flag is the whole answer; the missing row is only considered further down.
  if (isOpen || !isShowTips) return isOpen;
  const Row row = openMap.Get(id);
  if (row) ExplainLock(*row);
  return !row;
}

std::string FunctionMgr::LockText(FunctionOpenId id) {
  if (OpenFlags().Get(id)) return {};
  const Row row = openMap.Get(id);
  return row ? LockTextOf(*row) : std::string();
}

bool FunctionMgr::IsOpenFunction(FunctionOpenId id) const {
  const Row row = openMap.Get(id);
  if (!row) return true;
  switch (KindOf(*row)) {
    case FunctionOpenType::StoreLevel: return GameData::Instance().GetPlayerLevel() >= row->param;
    case FunctionOpenType::TaskId: return IsFinished(row->param);
    case FunctionOpenType::StreetId: return IsOnStreetOf(*row);
    // Kind Any has no value to compare with here, so such a feature stays locked until
    // OpenAllFunction sets its flag.
    default: return false;
  }
}

// Needs the open map to be the one the row names and IsGuideEnd to be still false for its feature.
// The condition can therefore turn false again later, while a flag set in the meantime stays.
bool FunctionMgr::IsOnStreetOf(const FunctionConfig& row) {
  const auto open = MonopolyMapMgr::Instance().OpenMapData();
  if (!open || open->CfgId() != row.param) return false;
  return !GameData::Instance().IsGuideEnd(row.function);
}

void FunctionMgr::CheckFunctionOpen() {
  for (const auto& [id, row] : openMap) {
    if (OpenFlags().Get(id) || !IsOpenFunction(id)) continue;
    // Set before any window or message, so that a listener that runs this check again skips the
    // feature and does not open it twice.
    OpenFlags()[id] = true;
    if (id == FunctionOpenId::SignIn && Korvel::UIManager::Find()) Korvel::UIManager::Instance().Show("SignPanel");
    if (id == FunctionOpenId::Event) TravellingMerchantShop::Instance().AddEvent();
    // Noted under the row's id, because FuncManager asks HasAnnounced with the id of its entry.
    // The note comes before the send, so if a listener makes the saved keeper open its entry now,
    // that announcement counts as the echo.
    announced.insert(row->id);
    // The saved keeper has told of it already when its entry is open, in this run or an earlier one.
    FeatureNews::Announce(row->id, FuncManager::Instance().IsOpen(row->id));
  }
}

void FunctionMgr::OpenAllFunction() {
  for (const FunctionOpenId id : openMap.Keys()) {
    OpenFlags()[id] = true;
    announced.insert(static_cast<int>(id));
    FeatureNews::Announce(static_cast<int>(id), FuncManager::Instance().IsOpen(static_cast<int>(id)));
  }
  game::event().Send(MsgType::RestBtnState);
}

// Changes the player's progress and leaves the flag alone, so the feature itself opens at the next
// CheckFunctionOpen. A level is raised when it is too low and never lowered. Rows of other kinds
// only send the button message. `cfg` must not be null, as its kind is read at once.
void FunctionMgr::OpenFunction(Row cfg) {
  if (KindOf(*cfg) == FunctionOpenType::TaskId) {
    const auto task = TaskManager::Instance().GetTaskData(cfg->param);
    if (task && !task->Complete()) TaskManager::Instance().SetTaskComplete(task);
  } else if (KindOf(*cfg) == FunctionOpenType::StoreLevel && GameData::Instance().GetPlayerLevel() < cfg->param) {
    LevelManager::Instance().SetPlayerLevel(cfg->param);
  }
  game::event().Send(MsgType::RestBtnState);
}
