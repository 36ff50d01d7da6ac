/*
 * Handles taps on the bubbles over a table, and fills the words of the two checkpoint signs. Each
 * table action first checks the table's present state, because the bubble may still be showing
 * after the table has moved on. Ordering and cleaning act on the table directly and then report a
 * manual task, while the bill, result and checkpoint bubbles open a panel. The lock sign also
 * listens for language changes while it is enabled.
 */
#include "ui/hud/TableHudItems.h"

#include "data/config/rows/LevelRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/challenges/CheckpointMgr.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "game/restaurant/tables/Table.h"
#include "ui/hud/BillPanel.h"
#include "ui/tasks/CheckpointPanels.h"

void OrderHudItem::Describe(engine::Type<OrderHudItem>& type) {
  type.Base<BaseHudItem>().Action("OnOrder", &OrderHudItem::OnOrder);
}

// The order is passed to the guests' group, not the table. The task is reported only past the
// state check, so a late or repeated tap that finds another state doesn't count.
void OrderHudItem::OnOrder() {
  if (!table || table->GetOrderState() != OrderState::AwaitOrder) return;
  table->GetCustomerGroup()->OnOrder();
  TaskUtil::Send(TaskType::ManualOrder);
}

void PayBillHudItem::Describe(engine::Type<PayBillHudItem>& type) {
  type.Base<BaseHudItem>().Action("OnPayBill", &PayBillHudItem::OnPayBill);
}

// Asks IsBillOpen rather than comparing an order state as its neighbours do. The panel receives
// the table's order, not the table.
void PayBillHudItem::OnPayBill() {
  if (table && table->IsBillOpen()) Korvel::UIManager::Instance().Show<BillPanel>({.param = table->Order()});
}

void CleanHudItem::Describe(engine::Type<CleanHudItem>& type) {
  type.Base<BaseHudItem>().Action("OnClean", &CleanHudItem::OnClean);
}

// Only a CheckedOut table can be cleaned, so a tap in any other state neither cleans nor counts
// towards the task.
void CleanHudItem::OnClean() {
  if (!table || table->GetOrderState() != OrderState::CheckedOut) return;
  table->Clean();
  TaskUtil::Send(TaskType::ManualClean);
}

void CheckPayHudItem::Describe(engine::Type<CheckPayHudItem>& type) {
  type.Base<BaseHudItem>().Action("OnOpenResultPanel", &CheckPayHudItem::OnOpenResultPanel);
}

// CheckpointSettle is the one state that opens the result.
void CheckPayHudItem::OnOpenResultPanel() {
  if (!table || table->GetOrderState() != OrderState::CheckpointSettle) return;
  Korvel::UIManager::Instance().Show<LevelResultPanel>({.param = table->Order()});
}

void TableCheckHudItem::Describe(engine::Type<TableCheckHudItem>& type) {
  type.Base<BaseHudItem>()
      .Required("checkText", &TableCheckHudItem::checkText)
      .Action("OnCheckpoint", &TableCheckHudItem::OnCheckpoint);
}

// The row's id is formatted into its localized name, so a name like "Stage {0}" with id 4 would
// read "Stage 4". Without a row the text is emptied, which clears an earlier challenge's name.
void TableCheckHudItem::Init(engine::Ref<Table> checkTable) {
  table = checkTable;
  const auto row = CheckpointMgr::Instance().CheckCfg();
  checkText->SetText(row ? engine::Format(Korvel::LocalizationManager::GetString(row->name), row->id) : std::string());
}

void TableCheckLockHudItem::Describe(engine::Type<TableCheckLockHudItem>& type) {
  type.Base<BaseHudItem>()
      .Required("lockText", &TableCheckLockHudItem::lockText)
      .Action("OnTapLock", &TableCheckLockHudItem::OnTapLock);
}

// Borrows the language handler to write the first text, so both paths share one source.
void TableCheckLockHudItem::Init(engine::Ref<Table> checkTable) {
  table = checkTable;
  OnLanguageChange();
}

void TableCheckLockHudItem::OnLanguageChange() {
  lockText->SetText(FunctionMgr::Instance().LockText(FunctionOpenId::Checkpoint));
}

// Listen and Unlisten must name the same object and method for the pair to match.
void TableCheckLockHudItem::OnEnable() {
  Korvel::LocalizationManager::Listen({this, &TableCheckLockHudItem::OnLanguageChange});
}

void TableCheckLockHudItem::OnDisable() {
  Korvel::LocalizationManager::Unlisten({this, &TableCheckLockHudItem::OnLanguageChange});
}

// The toast is the one every shut feature gives.
void TableCheckLockHudItem::OnTapLock() {
  // The returned state is ignored; the call is made for its tip alone.
  FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Checkpoint, /*isShowTips=*/true);
}

// The challenge row is checked before the feature, so with no row a tap gives no tip either. The
// table itself is passed to the panel here, not its order.
void TableCheckHudItem::OnCheckpoint() {
  if (!table || !CheckpointMgr::Instance().CheckCfg()) return;
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Checkpoint, /*isShowTips=*/true)) return;
  Korvel::UIManager::Instance().Show<LevelPanel>({.param = table});
}
