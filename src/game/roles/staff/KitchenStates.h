#pragma once

#include "game/roles/staff/StaffStateBase.h"
#include "game/roles/staff/WorkTimer.h"

// A washer does the dirty dishes of its floor.
class StaffStateWash : public StaffStateBase, public WorkTimer {
 public:
  void DidEnter(State*) override;
  void Update(float dt) override;
  void WillExit(State*, bool) override;

 private:
  void BeginWashing();

  bool isWashing = false;
  FloorType floor_ = FloorType::None;  // whose dishes, even if the post changes meanwhile
};

// Stands at the station and looks busy while its dishes are in progress. The stations do the work themselves.
class StaffStationState : public StaffStateBase {
 public:
  void DidEnter(State*) override;
  void Update(float dt) override;
  void WillExit(State*, bool) override { SetRegistered(false); }

 protected:
  explicit StaffStationState(const char* animation) : animation_(animation) {}

  virtual bool HasWork() const = 0;
  // Tells the kitchen that the staff member is at the station, or has left it.
  virtual void SetRegistered(bool registered) = 0;

 private:
  const char* animation_;
  bool isCooking = false;
};

class StaffStatePrepare : public StaffStationState {
 public:
  StaffStatePrepare() : StaffStationState("cut") {}

 private:
  bool HasWork() const override { return staff->CheckPrepareFood(); }
  void SetRegistered(bool registered) override;
};

class StaffStateCook : public StaffStationState {
 public:
  StaffStateCook() : StaffStationState("cook") {}

 private:
  bool HasWork() const override { return staff->CheckCookFood(); }
  void SetRegistered(bool registered) override;
};
