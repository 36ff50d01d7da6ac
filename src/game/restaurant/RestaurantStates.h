#pragma once

#include "game/restaurant/Restaurant.h"
#include "game/world/StateMachine.h"

class RestaurantBaseState : public OpenState {
 public:
  void Init(StateMachine& owner) override;

 protected:
  void TryEnter(RestaurantState state) { machine->TryEnter(engine::ToText(state)); }

  engine::Ref<Restaurant> restaurant;
};

// Nobody comes.
class RestaurantClosedState : public RestaurantBaseState {};

// Groups arrive on a timer, for the regions that are open.
class RestaurantOpeningState : public RestaurantBaseState {
 public:
  void DidEnter(State* previousState) override;
  void Update(float dt) override;
  void WillExit(State* nextState, bool disposed) override;

  // Sends a group at once, and leaves the timer alone.
  void CreateCustomer();

 private:
  void UpdateGroupWeights();
  float ArrivalInterval() const;

  float cdNormal = 0;  // until the next group
  engine::List<int> groupWeights;
  engine::List<CustomerGroupType> groupTypes;
};
