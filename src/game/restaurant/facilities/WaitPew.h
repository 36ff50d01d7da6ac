#pragma once

#include "game/restaurant/facilities/Destination.h"
#include "game/restaurant/facilities/FacilityInstance.h"

// The seats of a pew, in order. It sits on the root of the pew's model.
class SeatConfiguration : public engine::Component {
 public:
  static void Describe(engine::Type<SeatConfiguration>& type);

  const engine::List<engine::Ref<Seat>>& Seats() const { return seats; }

 private:
  engine::List<engine::Ref<Seat>> seats;
};

// A place to sit in the queue. One customer at a time uses it, however many seats it has.
class WaitPew : public FacilityInstance {
 public:
  int TotalSeat() const { return totalSeat; }
  void SetState(FacilityState value) { state = value; }
  // The first free seat, or null. The caller marks it.
  engine::Ref<Seat> TakeASeat() const;
  void OnInstanceChange() override;

 protected:
  void Start() override { state = FacilityState::Free; }

 private:
  engine::Ref<SeatConfiguration> seatConfiguration;
  int totalSeat = 0;
};
