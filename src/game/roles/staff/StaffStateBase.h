#pragma once

#include "game/roles/staff/Staff.h"
#include "game/world/StateMachine.h"

class Table;

// What every state of a job can do: walk the staff member along its route, over the stairs where that leads to the
// other floor, and back to its station.
class StaffStateBase : public OpenState {
 public:
  void Init(StateMachine& owner) override;
  // An override calls this first, so that its own animation wins.
  void Update(float dt) override;
  // The role is about to vanish: settles whatever would otherwise wait for it for ever. WillExit follows.
  virtual void Abandon() {}

  // Walks the pending nodes from the next update on.
  void AiPathBegin();
  // With `clearDesNodes`, the route is dropped and the staff member stops where it is.
  void AiPathStop(bool clearDesNodes);
  // Sets off for the next node once the last one is reached.
  void CheckDes();
  // Passes the portal that it has reached, once.
  void CheckDo();

  // True when it has no station on the floor where it stands.
  bool IsGoToStandRegion() const;
  // Heads for its station, if it has a post.
  void CheckGoToStandRegion();

  engine::Ref<Staff> staff;

 protected:
  bool HasArrived() const { return staff->DestinationNodeList().empty() && staff->ReachedEndOfPath(); }
  engine::Ref<Destination> Station() const;
  // Starts a route to a node on that floor.
  void WalkTo(const DestinationNode& node, FloorType floor);
  void WalkTo(Destination& point, const Table& table);
  void GoIdle() { staff->SwitchState(StaffState::StaffStateIdle); }

 private:
  bool aiPathFlag = false;
  bool hasUsedDestination_ = false;
  RegionMemo stationIn_;  // idle, it asks every frame whether its station lies on its floor
};
