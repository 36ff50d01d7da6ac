/*
 * Moves and animates a single guest, under the direction of its group. Idle starts the next queued
 * walk, patrol follows it to the end, and arrival leads to the seat state, the exit state or back
 * to idle, so a route of several nodes alternates between idle and patrol. Eating begins and ends
 * when the group switches its members. Sitting and eating animations are named from the direction
 * the guest faces.
 */
#include "game/restaurant/guests/CustomerStates.h"

#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "game/restaurant/guests/Customer.h"

namespace {

constexpr std::array<std::string_view, 2> kEatVariants{"_01", "_02"};
constexpr int kMostEatRepeats = 5;

// The part of a sitting or eating animation's name that says from where the guest is seen; empty without a facing.
std::string_view ViewOf(DestinationDir dir) {
  using enum DestinationDir;
  switch (dir) {
    case Left:
    case Right: return "LR";
    case Front: return "F";
    case Back: return "B";
    case LeftB45:
    case RightB45: return "B45";
    case LeftF45:
    case RightF45: return "F45";
    default: return {};
  }
}

std::string NameOf(engine::Ref<engine::Component> place) { return place ? place->GetNode().Name() : "none"; }

}  // namespace

void CustomerBaseState::Init(StateMachine& owner) {
  OpenState::Init(owner);
  customer = owner.GetComponent<Customer>();
}

void CustomerIdleState::DidEnter(State*) {
  customer->SetPlayAnimation(Facing::IsTowardsViewer(customer->RoleDir()) ? "idle" : "idle2");
}

void CustomerIdleState::Update(float) {
  if (customer->StartNextWalk()) customer->SwitchState(CustomerState::CustomerPatrolState);
}

void CustomerPatrolState::DidEnter(State*) { customer->SetPlayAnimation("move"); }

void CustomerPatrolState::Update(float) {
  // The group has called the walk off. Arriving now would sit the guest on a pew that was just given back.
  if (machine->nextState()) return;
  // Until the path ends the walk animation follows the guest's movement. The node is tested as
  // well because DoSomething reads it unchecked.
  if (!customer->ReachedEndOfPath() || !customer->GetDestinationNode()) return customer->SetWalkAnimation();
  customer->FaceAsAtDestination();
  DoSomething();
}

void CustomerPatrolState::DoSomething() {
  const engine::Ref<Destination> place = customer->GetDestinationNode()->GetDestination();
  if (place.As<Seat>()) return customer->SwitchState(CustomerState::CustomerSeatState);
  // After a portal the guest goes idle, and idle picks up the next node, such as a seat on the
  // floor it has just reached.
  if (const auto portal = place.As<PortalGate>()) portal->OnPortal(*customer);
  // `place` is null when the node is a bare position, like the spots at the door; the guest then
  // stands idle there.
  const bool isExit = place && place->Type() == DestinationType::RestaurantExit;
  customer->SwitchState(isExit ? CustomerState::CustomerExitState : CustomerState::CustomerIdleState);
}

void CustomerSeatState::DidEnter(State* previousState) {
  try {
    SitDown();
  } catch (const std::exception&) {
    const auto& walk = customer->GetDestinationNode();
    engine::Log::Error("CustomerSeatState Customer: {} Seat: {} PreviousState: {} Destination: {}", NameOf(customer),
                       NameOf(customer->GetSeat()), previousState ? previousState->stateType() : "none",
                       NameOf(walk ? walk->GetDestination() : nullptr));
    engine::Log::Error("CustomerGroup: {}", customer->GetNode().Parent()->Name());
    // The log only adds names for tracing; the failure still goes on to the caller.
    throw;
  }
}

void CustomerSeatState::SitDown() {
  const DestinationNode& walk = customer->GetDestinationNode().value();
  customer->SetAiPathEnable(false);
  customer->SetRoleDir(walk.Dir());
  // A seat claimed before the walk is kept, and the destination is claimed only by a guest who has
  // none.
  if (const auto seat = walk.GetDestination().As<Seat>(); seat && !customer->GetSeat()) customer->SetSeatUsing(seat);
  customer->SetPosition(customer->GetSeat()->GetNode().Position());

  const std::string_view view = ViewOf(walk.Dir());
  if (view.empty()) return;
  // Only the side view has an outside form, giving sitDown_LR_outSide; a seat seen from the front
  // gives sitDown_F.
  const bool outside = view == "LR" && !customer->GetSeat()->IsPlayFreeAnim();
  customer->SetPlayAnimation(fmt::format("sitDown_{}{}", view, outside ? "_outSide" : ""));
}

void CustomerEatingState::DidEnter(State*) {
  // Stays off for the whole meal; WillExit turns it back on.
  customer->SetAutoAnim(false);
  t = PlayEating(kEatVariants.front());
}

void CustomerEatingState::Update(float dt) {
  if (t > 0) {
    t -= dt;
    return;
  }
  t = PlayEating(kEatVariants[engine::Random::Range(0, int{kEatVariants.size()})]);
  // The chosen variant loops for one to five times the length returned: 2 seconds drawn with a 3
  // lasts 6.
  t *= engine::Random::Range(1, kMostEatRepeats + 1);
}

void CustomerEatingState::WillExit(State*, bool) { customer->SetAutoAnim(true); }

float CustomerEatingState::PlayEating(std::string_view variant) {
  const std::string_view view = ViewOf(customer->RoleDir());
  // Without a view nothing is played, and the 0 makes Update try again the next time.
  return view.empty() ? 0 : customer->PlayAnimation(fmt::format("eat_{}{}", view, variant), /*loop=*/true, 1);
}
