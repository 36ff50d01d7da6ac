#pragma once

#include "game/roles/staff/StaffStateBase.h"
#include "game/roles/staff/WorkTimer.h"

class StaffBillHudItem;
enum class FlyType : int;

// Work at the table of the order in hand. The staff member walks there, and gives up if the table has moved on by then.
// Work that has begun runs to its end, whatever becomes of the post.
class StaffTableState : public StaffStateBase {
 public:
  void DidEnter(State*) override;
  void Update(float dt) override;
  void WillExit(State*, bool) override { staff->TakeOrder(nullptr); }

 protected:
  explicit StaffTableState(OrderState awaited) : awaited_(awaited) {}

  // Walks to the table, or sets `hasBegun` and begins from afar.
  virtual void SetOff(Table& table) = 0;
  virtual void Begin(Table& table) = 0;
  virtual void Work(Table& table, float dt) = 0;

  bool hasBegun = false;

 private:
  OrderState awaited_;
};

// A waiter takes a group's order. The group decides how long that takes.
class StaffStateOrder : public StaffTableState {
 public:
  StaffStateOrder() : StaffTableState(OrderState::AwaitOrder) {}

 private:
  void SetOff(Table& table) override;
  void Begin(Table& table) override;
  void Work(Table& table, float dt) override;
  void AskGuests(Table& table);
  void PlayFlyLine(const Table& table);

  bool _isUseSkill = false;  // taken from afar, and the line to the table is yet to fly
  engine::Lease<engine::Node> _effect;
};

// A cashier settles a table's bill.
class StaffStateBill : public StaffTableState, public WorkTimer {
 public:
  StaffStateBill() : StaffTableState(OrderState::AwaitCheckout) {}

  void DidEnter(State* previousState) override;
  void WillExit(State* nextState, bool disposed) override;
  void Abandon() override;

  // Coins fly from the table to a cashier who bills from afar, and the sum shows when they land.
  void PlayGoldAnim();
  void OnItemFlyOver(FlyType flyType, engine::Ref<FlyCell> cell);
  void OnImgMoveEnd();

 private:
  void SetOff(Table& table) override;
  void Begin(Table& table) override;
  void Work(Table& table, float dt) override;
  void OpenBill(Table& table);
  float BillTime(const Table& table) const;

  bool _isUseSkill = false;
  engine::Lease<StaffBillHudItem> _staffBillHud;
};

// Clears a table whose guests have paid.
class StaffStateClean : public StaffTableState, public WorkTimer {
 public:
  StaffStateClean() : StaffTableState(OrderState::CheckedOut) {}

 private:
  void SetOff(Table& table) override;
  void Begin(Table& table) override;
  void Work(Table& table, float dt) override;
};
