/*
 * Drives one member of the restaurant staff: its post, state machine, order in hand, speed, and
 * the cycle of work and rest. Init resets it for new data, and the first OnUpdate after that
 * starts the work. The states decide what to do and call back here to claim orders, carry plates
 * and switch state. The order points back to its server, so it changes hands through TakeOrder.
 */
#include "game/roles/staff/Staff.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/WorkRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/anim/WorldFigure.h"
#include "engine/core/Time.h"
#include "engine/nav/PathAgent.h"
#include "engine/services/Random.h"
#include "framework/assets/Assets.h"
#include "game/managers/staff/StaffData.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/RestaurantConfiguration.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/tables/Table.h"
#include "game/restaurant/tables/TableFoodTower.h"
#include "game/roles/staff/StaffStateBase.h"
#include "game/world/StateMachine.h"
#include "minigames/street/StreetBuffMgr.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/TalkHudItems.h"
#include "ui/rewards/FlyCell.h"

using engine::Ref;
using engine::Shared;

namespace {

// How far before the feet the plates are sorted, which keeps them in front of the tray.
constexpr float kTrayReach = 0.3f;
constexpr float kTalkSeconds = 3;
constexpr float kSpeedUpdateInterval = 1;

}  // namespace

void Staff::Describe(engine::Type<Staff>& type) {
  type.Base<RoleBase>()
      .Field("baseSpeed", &Staff::baseSpeed)
      .Field("actorShowGo", &Staff::actorShowGo)
      .Field("restHud", &Staff::restHud)
      .Required("foodTowerNode", &Staff::foodTowerNode)
      .Field("isWorking", &Staff::isWorking)
      .Field("workTime", &Staff::workTime)
      .Field("restTime", &Staff::restTime)
      .Field("workRestT", &Staff::workRestT);
}

// Has to cope with an object that was in use before. staffData is set first, because
// ResetTalkInterval reads the configuration from it.
void Staff::Init(Shared<StaffData> data) {
  staffData = std::move(data);
  StaffType = EnumStaffType::Original;
  PhantomIndex = 0;
  _flyGoldCell = GetComponent<FlyCell>();
  ResetTalkInterval();

  AbandonWork();
  ClearDestiontionNodes();
  destinationNode.reset();
  currentWorkConfigId = 0;
  _talkTime = 0;
  _restSpeedTime = kSpeedUpdateInterval;
  _speedRate = 1;
  aiPath->maxSpeed = baseSpeed;
  // Leaves the start to the next OnUpdate, through StartWork.
  hasStarted_ = false;
}

void Staff::StartWork() {
  hasStarted_ = true;
  SetCurrentWorkConfigId(staffData->WorkConfigId());
  RoleBase::Start();
}

// The first name in the list is the state to begin with, so the list must not be empty. The map
// lets CurrentState turn the machine's state name back into a StaffState.
void Staff::InitStateMachine() {
  const engine::List<std::string>& stateList = staffData->States();
  stateMachine = GetNode().GetOrAddComponent<StateMachine>();
  stateMachine->Reload(stateList, stateList.front());
  stateMachine->Begin();

  stateConfigMap.clear();
  for (const std::string& name : stateList) stateConfigMap[name] = engine::FromText<StaffState>(name);
}

void Staff::OnUpdate() {
  if (!staffData) return;
  if (!hasStarted_) StartWork();
  RoleBase::OnUpdate();
  if (!IsActiveAndEnabled()) return;  // it has just walked off the map

  const float dt = engine::Time::DeltaTime();
  // One timer for both phases: RestStart fills it with restTime, WorkStart with workTime.
  if (workRestT > 0) workRestT -= dt;
  UpdateTalk(dt);
  if (!HasPost()) {
    StopSkills();
  } else if (IsUseSkill) {
    CheckSkill();
  }
}

// --- The post ---

bool Staff::HasPost() const { return staffData->WorkConfigId() > 0; }

// Compares the post in the data with the one last recorded here. Losing the post does not count as
// a change; HasPost tells that.
bool Staff::HasChangedPost() const { return HasPost() && staffData->WorkConfigId() != currentWorkConfigId; }

engine::Ptr<const Korvel::WorkConfig> Staff::Post() const {
  return HasPost() ? GameDataHelp::Instance().GetWorkConfigById(staffData->WorkConfigId()) : nullptr;
}

void Staff::SetCurrentWorkConfigId(int workConfigId) {
  currentWorkConfigId = workConfigId;
  const auto post = Post();
  // Without a post the technique falls back to 0.
  cookType = static_cast<FoodSubType>(post ? post->technique : 0);
}

bool Staff::ContainRegion(RestaurantRegion region) const {
  const auto post = Post();
  return post && post->region.Contains(static_cast<int>(region));
}

// The first region of the post decides the floor, wherever the staff member stands. CurrentFloor
// goes by the position instead.
FloorType Staff::WorkFloor() const {
  const auto post = Post();
  return post ? KitchenManager::GetFloor(static_cast<RestaurantRegion>(post->region.front())) : FloorType::None;
}

RestaurantRegion Staff::StaffCurRestaurantRegion() const { return standsIn_.Of(GetNode().Position()); }

FloorType Staff::CurrentFloor() const { return KitchenManager::GetFloor(StaffCurRestaurantRegion()); }

// --- States ---

StaffState Staff::CurrentState() const {
  return stateMachine ? stateConfigMap.Get(stateMachine->currentType()) : StaffState::StaffStateNone;
}

void Staff::SwitchState(StaffState state) { stateMachine->Enter(engine::ToText(state)); }

