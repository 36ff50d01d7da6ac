/*
 * Covers the time between jobs: idling, resting and leaving. The idle state looks for work in
 * every update and switches to the state that does it, which later comes back to idle. Rest ends
 * by itself or is cut short by RestToWork, and both ways go through ToWork. A staff member without
 * a post walks out, and may still be called back on the way.
 */
#include "game/roles/staff/OffDutyStates.h"

#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/RestaurantConfiguration.h"

namespace {

// Pairs a search for an order with the state that handles what it finds.
struct TableJob {
  engine::Shared<OrderForm> (Staff::*find)() const;
  StaffState state;
};

// The most urgent first.
constexpr TableJob kTableJobs[] = {
    {&Staff::CheckPlaceOrder, StaffState::StaffStateOrder},
    {&Staff::CheckFoodOrder, StaffState::StaffStateGetFood},
    {&Staff::CheckBillOrder, StaffState::StaffStateBill},
    {&Staff::CheckCleanOrder, StaffState::StaffStateClean},
};

}  // namespace

// --- Idle ---

void StaffStateIdle::Update(float dt) {
  StaffStateBase::Update(dt);
  if (!staff->HasPost()) return staff->SwitchState(StaffState::StaffStateLeave);
  // A new post changes the walk, but work is still looked for in the same update.
  if (staff->HasChangedPost()) CheckGoToStandRegion();
  StaffCheckTodo();
}

void StaffStateIdle::StaffCheckTodo() {
  if (!staff->HasPost()) return;
  // Work can be taken up during a walk. If the walk is over and the stand region is still not
  // reached, the staff member is sent there first.
  if (staff->ReachedEndOfPath() && IsGoToStandRegion()) return CheckGoToStandRegion();

  // The order is the priority: a due rest comes before the kitchen, and the kitchen before the
  // tables.
  if (staff->CheckNeedRest()) return staff->SwitchState(StaffState::StaffStateRest);
  if (staff->CheckPrepareFood()) return staff->SwitchState(StaffState::StaffStatePrepare);
  if (staff->CheckCookFood()) return staff->SwitchState(StaffState::StaffStateCook);
  if (staff->CheckDirtyDish()) return staff->SwitchState(StaffState::StaffStateWash);
  PickOrder();
}

void StaffStateIdle::PickOrder() {
  for (const TableJob& job : kTableJobs) {
    if (const auto order = (*staff.*job.find)()) {
      // Claimed at once, so that no colleague picks it in the same frame.
      staff->TakeOrder(order);
      return staff->SwitchState(job.state);
    }
  }
}

// --- Rest ---

void StaffStateRest::DidEnter(State*) {
  CheckGoToStandRegion();
  staff->RestStart();
  restToWork = false;
  ShowMarker(true);
}

void StaffStateRest::Update(float dt) {
  StaffStateBase::Update(dt);
  if (restToWork) {
    toworkT -= dt;
    if (toworkT <= 0) ToWork();
  } else if (staff->CheckNeedWork()) {
    ShowMarker(false);
    ToWork();
  }
}

void StaffStateRest::RestToWork() {
  // A second call during the stretch returns here, so it does not start the animation and its
  // timer anew.
  if (std::exchange(restToWork, true)) return;
  ShowMarker(false);
  // Automatic animation would play over the stretch. ToWork turns it on again.
  staff->SetAutoAnim(false);
  // The returned length is the countdown: at 1.5 seconds and updates of 0.5, ToWork follows in the
  // third.
  toworkT = staff->PlayAnimation("towork", /*loop=*/true, /*speed=*/1);
  AiPathStop(/*clearDesNodes=*/true);
}

void StaffStateRest::ToWork() {
  restToWork = false;
  staff->SetAutoAnim(true);
  staff->WorkStart();
  GoIdle();
}

void StaffStateRest::ShowMarker(bool shown) {
  if (const auto marker = staff->RestHud()) marker->SetActive(shown);
}

// --- Leave ---

void StaffStateLeave::DidEnter(State*) {
  const Restaurant& restaurant = Restaurant::Instance();
  // From the second floor the way leads to the staff entrance, otherwise to the birth point. Both
  // targets count as first floor.
  WalkTo(staff->CurrentFloor() == FloorType::SecondFloor ? DestinationNode(*restaurant.staffEntrance)
                                                         : DestinationNode(restaurant.configuration->StaffBirthPoint()),
         FloorType::FirstFloor);
}

void StaffStateLeave::Update(float dt) {
  StaffStateBase::Update(dt);
  // Tested before the arrival, so a post given at the last moment still keeps the staff member.
  if (staff->HasPost()) {
    GoIdle();
  } else if (HasArrived()) {
    game::event().Send(MsgType::StaffLeave, staff);
  }
}
