// The branch stores, as an attentive player keeps them: on a walk down the street it collects what they have earned,
// and fills each open store's free slots with the best staff member who works in no branch store yet.

#include <fmt/core.h>

#include "data/config/rows/StreetRows.h"
#include "data/save/records/BranchStoreData.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/branch/BranchStoreMgr.h"
#include "minigames/street/branch/MonopolyStaffFPanel.h"
#include "minigames/street/branch/MonopolyStaffWorkView.h"
#include "play/Autoplay.h"
#include "play/NodeNames.h"

namespace play {

using namespace engine;

namespace {

// The first open slot of the store that holds nobody; -1 when it is full.
int FreeSlot(const BranchStoreData& store) {
  if (!store.IsUnlock()) return -1;
  for (int i = 0; i < store.WorkStaffIds().Count(); ++i) {
    if (store.WorkStaffIds()[i] <= 0 && store.IsSlotOpen(i)) return i;
  }
  return -1;
}

bool AnyoneFree() {
  return StaffManager::Instance().StaffList().Where([](const auto& staff) { return !staff->IsBranchWork(); }).Count() >
         0;
}

// The position among the open stores of the first one with a free slot; -1 for none.
int StoreToStaff() {
  const auto& open = BranchStoreMgr::Instance().GetBranchStoreDataUnlockList();
  for (int i = 0; i < open.Count(); ++i) {
    if (FreeSlot(*open[i]) >= 0) return i;
  }
  return -1;
}

Ref<MonopolyStaffFPanel> StaffPanel() {
  const auto shown = FindShown("MonopolyStaffFPanel");
  return shown.empty() ? nullptr : shown[0]->GetComponentInChildren<MonopolyStaffFPanel>();
}

}  // namespace

bool Autoplayer::VisitBranches(const Sight& sight) {
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Branch)) return false;
  if (BranchStoreMgr::Instance().PendingCash() > 0 && tried_.insert("branch earnings").second) {
    if (const Sight::Spot* earnings = sight.Find("MonopolyPanel/branchReward", sight.panel))
      return Tap(*earnings), true;
  }
  if (StoreToStaff() < 0 || !AnyoneFree() || !MonopolyManager::Instance().IsBranchStoreOpen(1, false)) return false;
  if (!tried_.insert("branch staff").second) return false;
  if (const Sight::Spot* staff = sight.Find("MonopolyPanel/branchStaff", sight.panel)) return Tap(*staff), true;
  return false;
}

bool Autoplayer::OnBranchPanel(const Sight& sight) {
  const std::string& panel = sight.panel;
  if (panel == "BranchPanel" || panel == "MonopolyFendianPanel") {
    if (const Sight::Spot* collect = sight.Find("collect", panel)) return Tap(*collect), true;
    return Close(sight);
  }
  if (panel == "MonopolyStaffPanel") {
    // The tab of the first store with room, then its card.
    const int store = StoreToStaff();
    const auto& open = BranchStoreMgr::Instance().GetBranchStoreDataUnlockList();
    if (store < 0 || !tried_.insert(fmt::format("branch tab {}", store)).second) return Close(sight);
    // "bar/Tab" alone would match whichever tab is frontmost: name the first one by its index too.
    const std::string tab = fmt::format("bar/Tab[{}]", open[store]->CfgId() - 1);
    if (const Sight::Spot* button = sight.Find(tab, panel)) Tap(*button);
    // The tab's tap has redrawn the panel: look again, and keep that sight while its spot is tapped.
    const Sight after = Sight::Look();
    if (const Sight::Spot* card = after.Find("stores/cell0", panel)) return Tap(*card), true;
    return Close(sight);
  }
  if (panel != "MonopolyStaffFPanel") return false;
  const auto staffPanel = StaffPanel();
  const auto store = staffPanel ? staffPanel->Store() : nullptr;
  const int slot = store ? FreeSlot(*store) : -1;
  if (slot < 0) {
    // This one is full: on to the next store with room, once, else done.
    if (StoreToStaff() >= 0 && tried_.insert("branch next").second) {
      if (const Sight::Spot* next = sight.Find("next", panel)) return Tap(*next), true;
    }
    return Close(sight);
  }
  const auto area = staffPanel->GetNode().GetComponentInChildren<MonopolyStaffFAreaCell>();
  const auto view = staffPanel->GetNode().GetComponentInChildren<MonopolyStaffWorkView>();
  if (!area || !view) return false;
  if (area->SelectedIndex() != slot) {
    if (!tried_.insert(fmt::format("branch slot {} {}", store->CfgId(), slot)).second) return Close(sight);
    if (const Sight::Spot* cell = sight.Find(fmt::format("slots/cell{}", slot), panel)) return Tap(*cell), true;
    return Close(sight);
  }
  // The best of the slot's job who works in no branch store, if the list shows them.
  const auto& candidates = view->Candidates();
  for (int i = 0; i < candidates.Count(); ++i) {
    if (candidates[i]->IsBranchWork()) continue;
    if (const Sight::Spot* cell = sight.Find(fmt::format("staff/cell{}", i), panel)) return Tap(*cell), true;
    break;
  }
  return Close(sight);
}

}  // namespace play
