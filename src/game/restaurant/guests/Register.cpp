/*
 * Registers the customer component, its states and the stages of a group's visit with the engine,
 * each under its class name as a string. GroupBaseState, GroupFileState and GroupTimedState are
 * left out, since they only serve as bases for the stages listed here.
 */
#include "game/restaurant/guests/Customer.h"
#include "game/restaurant/guests/CustomerStates.h"
#include "game/restaurant/guests/GroupStates.h"

// The names are plain strings, so the compiler does not notice when a class is renamed and its
// string is not.
void RegisterGameRestaurantGuests() {
  engine::Register<Customer>("Customer");
  engine::Register<CustomerIdleState>("CustomerIdleState");
  engine::Register<CustomerPatrolState>("CustomerPatrolState");
  engine::Register<CustomerSeatState>("CustomerSeatState");
  engine::Register<CustomerEatingState>("CustomerEatingState");
  engine::Register<CustomerExitState>("CustomerExitState");
  engine::Register<GroupGoToRestaurantState>("GroupGoToRestaurantState");
  engine::Register<GroupWaitState>("GroupWaitState");
  engine::Register<GroupTakeSeatState>("GroupTakeSeatState");
  engine::Register<GroupWaitOrderState>("GroupWaitOrderState");
  engine::Register<GroupOrderState>("GroupOrderState");
  engine::Register<GroupWaitFoodState>("GroupWaitFoodState");
  engine::Register<GroupEatingState>("GroupEatingState");
  engine::Register<GroupWaitBillState>("GroupWaitBillState");
  engine::Register<GroupLeaveState>("GroupLeaveState");
  engine::Register<GroupSpecialSeatState>("GroupSpecialSeatState");
}
