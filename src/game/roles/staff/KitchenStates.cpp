/*
 * Runs the kitchen work of the staff: washing, preparing and cooking. Each state first walks to
 * its place, works while there is something to do, and goes back to idle. Washing runs on a timer
 * whose length the kitchen gives, while the station states sign on with the kitchen at arrival and
 * off when they exit.
 */
#include "game/roles/staff/KitchenStates.h"

#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/kitchen/WashSink.h"

// --- Wash ---

void StaffStateWash::DidEnter(State*) {
  isWashing = false;
  // It may still be on its way to the sink.
  AiPathBegin();
}

void StaffStateWash::Update(float dt) {
  StaffStateBase::Update(dt);
  // Clean dishes or a new post call the washer off only before the start. Once washing has begun,
  // it runs to the end of the timer.
  if (!isWashing) {
    if (!staff->CheckDirtyDish() || staff->HasChangedPost()) return GoIdle();
    if (!HasArrived()) return;
    BeginWashing();
  }
  staff->SetPlayAnimation("wash");
  if (RunTimer(dt)) return;
  KitchenManager::Instance().ClearWashing(/*stop=*/true, floor_);
  GoIdle();
}

void StaffStateWash::BeginWashing() {
  KitchenManager& kitchen = KitchenManager::Instance();
  isWashing = true;
  floor_ = staff->WorkFloor();
  StartTimer(kitchen.Washing(staff, floor_));
  WashSink& sink = *kitchen.GetWashSink(floor_);
  sink.AddOrderSlider(t, this, ProgressKind::Wash);
  sink.HideWashHudItem();
}

void StaffStateWash::WillExit(State*, bool) {
  // A washer that never got to the sink has hidden nothing, so there is nothing to show again.
  if (!std::exchange(isWashing, false)) return;
  if (const auto sink = KitchenManager::Instance().GetWashSink(floor_)) sink->ShowWashHudItem();
}

// --- Prepare and cook ---

void StaffStationState::DidEnter(State*) {
  constexpr float kSameSpot = 1e-5f;
  isCooking = false;
  // Without a post there is no station to read.
  if (!staff->HasPost()) return;
  Destination& station = *Station();
  if (glm::distance(engine::Vec2(staff->GetNode().Position()), engine::Vec2(station.GetNode().Position())) >
      kSameSpot) {
    staff->SetDestinationNode(station);
  }
}

void StaffStationState::Update(float dt) {
  StaffStateBase::Update(dt);
  if (staff->ReachedEndOfPath()) {
    if (!isCooking) {
      // Arrival alone is not enough: while the stand region still has to be reached, the staff
      // member goes idle without signing on.
      if (IsGoToStandRegion()) return GoIdle();
      SetRegistered(true);
      isCooking = true;
    }
    staff->SetPlayAnimation(animation_);
  }
  // A busy kitchen never runs out of dishes, so a new post cannot wait for that.
  if (!HasWork() || staff->HasChangedPost()) GoIdle();
}

void StaffStatePrepare::SetRegistered(bool registered) {
  KitchenManager& kitchen = KitchenManager::Instance();
  registered ? kitchen.AddPrepareFoodStaff(staff) : kitchen.RemovePrepareFoodStaff(staff);
}

void StaffStateCook::SetRegistered(bool registered) {
  KitchenManager& kitchen = KitchenManager::Instance();
  registered ? kitchen.AddCookFoodStaff(staff) : kitchen.RemoveCookFoodStaff(staff);
}
