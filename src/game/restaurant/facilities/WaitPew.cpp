#include "game/restaurant/facilities/WaitPew.h"

void SeatConfiguration::Describe(engine::Type<SeatConfiguration>& type) {
  type.Base<Component>().Field("seats", &SeatConfiguration::seats);
}

engine::Ref<Seat> WaitPew::TakeASeat() const {
  // A model that was given back may live on in the asset pool, seats and all.
  return FacilityGo() && seatConfiguration ? Seat::FirstFree(seatConfiguration->Seats()) : nullptr;
}

void WaitPew::OnInstanceChange() {
  FacilityInstance::OnInstanceChange();
  if (!FacilityGo()) return;
  seatConfiguration = FacilityGo()->GetComponent<SeatConfiguration>();
  totalSeat = seatConfiguration ? seatConfiguration->Seats().Count() : 0;
}
