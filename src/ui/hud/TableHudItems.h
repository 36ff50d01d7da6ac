#pragma once

#include "ui/hud/BaseHudItem.h"

class Table;

// A bubble over a table. A tap does nothing once the table has moved on.
class TableHudItem : public BaseHudItem {
 public:
  engine::Ref<Table> table;
};

// The guests are ready to order.
class OrderHudItem : public TableHudItem {
 public:
  static void Describe(engine::Type<OrderHudItem>& type);
  void OnOrder();
};

// The guests want their bill.
class PayBillHudItem : public TableHudItem {
 public:
  static void Describe(engine::Type<PayBillHudItem>& type);
  void OnPayBill();
};

// The table needs cleaning.
class CleanHudItem : public TableHudItem {
 public:
  static void Describe(engine::Type<CleanHudItem>& type);
  void OnClean();
};

// The judges have made up their minds.
class CheckPayHudItem : public TableHudItem {
 public:
  static void Describe(engine::Type<CheckPayHudItem>& type);
  void OnOpenResultPanel();
};

// The badge of the checkpoint's table, with the name of the next challenge.
class TableCheckHudItem : public TableHudItem {
 public:
  static void Describe(engine::Type<TableCheckHudItem>& type);
  void Init(engine::Ref<Table> checkTable);
  void OnCheckpoint();

 private:
  engine::Ref<engine::Label> checkText;
};

// The judges are on their way.
class WaitPatronHudItem : public TableHudItem {};

// Over the judges' table while the stage challenges are still shut: what opens them, said again on a tap.
class TableCheckLockHudItem : public TableHudItem {
 public:
  static void Describe(engine::Type<TableCheckLockHudItem>& type);
  void Init(engine::Ref<Table> checkTable);
  void OnTapLock();

 private:
  // The sign's words follow the language chosen while it stands.
  void OnLanguageChange();
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Label> lockText;
};
