/*
 * Registers the staff component and its states by name. The state names have to agree with the
 * StaffState values, since Staff turns those into text to switch state and reads them back from
 * the names in its data.
 */
#include "game/roles/staff/KitchenStates.h"
#include "game/roles/staff/OffDutyStates.h"
#include "game/roles/staff/ServingStates.h"
#include "game/roles/staff/TableStates.h"

using engine::Register;

void RegisterGameRolesStaff() {
  Register<Staff>("Staff");
  Register<StaffStateBill>("StaffStateBill");
  Register<StaffStateClean>("StaffStateClean");
  Register<StaffStateCook>("StaffStateCook");
  Register<StaffStateGetFood>("StaffStateGetFood");
  Register<StaffStateIdle>("StaffStateIdle");
  Register<StaffStateLeave>("StaffStateLeave");
  Register<StaffStateOrder>("StaffStateOrder");
  Register<StaffStatePrepare>("StaffStatePrepare");
  Register<StaffStateRest>("StaffStateRest");
  Register<StaffStateServerFood>("StaffStateServerFood");
  Register<StaffStateWash>("StaffStateWash");
}
