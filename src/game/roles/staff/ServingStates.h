#pragma once

#include "game/roles/staff/StaffStateBase.h"

// A waiter walks to the pass for a cooked order.
class StaffStateGetFood : public StaffStateBase {
 public:
  void DidEnter(State*) override;
  void Update(float dt) override;
  void WillExit(State* nextState, bool) override;
};

// A waiter carries the dishes to their table.
class StaffStateServerFood : public StaffStateBase {
 public:
  void DidEnter(State*) override;
  void Update(float dt) override;
  void WillExit(State*, bool) override;

 private:
  void OnServed() { GoIdle(); }

  bool isServing = false;
};
