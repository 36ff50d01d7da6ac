#pragma once

#include "engine/core/Ptr.h"
#include "framework/core/singletons/ComponentSingleton.h"
#include "game/restaurant/RestaurantEnums.h"
#include "game/restaurant/facilities/FacilityEnums.h"

class OrderForm;
struct InteractiveMsg;

// Notices when the player has left the restaurant alone for a while, and finds something useful to point at.
class InteractiveChecker : public Korvel::ComponentManagerBase<InteractiveChecker> {
 public:
  enum class InteractiveType { Any, KitchenInteract, ServeCustomer, Event };
  enum class InteractiveMsgType {
    DishMade,
    Dishwashing,
    AwaitOrder,
    AwaitCheckout,
    CheckedOut,
    CheckpointSettle,
    Event
  };

  // Notes that the player did something of this kind. `Any` stands for the kitchen and the service, but not for events.
  void ActiveInteractive(InteractiveType type);
  bool IsInteractiveOutTime(InteractiveType type) const;

  // These give null when there is nothing to point at. `None` stands for any area, region or state.
  engine::Shared<InteractiveMsg> CheckAnyInteractive() const;
  engine::Shared<InteractiveMsg> CheckInteractiveOfKitchen(FacilityArea area = FacilityArea::None) const;
  engine::Shared<InteractiveMsg> CheckInteractiveOfGroup(RestaurantRegion region = RestaurantRegion::None,
                                                         OrderState orderState = OrderState::None) const;

 protected:
  void OnInitialize() override;

 private:
  int lastInteractiveOfKitchen = 0;
  int lastInteractiveOfGroup = 0;
  int lastInteractiveOfEvent = 0;
  bool groupCanCheck = false;
};

// A tip about something that waits for the player, and where it is.
struct InteractiveMsg {
  // Whether it still waits.
  bool IsAlive() const;

  std::string tipStr;
  RestaurantRegion region = RestaurantRegion::None;
  FacilityArea area = FacilityArea::None;
  std::string facilityTag;
  InteractiveChecker::InteractiveMsgType msgType{};
  engine::Shared<OrderForm> order;
};
