#pragma once

#include "engine/core/TextCodec.h"
#include "engine/scene/Node.h"

// Where a role looks. "B45" is diagonally away from the viewer, "F45" diagonally towards.
enum class DestinationDir : int { None, Left, Right, Front, Back, LeftB45, RightB45, LeftF45, RightF45 };
ENGINE_ENUM_NAMES(DestinationDir, None, Left, Right, Front, Back, LeftB45, RightB45, LeftF45, RightF45)

// Roles act on seats, portals and exits. The other kinds only label the map.
enum class DestinationType : int {
  None,
  Seat,
  Portal,
  RestaurantExit,
  WaiterStandbyPoint,
  WaiterOrderingPoint,
  CashierStandbyPoint,
  CashierCheckoutPoint,
  ChopperStandbyPoint,
  PrepTablePotPickupPoint,
  ChopperPotPoint,
  WaiterCleanPoint,
  ChefStandbyPoint,
  RestaurantEntrance,
  WaiterCarryDishPoint,
  WaiterServeDishPoint,
  StaffSpawnPoint,
};
ENGINE_ENUM_NAMES(DestinationType, None, Seat, Portal, RestaurantExit, WaiterStandbyPoint, WaiterOrderingPoint,
                  CashierStandbyPoint, CashierCheckoutPoint, ChopperStandbyPoint, PrepTablePotPickupPoint,
                  ChopperPotPoint, WaiterCleanPoint, ChefStandbyPoint, RestaurantEntrance, WaiterCarryDishPoint,
                  WaiterServeDishPoint, StaffSpawnPoint)

// A point of the map that roles walk to, and the way they face when they get there.
class Destination : public engine::Component {
 public:
  static void Describe(engine::Type<Destination>& type);

  virtual DestinationType Type() const { return type; }
  // `None` keeps the role's facing.
  virtual DestinationDir RoleDir() const { return dir; }

  DestinationType type = DestinationType::None;
  DestinationDir dir = DestinationDir::None;
};

// A destination that one customer at a time occupies.
class Seat : public Destination {
 public:
  static void Describe(engine::Type<Seat>& type);
  // The first of `seats` that is not in use, or null. It marks nothing.
  static engine::Ref<Seat> FirstFree(const engine::List<engine::Ref<Seat>>& seats);

  DestinationType Type() const override { return DestinationType::Seat; }
  bool IsUsing() const { return isUsing; }
  void SetUsing(bool value) { isUsing = value; }
  // Chooses between the two ways of sitting side-on.
  bool IsPlayFreeAnim() const { return isPlayFreeAnim; }
  // Where a customer stands after getting up: the child named "WayFind Point".
  engine::Ref<engine::Node> WayFindPoint();

 private:
  bool isPlayFreeAnim = true;
  engine::Ref<engine::Node> wayFindPoint;
  bool isUsing = false;
};

// A destination that takes a role at once to a linked point, as the stairs do between the floors.
class PortalGate : public Destination {
 public:
  static void Describe(engine::Type<PortalGate>& type);

  DestinationType Type() const override { return DestinationType::Portal; }
  engine::Ref<engine::Node> Target() const { return target; }
  // Moves the role's node to the target; its z stays.
  void OnPortal(engine::Component& role) const;

 private:
  engine::Ref<engine::Node> target;
};
