#pragma once

#include "engine/core/TextCodec.h"
#include "game/restaurant/RestaurantConfiguration.h"
#include "game/restaurant/RestaurantEnums.h"
#include "game/restaurant/facilities/FacilityEnums.h"
#include "game/roles/RoleBase.h"

namespace Korvel {
struct WorkConfig;
}
class CookData;
class FlyCell;
class OrderForm;
class SkeletonAfterImage;
class StaffData;
class StaffSkill;
class StaffSkillHudItem;
class StaffUseSkillHudItem;
class TableFoodTower;
enum class FoodStyleType : int;
enum class FoodSubType : int;
enum class IndivAttributeType : int;

enum class EnumStaffType { Original, Clone };

// Named as the classes of the job states, which is how the job table lists them.
enum class StaffState {
  StaffStateNone,
  StaffStateIdle,
  StaffStateRest,
  StaffStateOrder,
  StaffStateBill,
  StaffStateClean,
  StaffStateGetFood,
  StaffStateServerFood,
  StaffStateWash,
  StaffStatePrepare,
  StaffStateCook,
  StaffStateLeave,
};
ENGINE_ENUM_NAMES(StaffState, StaffStateNone, StaffStateIdle, StaffStateRest, StaffStateOrder, StaffStateBill,
                  StaffStateClean, StaffStateGetFood, StaffStateServerFood, StaffStateWash, StaffStatePrepare,
                  StaffStateCook, StaffStateLeave)

// A hired staff member on the map. It holds what its job's states work with: the order in hand, the route ahead and the
// plates on its tray. Its search for work, its attributes and the show of its skills each have a source file.
class Staff : public RoleBase {
 public:
  static void Describe(engine::Type<Staff>& type);

  // Makes a new or a pooled role this staff member. It starts work in its first frame, once it has been placed.
  void Init(engine::Shared<StaffData> data);
  void OnUpdate() override;
  void UpdateAttributes() {}
  void InitStaffSkill() {}
  const engine::Shared<StaffData>& GetStaffData() const { return staffData; }

  // --- The post ---
  bool HasPost() const;
  // The post that it stands for, which follows the record's when it next heads for its station.
  int CurrentWorkConfigId() const { return currentWorkConfigId; }
  void SetCurrentWorkConfigId(int workConfigId);
  bool HasChangedPost() const;
  FoodSubType CookType() const { return cookType; }
  bool ContainRegion(RestaurantRegion region) const;
  // `None` without a post.
  FloorType WorkFloor() const;
  RestaurantRegion StaffCurRestaurantRegion() const;
  FloorType CurrentFloor() const;
  bool IsWorkByPosToFloor() const { return CurrentFloor() == WorkFloor(); }

  // --- States ---
  StaffState CurrentState() const;
  // Takes effect after the current state's update.
  void SwitchState(StaffState state);
  bool IsContainsState(StaffState state) const;
  // For a role that is taken off the map in mid-work: leaves no guest waiting for it.
  void AbandonWork();

  // --- Looking for work. An order is only offered while nobody else has it in hand. ---
  bool CheckPrepareFood() const;
  bool CheckCookFood() const;
  bool CheckDirtyDish() const;
  engine::Shared<OrderForm> CheckPlaceOrder() const;
  engine::Shared<OrderForm> CheckFoodOrder() const;
  engine::Shared<OrderForm> CheckBillOrder() const;
  engine::Shared<OrderForm> CheckCleanOrder() const;

  // --- The order in hand ---
  const engine::Shared<OrderForm>& Order() const { return order; }
  // Releases the one it had; null takes no other.
  void TakeOrder(engine::Shared<OrderForm> newOrder);
  void PlaceOrder();
  void Bill();
  // Lifts the dishes off the pass.
  void TakeFoodOrder(engine::Shared<OrderForm> cooked);
  void ShowFoodTower(engine::Shared<OrderForm> carried);
  void HideFoodTower();
  // Deals the dishes on the tray onto their table.
  void ServerFood(engine::Delegate<void()> onServed);

  // --- The route, which the states walk ---
  void AddDestinationNode(Destination& destination) { destinationNodeList.emplace_back(destination); }
  void AddDestinationNode(const DestinationNode& node) { destinationNodeList.push_back(node); }
  void ClearDestiontionNodes() { destinationNodeList.clear(); }
  engine::List<DestinationNode>& DestinationNodeList() { return destinationNodeList; }
  float SpeedRate() const { return _speedRate; }
  // Takes up changes of speed once a second.
  void UpdateAiSpeed(float dt);

