#pragma once

#include "engine/core/TextCodec.h"

// The road of a group, from the street to a table and out again. Each member is named as its state's class.
enum class CustomerGroupState : int {
  GroupGoToRestaurantState,
  GroupWaitState,
  GroupTakeSeatState,
  GroupWaitOrderState,
  GroupOrderState,
  GroupWaitFoodState,
  GroupEatingState,
  GroupWaitBillState,
  GroupLeaveState,
  GroupSpecialSeatState,
};
ENGINE_ENUM_NAMES(CustomerGroupState, GroupGoToRestaurantState, GroupWaitState, GroupTakeSeatState, GroupWaitOrderState,
                  GroupOrderState, GroupWaitFoodState, GroupEatingState, GroupWaitBillState, GroupLeaveState,
                  GroupSpecialSeatState)