bool Staff::IsContainsState(StaffState state) const {
  return std::any_of(stateConfigMap.begin(), stateConfigMap.end(),
                     [=](const auto& entry) { return entry.second == state; });
}

// The serving routine is stopped first, since it goes on to use the tower and the order that are
// given up here. The state is told before its machine ends, and the order is released last.
void Staff::AbandonWork() {
  serverFoodRoutine.Stop();
  HideFoodTower();
  if (stateMachine) {
    if (auto* state = dynamic_cast<StaffStateBase*>(stateMachine->currentState())) state->Abandon();
    stateMachine->End(/*disposed=*/true);
    stateMachine = nullptr;
  }
  TakeOrder(nullptr);
}

// --- The order in hand ---

void Staff::TakeOrder(Shared<OrderForm> newOrder) {
  if (order) order->SetServerStaff(nullptr);
  order = std::move(newOrder);
  if (order) order->SetServerStaff(this);
}

void Staff::PlaceOrder() {
  order->GetCustomerGroup()->PlaceOrder();
  // Placing the order ends this claim, and the cooked food is claimed anew later, by whoever
  // fetches it.
  TakeOrder(nullptr);
}

void Staff::Bill() { order->GetTable()->PayTheBill(); }

void Staff::TakeFoodOrder(Shared<OrderForm> cooked) {
  KitchenManager::Instance().ServerOrder(cooked);
  cooked->Food_CookRecord()->Serving();
}

void Staff::ShowFoodTower(Shared<OrderForm> carried) {
  // Called in every update of the walk, so the tower is made just once.
  if (foodTower) return;
  // The hand follows its bone in every frame while the plates show on it.
  if (const auto hand = foodTowerNode->GetComponentInParent<engine::BoneFollower>()) hand->Carry(true);
  foodTower = TableFoodTower::Spawn(*foodTowerNode, std::move(carried));
  // With the feet at y 2, the plates are sorted as if at 1.7.
  foodTower->RefreshAbove(GetNode().Position().y - kTrayReach);
}

void Staff::HideFoodTower() {
  if (!foodTower) return;
  // The field is emptied in the same step, so a second call finds nothing to hide.
  Assets::Destroy(std::exchange(foodTower, nullptr)->GetNode());
  if (const auto hand = foodTowerNode->GetComponentInParent<engine::BoneFollower>()) hand->Carry(false);
}

void Staff::ServerFood(engine::Delegate<void()> onServed) {
  serverFoodRoutine.Stop();
  serverFoodRoutine = StartRoutine(DoServerFood(std::move(onServed)));
}

// The order must stay in hand until the plates have landed. The callback comes last, because it
// sends the state to idle, and leaving the state releases the order.
engine::Routine Staff::DoServerFood(engine::Delegate<void()> onServed) {
  co_await foodTower->FlyToTable(order->GetTable());
  order->ServerFood(/*showfood=*/false);
  HideFoodTower();
  onServed();
}

// --- Speed, work and rest ---

void Staff::UpdateAiSpeed(float dt) {
  _restSpeedTime -= dt;
  // Bonuses are looked up about once a second, not in each frame. After Init the plain baseSpeed
  // holds until the first lookup.
  if (_restSpeedTime >= 0) return;
  _restSpeedTime = kSpeedUpdateInterval;
  // A bonus of 0.2 gives a rate of 1.2, and with a baseSpeed of 2 a speed of 2.4. The street buff
  // multiplies the speed alone and is not part of _speedRate.
  _speedRate = 1 + GetSpeedUpAttributeValue();
  aiPath->maxSpeed =
      _speedRate * baseSpeed * StreetBuffMgr::Instance().Multiplier(BuffEffectType::StaffMovementSpeedDouble);
}

void Staff::RestStart() {
  isWorking = false;
  workRestT = restTime;
}

void Staff::WorkStart() {
  isWorking = true;
  workRestT = workTime;
}

// --- Talk and display ---

void Staff::UpdateTalk(float dt) {
  if (talkcd > 0) {
    talkcd -= dt;
  } else if (CheckWantTalk()) {
    Talk();
  } else {
    ResetTalkInterval();
  }
}

bool Staff::CheckWantTalk() const {
  // A talkFluency of 30 succeeds in about 30 draws out of 100.
  return talkcd <= 0 && engine::Random::Range(0, 100) < staffData->StaffConfig()->talkFluency;
}

void Staff::Talk() {
  // Reset before the checks below, so that a line that cannot be said also costs a full interval.
  ResetTalkInterval();
  const bool isIdle = CurrentState() == StaffState::StaffStateIdle || CurrentState() == StaffState::StaffStateRest;
  // Idle and resting staff pick from the daze lines, and those in any other state from the work
  // lines.
  const auto& lines = isIdle ? staffData->StaffConfig()->daze : staffData->StaffConfig()->work;
  if (lines.empty()) return;
  const std::string text = Korvel::LocalizationManager::GetString(engine::Random::Pick(lines));
  // A line that somebody's bubble shows already is not said again over it.
  if (!text.empty() && !ChatHudItem::IsSaid(text)) {
    HudManager::Instance().AddHud<ChatHudItem>(chatHudHolder)->SetContent(text, kTalkSeconds);
  }
}

void Staff::ResetTalkInterval() { talkcd = staffData->StaffConfig()->talkInterval; }

void Staff::SetActorShowGoActive(bool active) {
  // The node is optional, and without it the call does nothing.
  if (actorShowGo) actorShowGo->SetActive(active);
}
