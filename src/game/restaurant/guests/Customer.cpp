/*
 * Runs one guest: its setup for a visit, its states, walks and seat, its chat and its impatient
 * faces. SetConfigData readies and hides it, and Appear or SitAt then shows it. SwitchState passes
 * a state to the state machine by name, and CurrentState reads the name back. OnUpdate counts down
 * to the next wish to talk and, while isOrder is set, to the two faces. Talk says a line and
 * starts the interval afresh.
 */
#include "game/restaurant/guests/Customer.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/CustomerRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/anim/Figure.h"
#include "engine/core/Time.h"
#include "engine/nav/PathAgent.h"
#include "engine/services/Random.h"
#include "game/restaurant/facilities/Destination.h"
#include "game/world/StateMachine.h"
#include "minigames/street/StreetBuffMgr.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/TalkHudItems.h"

namespace {

constexpr float kChatSeconds = 3;

// Null for a state in which guests keep quiet.
const engine::List<Korvel::TextId>* LinesFor(const Korvel::CustomerConfig& kind, CustomerGroupState state) {
  using enum CustomerGroupState;
  switch (state) {
    case GroupGoToRestaurantState: return &kind.walk;
    case GroupWaitState: return &kind.wait;
    case GroupWaitOrderState: return &kind.order;
    case GroupWaitFoodState: return &kind.serve;
    case GroupEatingState: return &kind.eat;
    case GroupWaitBillState: return &kind.bill;
    case GroupLeaveState: return &kind.leave;
    default: return nullptr;
  }
}

// Whether another kind of guest has the line too, so that it tells nothing of who says it.
bool IsCommonLine(Korvel::TextId line, const Korvel::CustomerConfig& kind, CustomerGroupState state) {
  return Korvel::ConfigMgr::GetAll<Korvel::CustomerConfig>().Any([&](const auto& other) {
    // Its own kind is left out, as it would match its own line. Only lines for the same state are
    // compared.
    const auto* lines = other->id == kind.id ? nullptr : LinesFor(*other, state);
    return lines && lines->Contains(line);
  });
}

}  // namespace

void Customer::SetConfigData(engine::Ptr<const Korvel::CustomerConfig> customerConfig) {
  config = customerConfig;
  SetAiPathEnable(false);
  // A pooled customer would otherwise seem to have arrived already.
  destinationNode.reset();
  destinationNodeList.clear();
  isOrder = false;
  sitOnStart = false;
  _unlockFavoFoodIds.clear();
  skeletonAnim->GetNode().SetActive(false);
  SetEnabled(false);
}

void Customer::Appear() {
  SetEnabled(true);
  skeletonAnim->GetNode().SetActive(true);
}

void Customer::InitStateMachine() {
  stateMachine = GetNode().GetOrAddComponent<StateMachine>();
  stateMachine->Reload(CustomerState::CustomerIdleState, CustomerState::CustomerExitState);
  stateMachine->Begin();
}

void Customer::Start() {
  RoleBase::Start();
  // The flag is cleared as it is read, so it works once. The state machine must exist by now, as
  // SitDownNow uses it without a check.
  if (std::exchange(sitOnStart, false)) SitDownNow();
}

void Customer::OnUpdate() {
  RoleBase::OnUpdate();
  const float dt = engine::Time::DeltaTime();
  // Once talkcd has run out, a single draw decides. A failed draw starts the interval again, so
  // the chance is taken per interval and not per frame. After a success wantTalk stays set, with
  // no more draws, until ResetTalkInterval clears it.
  if (talkcd > 0) {
    talkcd -= dt;
  } else if (!wantTalk) {
    wantTalk = CheckWantTalk();
    if (!wantTalk) ResetTalkInterval();
  }
  if (isOrder) SetEmote(dt);
}

void Customer::SwitchState(CustomerState state) {
  // OnDispose comes through here too, so a customer whose state machine was never built must pass
  // quietly.
  if (!stateMachine) return;
  stateMachine->SetEnabled(true);
  stateMachine->TryEnter(engine::ToText(state));
  UpdateAiSpeed();
}

