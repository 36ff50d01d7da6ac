#pragma once

#include "game/world/StateMachine.h"

class Customer;

// The base of what one guest does.
class CustomerBaseState : public OpenState {
 public:
  void Init(StateMachine& owner) override;

 protected:
  engine::Ref<Customer> customer;
};

// Stands until a walk is queued.
class CustomerIdleState : public CustomerBaseState {
 public:
  void DidEnter(State* previousState) override;
  void Update(float dt) override;
};

// Walks to its node.
class CustomerPatrolState : public CustomerBaseState {
 public:
  void DidEnter(State* previousState) override;
  void Update(float dt) override;

 protected:
  // On arrival: sits down, passes the portal or leaves, as the place calls for.
  virtual void DoSomething();
};

class CustomerSeatState : public CustomerBaseState {
 public:
  void DidEnter(State* previousState) override;

 private:
  void SitDown();
};

// Eats, changing between two ways of doing so.
class CustomerEatingState : public CustomerBaseState {
 public:
  void DidEnter(State* previousState) override;
  void Update(float dt) override;
  void WillExit(State* nextState, bool disposed) override;

 private:
  float PlayEating(std::string_view variant);

  float t = 0;  // until the next change
};

// Has reached an exit, and waits for the rest of its group.
class CustomerExitState : public CustomerBaseState {};