  // --- Attributes, with all bonuses ---
  float GetStaffAttributeValue(IndivAttributeType type, FoodStyleType foodStyle = {}, bool isEfficient = true) const;
  float GetSpeedUpAttributeValue() const;
  float GetCleanAttributeValue() const;
  float GetPrepareFoodAttributeValue(FoodStyleType style) const;
  float GetCookingFoodAttributeValue(FoodStyleType style) const;
  float GetOrderAttributeValue() const;
  float GetWashAttributeValue() const;
  float GetComeCustomerAttributeValue() const;
  float GetComeCustomerTimeValue() const;
  float GetStaffScore() const;
  // What its touch adds to the score of a dish; and that together with its ability.
  float GetFoodScore(FoodSubType type, int foodScore) const;
  int GetScore(FoodSubType type, int foodScore) const;

  // --- Work and rest. Only a template that starts the timer makes anybody rest. ---
  bool IsWorking() const { return isWorking; }
  float WorkTime() const { return workTime; }
  float RestTime() const { return restTime; }
  bool CheckNeedRest() const { return isWorking && workRestT < 0; }
  bool CheckNeedWork() const { return !isWorking && workRestT < 0; }
  void RestStart();
  void WorkStart();
  engine::Ref<engine::Node> RestHud() const { return restHud; }

  // --- Talk and display ---
  bool CheckWantTalk() const;
  void Talk();
  void ResetTalkInterval();
  // Calls out a skill, unless the last call still shows.
  // `about`: what the skill does, which a tap on its call tells, with whose it is.
  void SkillTalk(float talkTime, const std::string& skillIcon, const std::string& talkStr,
                 const std::string& about = {});
  void SetActorShowGoActive(bool active);
  engine::Ref<FlyCell> FlyGoldCell() const { return _flyGoldCell; }

  // --- Skills ---
  void CheckSkill();
  void UpdataSkill();
  void OnAddSkillEffDic(const std::string& effName);
  void OnRemoveSkillEffDic(const std::string& effName);
  void OnAddActorSnap();
  void OnRemoveActorSnap();
  // Draws the colleagues that a skill affects, unless it has them already.
  void OnAddSkillScopeStaffId(StaffSkill& skill);
  void RemoveUseSkillHud();

  EnumStaffType StaffType = EnumStaffType::Original;
  int PhantomIndex = 0;     // a clone's number among its siblings
  bool IsUseSkill = false;  // skills wait until it has first arrived somewhere

 protected:
  void Awake() override { SetActorShowGoActive(false); }
  void Start() override {}
  void InitStateMachine() override;

 private:
  void StartWork();
  void UpdateTalk(float dt);
  engine::Routine DoServerFood(engine::Delegate<void()> onServed);

  engine::Ptr<const Korvel::WorkConfig> Post() const;
  const engine::List<engine::Shared<OrderForm>>& KitchenOrders() const;
  bool IsWorkerOf(const CookData& dish) const;
  bool MayTake(const OrderForm& candidate) const;
  engine::Shared<OrderForm> FindGuestsOrder(OrderState state) const;

  void ShowSkill(StaffSkill& skill);
  void HideSkill(StaffSkill& skill);
  void RefreshUseSkillHud(const engine::Shared<StaffSkill>& skill);
  void StopSkills();

  float baseSpeed = 1.6f;
  engine::Ref<engine::Node> actorShowGo;
  engine::Ref<engine::Node> restHud;
  engine::Ref<engine::Node> foodTowerNode;

  engine::Shared<StaffData> staffData;
  bool hasStarted_ = false;
  int currentWorkConfigId = 0;
  FoodSubType cookType{};
  engine::OrderedMap<std::string, StaffState> stateConfigMap;
  engine::List<DestinationNode> destinationNodeList;
  engine::Shared<OrderForm> order;
  mutable engine::List<engine::Shared<OrderForm>> kitchenOrders_;  // reused by every search
  RegionMemo standsIn_;                                            // every check of its work asks where it stands
  engine::RoutineHandle serverFoodRoutine;
  engine::Ref<TableFoodTower> foodTower;

  float _speedRate = 1;
  float _restSpeedTime = 1;
  bool isWorking = false;
  float workTime = 10;
  float restTime = 360;
  float workRestT = 0;  // seconds left of the period of work or rest
  float talkcd = 0;

  float _talkTime = 0;  // seconds left of the last skill's call
  engine::Lease<StaffSkillHudItem> _staffSkillHudItem;
  engine::Lease<StaffUseSkillHudItem> _staffUseSkillHud;
  engine::List<engine::Ref<Staff>> _phantomList;
  engine::Ref<SkeletonAfterImage> _actorSnap;
  engine::Ref<FlyCell> _flyGoldCell;
};
