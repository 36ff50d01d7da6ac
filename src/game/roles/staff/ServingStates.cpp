/*
 * Brings a cooked order from the pass to its table, in two states. The first walks to the pass and
 * takes the food, the second carries it and starts the serving. The order stays in the staff
 * member's hand across the switch between them, and is released on any other way out.
 */
#include "game/roles/staff/ServingStates.h"

#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/kitchen/ServingTable.h"
#include "game/restaurant/tables/Table.h"
#include "game/restaurant/tables/TableConfiguration.h"

// --- Fetching ---

void StaffStateGetFood::DidEnter(State*) {
  AiPathStop(/*clearDesNodes=*/true);
  const FloorType floor = staff->CurrentFloor();
  const auto pass = KitchenManager::Instance().ServingTableMap().Get(floor);
  if (!staff->Order() || !pass) {
    // Releases the claim, so that the order is not left with somebody who cannot fetch it.
    staff->TakeOrder(nullptr);
    return GoIdle();
  }
  WalkTo(DestinationNode(*pass->TakeFoodPoint()), floor);
}

void StaffStateGetFood::Update(float dt) {
  StaffStateBase::Update(dt);
  // Checked during the whole walk. The replacement is claimed in the same step and fetched from
  // the same point.
  if (!staff->Order() || staff->Order()->Food_CookRecord()->IsServed()) {
    // The player was quicker; another order may be ready.
    staff->TakeOrder(staff->CheckFoodOrder());
    if (!staff->Order()) return GoIdle();
  }
  if (!HasArrived()) return;
  if (IsGoToStandRegion()) return GoIdle();
  staff->TakeFoodOrder(staff->Order());
  staff->SwitchState(StaffState::StaffStateServerFood);
}

void StaffStateGetFood::WillExit(State* nextState, bool) {
  // StaffStateServerFood reads the order as soon as it is entered, so this one exit must not
  // release it.
  if (!dynamic_cast<StaffStateServerFood*>(nextState)) staff->TakeOrder(nullptr);
}

// --- Carrying ---

void StaffStateServerFood::DidEnter(State*) {
  isServing = false;
  const Table& table = *staff->Order()->GetTable();
  WalkTo(*table.GetTableConfiguration()->serveFood, table);
}

void StaffStateServerFood::Update(float dt) {
  StaffStateBase::Update(dt);
  staff->SetPlayAnimation("serve", staff->SpeedRate());
  // At once, so that the plates are put on a tray that is held up already.
  staff->PlayAnimation("serve", /*loop=*/true, staff->SpeedRate());
  // Serving lasts for several updates, and the flag keeps ServerFood from being started again.
  if (isServing) return;

  staff->ShowFoodTower(staff->Order());
  if (!HasArrived()) return;
  isServing = true;
  staff->ServerFood({this, &StaffStateServerFood::OnServed});
}

void StaffStateServerFood::WillExit(State*, bool) {
  isServing = false;
  staff->TakeOrder(nullptr);
}
