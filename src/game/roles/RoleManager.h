#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "framework/core/pools/UObjectPool.h"
#include "framework/core/singletons/ComponentSingleton.h"
#include "game/restaurant/RestaurantEnums.h"

namespace Korvel {
struct AttributeConfig;
struct CustomerGroupConfig;
}  // namespace Korvel
class Customer;
class CustomerGroup;
class GuideRole;
class RoleBase;
class Staff;
class TravellingMerchantRole;
class StaffData;

// Brings roles onto the map and takes them off it. It also knows which groups of guests are unlocked, and counts each
// kind of guest's visits, stories and favour.
class RoleManager : public Korvel::ComponentSingleton<RoleManager> {
 public:
  using GroupRow = engine::Ptr<const Korvel::CustomerGroupConfig>;

  static void Describe(engine::Type<RoleManager>& type);

  // --- Roles. A missing template is logged and gives null. ---
  engine::Ref<CustomerGroup> CreateCustomerGroup(GroupRow config);
  void DestroyCustomerGroup(CustomerGroup& group);
  engine::Ref<Customer> SpawnCustomer(int personId);
  // The person that a new guest of that person's kind shows as. A guest with a name is one person: while she is about
  // already, her kind's next guest comes as a face from the street instead, the one that the fewest guests wear.
  int FaceFor(int personId) const;
  void CreateCustomer(Customer& customer);
  engine::Ref<Staff> SpawnStaff(engine::Shared<StaffData> data);
  engine::Ref<GuideRole> SpawnGuideRole();
  engine::Ref<TravellingMerchantRole> SpawnTravellingMerchantRole();
  engine::Ref<RoleBase> SpawnRole(const std::string& templateName);
  void RecycleRole(engine::Ref<RoleBase> role);
  // Appends `count` clones of a staff member, who appear where it stands.
  void OnAddPhantomList(engine::List<engine::Ref<Staff>>& phantoms, int count, Staff& staff);
  void OnRemovePhantomList(engine::List<engine::Ref<Staff>>& phantoms);
  // The guests and the staff on the map.
  const engine::List<engine::Ref<RoleBase>>& Roles() const { return roles; }

  // --- The kinds of guests ---
  void CheckUnlockCustomerGroup();
  // The unlocked groups; empty when there is none.
  engine::List<GroupRow> GetCustomerGroupConfigListByRoom(CustomerGroupType room) const;
  int GetCustomerConsumeCount(int customerId) const { return customerConsumeMap.Get(customerId); }
  // All of a customer's stories, and those that have been told.
  engine::List<int> GetCustomerDefaultStoryIds(int customerId) const { return customerDefaultStoryMap.Get(customerId); }
  engine::List<int> GetCustomerStoryIds(int customerId) const { return customerStoryMap.Get(customerId); }
  int TotalFavoLv() const { return totalFavoLv; }
  // The bonus that this total has earned, or null.
  engine::Ptr<const Korvel::AttributeConfig> FavourTierAttribute() const;

  void OnUpdate();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class Role>
  engine::Ref<Role> SpawnPerson(int personId);
  void SyncCustomerDatas();
  void CountConsumption(const Korvel::CustomerGroupConfig& group, int visits);
  void CountToldStories(const Korvel::CustomerGroupConfig& group);
  void UpdateTotalFavoLv();
  void OnGroupConsume(int groupId);
  void OnGroupStory(int groupId);
  void OnCustomerLevelChange() { totalFavoLvChange = true; }

  engine::Ref<engine::Node> roleHolder;
  engine::List<engine::Ref<RoleBase>> roles;
  Korvel::UObjectPool<engine::Node> groupPool;
  engine::OrderedMap<int, int> customerConsumeMap;
  engine::OrderedMap<int, engine::List<int>> customerDefaultStoryMap;
  engine::OrderedMap<int, engine::List<int>> customerStoryMap;
  engine::List<GroupRow> _customerGroupList;
  bool totalFavoLvChange = false;
  int totalFavoLv = 0;
};
