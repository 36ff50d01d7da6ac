#pragma once

#include "engine/core/TextCodec.h"
#include "game/restaurant/facilities/FacilityEnums.h"

// Tables and saves hold these numbers, so none may change.

enum class FloorType : int { None, FirstFloor, SecondFloor };
ENGINE_ENUM_NAMES(FloorType, None, FirstFloor, SecondFloor)

inline FloorType FloorOf(RestaurantRegion region) {
  return region == RestaurantRegion::SecondFloor ? FloorType::SecondFloor : FloorType::FirstFloor;
}

inline bool IsPrivateRoom(RestaurantRegion region) {
  return region >= RestaurantRegion::Room1 && region <= RestaurantRegion::Room3;
}

// Which tables a post or a kitchen station works for.
enum class WorkServiceRegion : int { None, Lobby, Room, SecondFloor };

// Where a group wants to sit.
enum class CustomerGroupType : int { Lobby = 1, Room, SecondFloor, Outdoor };

// How far one visit to a table has come.
enum class OrderState : int {
  None,
  AwaitOrder,
  Ordering,
  OrderPlaced,
  AwaitMaking,
  ServingDish,
  DishServed,
  Dining,
  AwaitCheckout,
  CheckingOut,
  CheckedOut,
  Cleaning,
  Cleaned,
  CheckpointSettle,
  AwaitGuest,
};
