#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/TextCodec.h"
#include "engine/scene/Node.h"
#include "game/restaurant/RestaurantEnums.h"
#include "game/restaurant/facilities/FacilityEnums.h"
#include "game/restaurant/tables/TableVisits.h"

namespace Korvel {
struct CustomerGroupConfig;
}
class CompAttribute;
class CustomerGroup;
class Destination;
class FacilityData;
class PortalGate;
class RestaurantConfiguration;
class Staff;
class StaffData;
class StateMachine;
class Table;
enum class ESpecialRightType : int;
enum class StaffJobType : int;

enum class RestaurantState { RestaurantClosedState, RestaurantOpeningState };
ENGINE_ENUM_NAMES(RestaurantState, RestaurantClosedState, RestaurantOpeningState)

// The centre of the simulation: the places on the map, the staff at work, the groups of guests, and the sum of all
// bonuses on each floor.
class Restaurant : public engine::Component {
 public:
  static void Describe(engine::Type<Restaurant>& type);

  // Throws while there is none.
  static Restaurant& Instance() { return *Find(); }
  static engine::Ref<Restaurant> Find();
  // Empty for the third room.
  static std::string GetRestaurantRegionName(RestaurantRegion region);

  void Init();
  void InitStateMachine();
  // Begins closed.
  void Begin();
  void Open();
  void OnUpdate();
  RestaurantState CurrentState() const;

  // --- Bonuses ---
  CompAttribute& GetCompAttribute(FloorType floor);
  const engine::OrderedMap<FloorType, engine::Shared<CompAttribute>>& CompAttributeMap() const {
    return _compAttributeMap;
  }
  void UpdateAttributes();
  // The chance, in basis points, that a guest asks for a favourite dish.
  int FavoWeight();

  // --- Staff ---
  // Brings everyone who holds a post onto the map.
  void UpdateWorkStaffs();
  void AddStaff(engine::Shared<StaffData> data);
  void RemoveStaff(engine::Ref<Staff> staff);
  // In order of arrival; empty when nobody has the job.
  engine::List<engine::Ref<Staff>> GetStaffListByJob(StaffJobType job) const { return staffJobMap.Get(job); }
  engine::Ref<Staff> GetStaffListByWork(int workConfigId) const;
  engine::Ref<Staff> UsherStaff() const { return usherStaff; }

  // --- Guests ---
  // Does nothing while the menu is empty, or no group of the type is unlocked.
  void CreateCustomerGroup(CustomerGroupType groupType);
  // A group of the last game, for its table: it is not started, and not counted as a new arrival.
  engine::Ref<CustomerGroup> ResumeCustomerGroup(engine::Ptr<const Korvel::CustomerGroupConfig> row);
  void DestroyCustomerGroup(engine::Ref<CustomerGroup> group);
  // The guests of the last game take their tables again once the restaurant opens.
  TableVisits& Visits() { return visits; }
  engine::Ref<Table> FindFreeTable(const CustomerGroup& group) const;
  static engine::Ref<Table> FindFreeTableFromTables(int seats, const engine::List<engine::Ref<Table>>& tables);
  const engine::List<engine::Ref<CustomerGroup>>& CustomerGroups() const { return customerGroupList; }
  int WaitCustomGroupCount = 0;  // groups in the queue

  // --- Places ---
  engine::Ref<Destination> RandomExit() const;
  engine::Ref<RestaurantConfiguration> configuration;
  engine::Ref<Destination> staffEntrance;
  engine::List<engine::Ref<engine::Node>> roleSpawnPoints;
  engine::List<engine::Ref<engine::Node>> intiCustomerPoint;  // of a new game's first groups, one each
  engine::Ref<Destination> entrance;
  engine::List<engine::Ref<Destination>> exitPoints;
  engine::Ref<PortalGate> portal_staff_1F_to_2F;
  engine::Ref<PortalGate> portal_staff_2F_to_1F;
  engine::Ref<PortalGate> portal_1F_to_outSide;
  engine::Vec3 phantomPos{0.64f, -0.32f, 0};  // how far from its station the clone of a staff member stands

  // --- Tuning, which the scene may override. Times are seconds and chances basis points. ---
  std::string clickEffPath = "P_Effect_MarketGridClear";
  float spawnInterval = 5;
  float minSpawnInterval = 5;
  int favoWeight = 5000;
  engine::List<int> drinksWeightList;  // for the lobby, the rooms and the second floor
  engine::List<int> drinksNumList;
  int maxPraiseRewardGetCount = 2;
  int customerWaitNeedLevel = 3;  // below it, guests hardly queue
  float minCustomerOrderTime = 0.5f;
  float minPrepareFoodTime = 0.5f;
  float minCookFoodTime = 0.5f;
  float minEatFoodTime = 0.5f;
  float minClearTime = 0.5f;
  float minDishesTime = 0.5f;
  engine::List<int> fixedRecruit{30, 1};     // pairs of a count of draws and a fixed result
  engine::List<int> newFoodWeight{2, 9000};  // a count of researches, and the chance of a new dish until then
  engine::List<int> firstTableFoods{10001, 10002};

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void MarkAttributesDirty() { setCompAttrDirty = true; }
  void OnRightsChange(int privilegeId, ESpecialRightType type);
  CompAttribute SumCommonAttributes() const;
  void AddFacilityInUse(const FacilityData& facility);
  engine::Ptr<const Korvel::CustomerGroupConfig> ChooseGroup(CustomerGroupType groupType) const;
  engine::Vec3 NextSpawnPoint() const;
  engine::Ref<CustomerGroup> SpawnCustomerGroup(engine::Ptr<const Korvel::CustomerGroupConfig> row);

  engine::OrderedMap<FloorType, engine::Shared<CompAttribute>> _compAttributeMap;
  int _createCustomerGroupCount = 0;
  engine::Ref<StateMachine> stateMachine;
  bool setCompAttrDirty = true;
  engine::List<engine::Ref<CustomerGroup>> customerGroupList;
  engine::Ref<Staff> usherStaff;
  engine::OrderedMap<int, engine::Ref<Staff>> staffMap;
  engine::OrderedMap<StaffJobType, engine::List<engine::Ref<Staff>>> staffJobMap;
  TableVisits visits;
};