CustomerState Customer::CurrentState() const {
  if (!stateMachine) return CustomerState::CustomerNoneState;
  const std::string& type = stateMachine->currentType();
  if (!stateRead_ || stateRead_->first != type) stateRead_.emplace(type, engine::FromText<CustomerState>(type));
  return stateRead_->second;
}

void Customer::UpdateAiSpeed() {
  // Worked out from baseSpeed and not from the present maxSpeed, so repeated calls do not add up:
  // a multiplier of 2 gives 3.2 however often this runs.
  aiPath->maxSpeed = baseSpeed * StreetBuffMgr::Instance().Multiplier(BuffEffectType::CustomerMovementSpeedDouble);
}

bool Customer::StartNextWalk() {
  if (destinationNodeList.empty()) return false;
  // Taken as a copy, because RemoveAt destroys the entry at the front.
  const DestinationNode next = destinationNodeList.front();
  destinationNodeList.RemoveAt(0);
  SetDestinationNode(next);
  GetNode().SetActive(true);
  return true;
}

void Customer::SetSeatUsing(engine::Ref<Seat> newSeat) {
  // The seat must not be null. One held before keeps its mark unless SetSeatFree is called first.
  seat = newSeat;
  seat->SetUsing(true);
}

void Customer::SitAt(engine::Ref<Seat> newSeat) {
  Appear();
  SetSeatUsing(newSeat);
  SetPosition(newSeat->GetNode().Position());
  destinationNode = DestinationNode(*newSeat);
  if (stateMachine) return SitDownNow();
  sitOnStart = true;
}

void Customer::SitDownNow() {
  // Straight into the seat: a switch would wait a step, and the group may ask for the next one meanwhile.
  stateMachine->Reload(CustomerState::CustomerIdleState, CustomerState::CustomerExitState);
  stateMachine->Begin(engine::ToText(CustomerState::CustomerSeatState));
}

void Customer::SetSeatFree() {
  if (seat) seat->SetUsing(false);
  seat = nullptr;
}

bool Customer::IsStandIn() const { return config && person != config->res_id; }

bool Customer::CheckWantTalk() const {
  // The higher talkFlunency is, the more draws pass; below zero none does.
  return talkcd <= 0 && config && engine::Random::Range(0, 101) <= config->talkFlunency;
}

void Customer::ResetTalkInterval() {
  wantTalk = false;
  talkcd = config ? config->talkInterval : 0;
}

bool Customer::Talk(CustomerGroupState groupState, int praiseLeaveId) {
  const auto* lines = LinesFor(*config, groupState);
  // A state that LinesFor does not know stays silent even with a praiseLeaveId. An empty list
  // matters only without one, since a line is then picked from it.
  if (!lines || (praiseLeaveId <= 0 && lines->empty())) return false;

  int line = praiseLeaveId > 0 ? praiseLeaveId : int{engine::Random::Pick(*lines)};
  // A face from the street standing in for someone says nothing that only that someone would.
  if (praiseLeaveId <= 0 && IsStandIn() && !IsCommonLine(line, *config, groupState)) {
    const Korvel::TextId common =
        lines->Find([&](Korvel::TextId other) { return IsCommonLine(other, *config, groupState); });
    if (common > 0) line = common;
  }
  HudManager::Instance()
      .AddHud<ChatHudItem>(chatHudHolder)
      ->SetContent(Korvel::LocalizationManager::GetString(line), kChatSeconds);
  ResetTalkInterval();
  return true;
}

void Customer::SetEmote(float t) {
  // Both times run down together, but the angry face needs the HUD that the first one added, so it
  // comes in a later call at the earliest. With 10 and 15 seconds, the dissatisfied face shows at
  // 10 and the angry one just after 15. From then on OnShowAnger is called each time.
  dissatisfiedTime -= t;
  angerTime -= t;
  if (!_emoteHud && dissatisfiedTime <= 0) {
    _emoteHud = HudManager::Instance().AddHud<CustomerEmoteHudItem>(GetNode());
    _emoteHud->OnShowDissatisfied();
  } else if (_emoteHud && angerTime < 0) {
    _emoteHud->OnShowAnger();
  }
}

// While isOrder stays set and dissatisfiedTime is spent, the next update adds the face again, so a
// caller that wants it gone has to end the waiting as well.
void Customer::HideEmoteHud() { HudManager::RemoveAndClear(_emoteHud); }
