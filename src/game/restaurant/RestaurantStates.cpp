/*
 * Drives customer arrivals while the restaurant is open. Entering the opening state begins the
 * visits, works out which kinds of group may come, and listens for region unlocks and for requests
 * to send a group at once. The timer in Update and those requests both end in CreateCustomer,
 * which draws from two parallel lists that UpdateGroupWeights fills.
 */
#include "game/restaurant/RestaurantStates.h"

#include "data/config/GameConstant.h"
#include "data/save/GameData.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/UtilTool.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "game/roles/staff/Staff.h"
#include "minigames/street/StreetBuffMgr.h"

// The states use restaurant without a null check, so this has to run before one is entered.
void RestaurantBaseState::Init(StateMachine& owner) {
  OpenState::Init(owner);
  restaurant = owner.GetComponent<Restaurant>();
}

void RestaurantOpeningState::DidEnter(State*) {
  restaurant->Visits().Begin();
  UpdateGroupWeights();
  game::event().Add(this, MsgType::RegionUnlock, {this, &RestaurantOpeningState::UpdateGroupWeights});
  game::event().Add(this, MsgType::CreateCustomerGroup, {this, &RestaurantOpeningState::CreateCustomer});
}

void RestaurantOpeningState::WillExit(State*, bool) { game::event().RemoveAll(this); }

void RestaurantOpeningState::Update(float dt) {
  if (groupTypes.empty()) return;
  // The frame that uses up the wait only returns, and the group comes on the next one. Any
  // overshoot is dropped, as the interval then starts afresh.
  if (cdNormal > 0) {
    cdNormal -= dt;
    return;
  }
  cdNormal = ArrivalInterval();
  CreateCustomer();
}

void RestaurantOpeningState::CreateCustomer() {
  // A request by event can come while no region is open, when there is nothing to draw from.
  if (!groupWeights.empty()) restaurant->CreateCustomerGroup(groupTypes[UtilTool::RandomIndex(groupWeights)]);
}

void RestaurantOpeningState::UpdateGroupWeights() {
  using enum RestaurantRegion;
  const auto isOpen = [](RestaurantRegion region) {
    return GameData::Instance().GetRegionUnlock(static_cast<int>(region));
  };
  const auto invite = [this](CustomerGroupType type, int weight) {
    groupTypes.push_back(type);
    groupWeights.push_back(weight);
  };
  const engine::List<int>& weights = GameConstant::Instance().GroupWeights();

  // This runs again on each unlock, so old entries must go or they would count twice.
  groupTypes.clear();
  groupWeights.clear();
  if (isOpen(Lobby) && isOpen(Outdoor) && isOpen(Kitchen)) invite(CustomerGroupType::Lobby, weights[0]);
  // The weight grows with the open rooms, in whole numbers: a weight of 50 with two rooms gives
  // 100 / 3 = 33.
  if (const int rooms = isOpen(Room1) + isOpen(Room2) + isOpen(Room3))
    invite(CustomerGroupType::Room, weights[1] * rooms / 3);
  if (isOpen(SecondFloor)) invite(CustomerGroupType::SecondFloor, weights[2]);
}

float RestaurantOpeningState::ArrivalInterval() const {
  const CompAttribute& bonus = restaurant->GetCompAttribute(FloorType::FirstFloor);
  float speed = 1 + bonus.CustomerArrivalSpeed();
  float interval = restaurant->spawnInterval;
  if (const engine::Ref<Staff> usher = restaurant->UsherStaff()) {
    speed += usher->GetStaffAttributeValue(IndivAttributeType::CustomerArrivalSpeed);
    const float usherTime = usher->GetStaffAttributeValue(IndivAttributeType::CustomerArrivalTime);
    if (usherTime > 0) interval = usherTime - bonus.ComeTime();
  }
  speed *= StreetBuffMgr::Instance().Multiplier(BuffEffectType::CustomerArrivalEfficiencySumDouble);
  return std::max(interval / speed, restaurant->minSpawnInterval);
}
