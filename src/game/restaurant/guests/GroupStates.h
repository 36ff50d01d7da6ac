#pragma once

#include "game/restaurant/IHudAddProgress.h"
#include "game/restaurant/OrderForm.h"
#include "game/restaurant/facilities/FacilityEnums.h"
#include "game/restaurant/guests/CustomerGroupState.h"
#include "game/world/StateMachine.h"

class BaseHudItem;
class Customer;
class Destination;
enum class CustomerState : int;

// The base of the stages of a group's visit. In all of them, one member at a time may say a line.
class GroupBaseState : public OpenState {
 public:
  void Init(StateMachine& owner) override;
  // An override calls this one first.
  void Update(float dt) override;

 protected:
  void TryEnter(CustomerGroupState state);
  bool AreAllIn(CustomerState state) const;
  void SwitchAll(CustomerState state);

  engine::Ref<CustomerGroup> group;
};

// A stage in which the members set off one after another.
class GroupFileState : public GroupBaseState {
 public:
  void Update(float dt) override;

 protected:
  // Queues the walks of the member at `index`.
  virtual void Send(Customer& customer) = 0;
  bool AreAllSent() const;

  int index = 0;

 private:
  float t = 0;  // until the next one goes
};

// A stage that takes a set time, which taps on its bar shorten.
class GroupTimedState : public GroupBaseState, public IHudAddProgress {
 public:
  void AddProgress(float progress) override { timeLeft_ -= maxTime * progress; }

 protected:
  void StartTimer(float seconds, ProgressKind kind);
  // The share of the set time that is left, from 1 down to 0.
  float ShareLeft() const { return maxTime > 0 ? timeLeft_ / maxTime : 0; }

  float timeLeft_ = 0;

 private:
  float maxTime = 0;
};

// Walks from the street to the door.
class GroupGoToRestaurantState : public GroupFileState {
 public:
  void Update(float dt) override;

 protected:
  void Send(Customer& customer) override;
};

// Queues for a table, on the pews if there are enough. Leaves when the queue is full or its patience is over.
class GroupWaitState : public GroupBaseState {
 public:
  void DidEnter(State* previousState) override;
  void Update(float dt) override;

 private:
  void LeaveQueue(CustomerGroupState next);

  float t = 0;
  bool _isExit = false;
};

class GroupTakeSeatState : public GroupFileState {
 public:
  void DidEnter(State*) override { index = 0; }
  void Update(float dt) override;

 protected:
  void Send(Customer& customer) override;
};

// Waits for a waiter, or the player, to take the order.
class GroupWaitOrderState : public GroupBaseState {
 public:
  void DidEnter(State* previousState) override;
};

// Chooses the dishes, and names them one by one.
class GroupOrderState : public GroupTimedState {
 public:
  void DidEnter(State* previousState) override;
  void Update(float dt) override;

 private:
  static constexpr float interval = 2;  // between two dishes

  void NameNextDish();
  void PlaceOrder();

  float itv = 0;
  OrderForm::FoodList foodDatas;
  int showIndex = 0;
};

class GroupWaitFoodState : public GroupBaseState {
 public:
  void Update(float dt) override;
};

// Eats, and may have a story to tell meanwhile.
class GroupEatingState : public GroupTimedState {
 public:
  void DidEnter(State* previousState) override;
  void Update(float dt) override;
  void WillExit(State* nextState, bool disposed) override;

 private:
  void OfferStory();
  // The judges' table shows the picked staff one after another while the judges eat.
  void ShowCheckStaff();
  void UpdateCheckStaff(float dt);

  engine::Lease<BaseHudItem> plotHudItem;  // a PlotHudItem
  engine::Lease<BaseHudItem> _staffHudItem;
  int _index = 0;
  float _dayle = 0;      // seconds between two staff
  float _staffTime = 0;  // seconds since the last one showed
  bool _isShowStaff = false;
};

class GroupWaitBillState : public GroupBaseState {
 public:
  void DidEnter(State* previousState) override;
};

// Walks to an exit, where the group ends.
class GroupLeaveState : public GroupFileState {
 public:
  void DidEnter(State* previousState) override;
  void Update(float dt) override;

 protected:
  void Send(Customer& customer) override;

 private:
  RestaurantRegion region = RestaurantRegion::Outdoor;
  engine::Ref<Destination> exit;
};

// The checkpoint's judges do not order: their dishes appear as they sit down.
class GroupSpecialSeatState : public GroupBaseState {
 public:
  void DidEnter(State* previousState) override;
};
