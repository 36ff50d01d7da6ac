#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/restaurant/guests/CustomerGroupState.h"
#include "game/roles/RoleBase.h"

namespace Korvel {
struct CustomerConfig;
}
class CustomerEmoteHudItem;

// Each member but the first is named as its state's class.
enum class CustomerState : int {
  CustomerNoneState,
  CustomerIdleState,
  CustomerPatrolState,
  CustomerSeatState,
  CustomerEatingState,
  CustomerExitState,
};
ENGINE_ENUM_NAMES(CustomerState, CustomerNoneState, CustomerIdleState, CustomerPatrolState, CustomerSeatState,
                  CustomerEatingState, CustomerExitState)

// One guest, or a passer-by. Its group queues walks for it and switches its state; it chats now and then, and pulls
// faces when the food is late.
class Customer : public RoleBase {
 public:
  // Readies it, hidden and still, for a new visit.
  void SetConfigData(engine::Ptr<const Korvel::CustomerConfig> customerConfig);
  // Makes it seen and lets it act, as it sets off.
  void Appear();
  void OnUpdate() override;

  void SwitchState(CustomerState state);
  CustomerState CurrentState() const;
  void UpdateAiSpeed();

  // Queues a walk, which the idle state starts.
  void AddDestinationNode(Destination& destination) { destinationNodeList.push_back(DestinationNode(destination)); }
  void AddDestinationNode(const DestinationNode& node) { destinationNodeList.push_back(node); }
  // False when no walk is queued.
  bool StartNextWalk();
  engine::List<DestinationNode>& DestinationNodeList() { return destinationNodeList; }

  void SetSeatUsing(engine::Ref<Seat> newSeat);
  // Puts it on the seat at once, as a guest who sat there when the game was left.
  void SitAt(engine::Ref<Seat> newSeat);
  void SetSeatFree();
  engine::Ref<Seat> GetSeat() const { return seat; }

  bool CheckWantTalk() const;
  void ResetTalkInterval();
  // Says one of its lines for the state, or the text `praiseLeaveId`. False when it has none.
  bool Talk(CustomerGroupState groupState, int praiseLeaveId = 0);
  bool WantTalk() const { return wantTalk; }
  // Lets `t` seconds of waiting pass.
  void SetEmote(float t);
  void HideEmoteHud();

  engine::Ptr<const Korvel::CustomerConfig> Config() const { return config; }
  // The person it shows as: its kind's own, or a face from the street while someone else shows as that one.
  void SetPerson(int personId) { person = personId; }
  int Person() const { return person; }
  bool IsStandIn() const;
  // The favourites that it asked for and the menu lacked.
  engine::List<int>& UnlockFavoFoodIds() { return _unlockFavoFoodIds; }

  bool isPraise = false;
  // While it waits for its food: the seconds until its two faces show.
  bool isOrder = false;
  float dissatisfiedTime = 0;
  float angerTime = 0;

 protected:
  void InitStateMachine() override;
  void Start() override;
  void OnDispose() override { SwitchState(CustomerState::CustomerIdleState); }

 private:
  engine::Ptr<const Korvel::CustomerConfig> config;
  int person = 0;
  engine::List<DestinationNode> destinationNodeList;
  engine::List<int> _unlockFavoFoodIds;
  engine::Ref<Seat> seat;
  float talkcd = 0;
  engine::Lease<CustomerEmoteHudItem> _emoteHud;
  bool wantTalk = false;
  float baseSpeed = 1.6f;
  bool sitOnStart = false;  // SitAt came before the state machine was built
  // Its group asks for its state many times a frame: the name is read once for each state it enters.
  mutable std::optional<std::pair<std::string, CustomerState>> stateRead_;

  void SitDownNow();
};
