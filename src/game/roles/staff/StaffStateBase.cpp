/*
 * Moves a staff member along a queued route and picks its animation. WalkTo clears the old route,
 * queues a stair portal when the target lies on the other floor, then queues the target and raises
 * aiPathFlag. From then on Update acts on the node just reached, takes the next one from the
 * queue, and drops the flag on arrival. Derived states start walks through WalkTo and poll
 * HasArrived.
 */
#include "game/roles/staff/StaffStateBase.h"

#include "game/managers/staff/StaffData.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/RestaurantConfiguration.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/tables/Table.h"

using engine::Ref;

namespace {

FloorType FloorOf(const Destination& point) {
  return KitchenManager::GetFloor(Restaurant::Instance().configuration->GetRegion(point.GetNode().Position()));
}

}  // namespace

void StaffStateBase::Init(StateMachine& owner) {
  State::Init(owner);
  staff = owner.GetComponent<Staff>();
  staff->SetEnabled(true);
  staff->IsUseSkill = false;
}

void StaffStateBase::Update(float dt) {
  State::Update(dt);
  if (aiPathFlag) {
    // CheckDo must run before CheckDes, which replaces the reached node with the next one; a
    // portal in the reached node would otherwise never be passed.
    CheckDo();
    CheckDes();
    if (HasArrived()) aiPathFlag = false;
  }
  if (staff->ReachedEndOfPath()) {
    staff->SetPlayAnimation("idle");
    staff->IsUseSkill = true;
  } else {
    staff->SetPlayAnimation(Facing::IsTowardsViewer(staff->RoleDir()) ? "move" : "move2", staff->SpeedRate());
  }
}

void StaffStateBase::AiPathBegin() {
  hasUsedDestination_ = false;
  aiPathFlag = true;
}

void StaffStateBase::AiPathStop(bool clearDesNodes) {
  if (clearDesNodes) {
    staff->ClearDestiontionNodes();
    staff->SetDestinationNode(DestinationNode(staff->GetNode().Position()));
  }
  aiPathFlag = false;
}

void StaffStateBase::CheckDes() {
  engine::List<DestinationNode>& route = staff->DestinationNodeList();
  // Waits while a node is still being walked to. With no node set, the first of the route is taken
  // at once.
  if (route.empty() || (staff->GetDestinationNode() && !staff->ReachedEndOfPath())) return;
  staff->SetDestinationNode(route.front());
  route.RemoveAt(0);
  hasUsedDestination_ = false;
}

void StaffStateBase::CheckDo() {
  const auto& node = staff->GetDestinationNode();
  // The exchange is evaluated last, so the flag is used up only when a node has been reached, and
  // OnPortal runs once however long the role stands there.
  if (!node || !staff->ReachedEndOfPath() || std::exchange(hasUsedDestination_, true)) return;
  if (const auto portal = node->GetDestination().As<PortalGate>()) portal->OnPortal(*staff);
}

Ref<Destination> StaffStateBase::Station() const {
  return Restaurant::Instance().configuration->GetStaffStationPosition(
      staff->GetStaffData()->WorkConfigId(), RestaurantConfiguration::StaffStationConfig::StationType::Standby);
}

bool StaffStateBase::IsGoToStandRegion() const {
  return !staff->HasPost() ||
         staff->CurrentFloor() != KitchenManager::GetFloor(stationIn_.Of(Station()->GetNode().Position()));
}

void StaffStateBase::CheckGoToStandRegion() {
  if (!staff->HasPost()) return;
  const Ref<Destination> station = Station();
  engine::Vec3 position = station->GetNode().Position();
  if (staff->StaffType == EnumStaffType::Clone) {
    // Clones stand to either side of the station: PhantomIndex 0 gives +phantomPos, 1 gives
    // -phantomPos, 2 gives +phantomPos again.
    position += Restaurant::Instance().phantomPos * (staff->PhantomIndex % 2 == 0 ? 1.f : -1.f);
  }
  WalkTo(DestinationNode(position, station->RoleDir(), station), FloorOf(*station));
  staff->SetCurrentWorkConfigId(staff->GetStaffData()->WorkConfigId());
}

void StaffStateBase::WalkTo(const DestinationNode& node, FloorType floor) {
  AiPathStop(/*clearDesNodes=*/true);
  // From the first floor to a target on the second, the route becomes portal_staff_1F_to_2F, then
  // the target.
  if (staff->CurrentFloor() != floor) {
    const Restaurant& restaurant = Restaurant::Instance();
    staff->AddDestinationNode(floor == FloorType::SecondFloor ? *restaurant.portal_staff_1F_to_2F
                                                              : *restaurant.portal_staff_2F_to_1F);
  }
  staff->AddDestinationNode(node);
  AiPathBegin();
}

void StaffStateBase::WalkTo(Destination& point, const Table& table) {
  WalkTo(DestinationNode(point), KitchenManager::GetFloor(table.Region()));
}
