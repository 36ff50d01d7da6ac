/*
 * Turns the target of a "go" button into an open screen. OpenPanel first asks FeatureOf which
 * feature guards the target and lets FunctionMgr explain a lock with a toast. Only then does a
 * second switch show the panel, enter the street map or turn the camera to the checkpoint table. A
 * new target therefore needs a case in the second switch, and one in FeatureOf if it can be
 * locked.
 */
#include "game/progress/features/SkipMgr.h"

#include "data/save/GameData.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/progress/challenges/BreakingTaskMgr.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/features/FunctionOpenId.h"
#include "game/restaurant/tables/Table.h"
#include "game/world/camera/CameraController.h"
#include "minigames/market/MarketPanel.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "ui/commission/CommissionPanel.h"
#include "ui/food/ResearchPanel.h"
#include "ui/gifts/GiftNewPanel.h"
#include "ui/shop/ShopPanel.h"
#include "ui/shop/goods/ShopFoodPanel.h"
#include "ui/staff/StaffPanel.h"
#include "ui/staff/recruit/StaffRecruitPanel.h"
#include "ui/tasks/BreakingTaskPanel.h"
#include "ui/tasks/TaskPanel.h"

namespace {

// Several targets can hang on one feature: Vip shares the lock of Shop, and GourmetTicketShop that
// of Research. An empty result means that no lock is asked about, as for MainScreen and
// CustomerCodex.
std::optional<FunctionOpenId> FeatureOf(SkipEnumId id) {
  switch (id) {
    case SkipEnumId::Supermarket: return FunctionOpenId::Supermarket;
    case SkipEnumId::Checkpoint: return FunctionOpenId::Checkpoint;
    case SkipEnumId::Street: return FunctionOpenId::Street;
    case SkipEnumId::Praise: return FunctionOpenId::Praise;
    case SkipEnumId::Shop:
    case SkipEnumId::Vip: return FunctionOpenId::Shop;
    case SkipEnumId::Task: return FunctionOpenId::Task;
    case SkipEnumId::Research:
    case SkipEnumId::GourmetTicketShop: return FunctionOpenId::Research;
    case SkipEnumId::Commission: return FunctionOpenId::Commission;
    case SkipEnumId::Breaking: return FunctionOpenId::BreakingTask;
    case SkipEnumId::Recruit: return FunctionOpenId::Recruit;
    case SkipEnumId::NewbieGift: return FunctionOpenId::NewbieGift;
    case SkipEnumId::SignIn: return FunctionOpenId::SignIn;
    case SkipEnumId::Staff: return FunctionOpenId::Staff;
    default: return {};
  }
}

}  // namespace

bool SkipMgr::OpenPanel(SkipEnumId id) {
  const auto feature = FeatureOf(id);
  // Asking with tips also makes a feature without a row count as open, so a target is not blocked
  // for want of a condition. For a locked Vip target the Shop feature is asked, its toast appears,
  // and no panel opens.
  if (feature && !FunctionMgr::Instance().GetFunctionOpenState(*feature, /*isShowTips=*/true)) return false;
  switch (id) {
    case SkipEnumId::MainScreen: Korvel::UIManager::Instance().HideAllPanel(); return true;
    case SkipEnumId::Checkpoint: OnOpenCheckPanel(); return true;
    case SkipEnumId::Recruit: Korvel::UIManager::Instance().Show<StaffRecruitPanel>(); return true;
    case SkipEnumId::Staff: StaffPanel::Open(StaffPanelType::Staff); return true;
    case SkipEnumId::Research: Korvel::UIManager::Instance().Show<ResearchPanel>(); return true;
    case SkipEnumId::Task: Korvel::UIManager::Instance().Show<TaskPanel>(); return true;
    case SkipEnumId::Commission: Korvel::UIManager::Instance().Show<CommissionPanel>(); return true;
    case SkipEnumId::Supermarket: Korvel::UIManager::Instance().Show<MarketPanel>(); return true;
    case SkipEnumId::NewbieGift: GiftNewPanel::Show(GameData::Instance().giftNewbie().level); return true;
    case SkipEnumId::Street:
      // Hidden before the move, since hiding afterwards would also close any panel that the move
      // might bring up.
      Korvel::UIManager::Instance().HideAllPanel();
      MonopolyMapMgr::Instance().OnGoNewMap();
      return true;
    case SkipEnumId::Praise: Korvel::UIManager::Instance().Show("PraisePanel"); return true;
    case SkipEnumId::Shop:
    case SkipEnumId::Vip:
      if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Shop, /*isShowTips=*/true)) return false;
      // Both targets share one panel and differ only in the tab it starts on.
      ShopPanel::Open(id == SkipEnumId::Vip ? ShopPanel::kVipTab : ShopPanel::kStoreTab);
      return true;
    case SkipEnumId::GourmetTicketShop: ShopFoodPanel::Open(); return true;
    case SkipEnumId::CustomerCodex: Korvel::UIManager::Instance().Show("HandbookPanel"); return true;
    case SkipEnumId::Breaking:
      // An open feature is not enough here: without task data to show the jump fails, and no toast
      // explains it.
      if (!BreakingTaskMgr::Instance().IsShowBreakTaskData()) return false;
      // Runs before the panel opens, so that a missing current task is asked for first.
      if (!BreakingTaskMgr::Instance().CurrentTask()) BreakingTaskMgr::Instance().GetBreakingTask();
      BreakingTaskPanel::Open();
      return true;
    case SkipEnumId::SignIn: Korvel::UIManager::Instance().Show("SignPanel"); return true;
    // Each named target has its case above, so only a number outside the enum ends here.
    default: return false;
  }
}

void SkipMgr::OnOpenCheckPanel() {
  // The panels go only when a table was found; otherwise the screen stays as it was.
  if (LookAtCheckpoint()) Korvel::UIManager::Instance().HideAllPanel();
}

bool SkipMgr::LookAtCheckpoint() {
  // The first checkpoint table in the list is taken. Empty references are passed over before
  // IsCheck is called on them.
  const auto table = FacilityInstanceManager::Instance().GetAllTables().Find(
      [](const engine::Ref<Table>& candidate) { return candidate && candidate->IsCheck(); });
  if (table) CameraController::Instance().CurrentVirtualCamera()->LookAt(table->GetNode().Position());
  return table != nullptr;
}
