#pragma once

#include "game/roles/staff/StaffStateBase.h"

// Between two pieces of work: heads for the station, and looks for the next one all the while.
class StaffStateIdle : public StaffStateBase {
 public:
  void DidEnter(State*) override { CheckGoToStandRegion(); }
  void Update(float dt) override;
  // Enters the state of the most urgent work, if there is any.
  void StaffCheckTodo();

 private:
  void PickOrder();
};

// Takes a break at the station.
class StaffStateRest : public StaffStateBase {
 public:
  void DidEnter(State*) override;
  void Update(float dt) override;
  // Cuts the break short, with a stretch.
  void RestToWork();
  void ToWork();

 private:
  void ShowMarker(bool shown);

  bool restToWork = false;
  float toworkT = 0;  // seconds left of the stretch
};

// Has lost its post and walks off the map, unless it gets another on the way.
class StaffStateLeave : public StaffStateBase {
 public:
  void DidEnter(State*) override;
  void Update(float dt) override;
};
