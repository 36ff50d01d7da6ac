/*
 * Turns a feature-open event into a tap on an activity's button, at most one recorded opening per
 * activity. Init fills the list of pop-ups, and OnAwake subscribes the manager, which passes the
 * id of the opened feature to each pop-up. ActivityPopup matches that id against the config rows
 * and taps the button that FuncBtnManager holds for the row. A flag in the save then stops later
 * events from opening the same activity.
 */
#include "ui/gifts/AutoPopupManager.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/FlagSections.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/progress/features/FeatureNews.h"
#include "ui/gifts/ConditionUtil.h"
#include "ui/gifts/FuncBtnManager.h"

namespace {

constexpr int kConditionFeatureOpen = 4;  // the condition kind of an open feature
// Keeps the flags of different types apart as long as ids stay below this: type 1 with id 23 gives
// 100023, while id 100005 would give 200005, the flag of type 2 with id 5.
constexpr int kFlagIdsPerType = 100000;
// After the gift manager and the activity opener, which make the buttons that a pop-up taps.
constexpr int kAfterTheButtons = 6;

}  // namespace

void AutoPopupManager::Init() {
  const engine::Ref<AutoPopupManager> manager = Core::GameModule::Get<AutoPopupManager>();
  // Clearing first keeps a repeated Init from leaving two ActivityPopup entries.
  manager->Reset();
  manager->Add<ActivityPopup>();
}

void AutoPopupManager::OnAwake() {
  game::event().RemoveAll(this);
  game::event().Add(this, MsgType::FuncOpen, {this, &AutoPopupManager::OnFuncOpen}, kAfterTheButtons);
}

void AutoPopupManager::OnDispose() {
  game::event().RemoveAll(this);
  items.clear();
}

void AutoPopupManager::OnFuncOpen(int funcId) {
  if (items.empty() || FeatureNews::IsEcho()) return;
  // The loop runs over a copy of the pointers, so a pop-up added during a tap can't invalidate the
  // iteration.
  engine::List<IAutoPopup*> asked;
  for (const auto& item : items) asked.push_back(item.get());
  for (IAutoPopup* item : asked) item->CheckOpen(funcId);
}

bool AutoPopupManager::IsFuncOpen(int funcId) { return ConditionUtil::IsReach(kConditionFeatureOpen, funcId); }

bool AutoPopupManager::IsIsAutoShowed(int type, int id) { return IsIsAutoShowed(type * kFlagIdsPerType + id); }

bool AutoPopupManager::IsIsAutoShowed(int uniqueId) {
  return GameData::FlagData()->IsFlag(FlagDefine::AutoPopupView, uniqueId);
}

void AutoPopupManager::SetIsAutoShowed(int type, int id) {
  GameData::FlagData()->SetFlag(FlagDefine::AutoPopupView, type * kFlagIdsPerType + id, 1);
}

void ActivityPopup::CheckOpen(int funcId) {
  for (const auto row : Korvel::ConfigMgr::GetAll<Korvel::ActivityConfig>()) {
    if (FuncBtnManager::Instance().Get(row->button)) AutoOpenActivity(row.Get(), funcId);
  }
}

bool ActivityPopup::AutoOpenActivity(const Korvel::ActivityConfig* row, int funcId) {
  constexpr int kType = static_cast<int>(AutoPopupType::ActivityFunc);
  if (!row || !row->popup.Contains(funcId) || AutoPopupManager::IsIsAutoShowed(kType, row->id)) return false;
  const engine::Ref<IFuncButton> button = FuncBtnManager::Instance().Get(row->button);
  // Leaves the flag unset, so a later event can still open this activity.
  if (!button) return false;
  button->InvokeTap();
  AutoPopupManager::SetIsAutoShowed(kType, row->id);
  return true;
}

bool ActivityPopup::AutoOpenActivity(int activityId, int funcId) {
  return AutoOpenActivity(Korvel::ConfigMgr::Get<Korvel::ActivityConfig>(activityId).Get(), funcId);
}
