#include "ui/hud/TableHudItems.h"

#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "game/restaurant/tables/Table.h"
#include "ui/hud/BillPanel.h"

void OrderHudItem::Describe(engine::Type<OrderHudItem>& type) {
  type.Base<BaseHudItem>().Action("OnOrder", &OrderHudItem::OnOrder);
}

void OrderHudItem::OnOrder() {
  if (!table || table->GetOrderState() != OrderState::AwaitOrder) return;
  table->GetCustomerGroup()->OnOrder();
  TaskUtil::Send(TaskType::ManualOrder);
}

void PayBillHudItem::Describe(engine::Type<PayBillHudItem>& type) {
  type.Base<BaseHudItem>().Action("OnPayBill", &PayBillHudItem::OnPayBill);
}

void PayBillHudItem::OnPayBill() {
  if (table && table->IsBillOpen()) Korvel::UIManager::Instance().Show<BillPanel>({.param = table->Order()});
}

void CleanHudItem::Describe(engine::Type<CleanHudItem>& type) {
  type.Base<BaseHudItem>().Action("OnClean", &CleanHudItem::OnClean);
}

void CleanHudItem::OnClean() {
  if (!table || table->GetOrderState() != OrderState::CheckedOut) return;
  table->Clean();
  TaskUtil::Send(TaskType::ManualClean);
}

void CheckPayHudItem::Describe(engine::Type<CheckPayHudItem>& type) {
  type.Base<BaseHudItem>().Action("OnOpenResultPanel", &CheckPayHudItem::OnOpenResultPanel);
}

void CheckPayHudItem::OnOpenResultPanel() {
  // TODO(checkpoint): open the result panel with the table's order
}

void TableCheckHudItem::Describe(engine::Type<TableCheckHudItem>& type) {
  type.Base<BaseHudItem>()
      .Required("checkText", &TableCheckHudItem::checkText)
      .Action("OnCheckpoint", &TableCheckHudItem::OnCheckpoint);
}

void TableCheckHudItem::Init(engine::Ref<Table> checkTable) {
  table = checkTable;
  // TODO(checkpoint): write the current challenge's name, formatted with its id
}

void TableCheckHudItem::OnCheckpoint() {
  // TODO(checkpoint): when the feature is open (asked with tips), open the challenge's panel with the table
}
