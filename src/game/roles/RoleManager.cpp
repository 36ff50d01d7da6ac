/*
 * Creates and removes the people on the map and keeps the guest statistics. Guests and staff come
 * through SpawnPerson, which lists them in `roles` until RecycleRole takes them out; the guide and
 * the merchant come straight from SpawnRole and are not listed. Awake builds the group pool and
 * the unlocked list, Start loads the counts from the saved data, and events then keep them
 * current. A change of level only raises a flag, which the next update turns into one new total.
 */
#include "game/roles/RoleManager.h"

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/PersonRows.h"
#include "data/save/GameData.h"
#include "framework/assets/Assets.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "game/managers/staff/StaffData.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/guests/Customer.h"
#include "game/restaurant/guests/CustomerData.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "game/roles/GuideRole.h"
#include "game/roles/RoleUtil.h"
#include "game/roles/TravellingMerchantRole.h"
#include "game/roles/staff/Staff.h"

using engine::Node;
using engine::Ref;

namespace {

void AddOnce(engine::List<int>& list, int id) {
  if (!list.Contains(id)) list.push_back(id);
}

}  // namespace

void RoleManager::Describe(engine::Type<RoleManager>& type) {
  type.Base<Component>().Required("roleHolder", &RoleManager::roleHolder);
}

void RoleManager::Awake() {
  ComponentSingleton::Awake();
  groupPool.Spawned.Add([](Ref<Node> node) { node->SetActive(true); });
  groupPool.Recycled.Add([](Ref<Node> node) { node->SetActive(false); });
  groupPool.CreatePool(Node::Create("CustomerGroup", GetNode()));
  CheckUnlockCustomerGroup();
  UpdateTotalFavoLv();
}

void RoleManager::Start() {
  SyncCustomerDatas();
  UpdateTotalFavoLv();
}

void RoleManager::OnEnable() {
  game::event().Add(this, MsgType::CustomerGroupConsume, {this, &RoleManager::OnGroupConsume});
  game::event().Add(this, MsgType::CustomerGroupStory, {this, &RoleManager::OnGroupStory});
  game::event().Add(this, MsgType::CustomerLevelChange, {this, &RoleManager::OnCustomerLevelChange});
  game::update().Add(this);
}

void RoleManager::OnDisable() {
  game::event().RemoveAll(this);
  game::update().Remove(this);
}

void RoleManager::OnUpdate() {
  if (std::exchange(totalFavoLvChange, false)) UpdateTotalFavoLv();
}

// --- Roles ---

Ref<CustomerGroup> RoleManager::CreateCustomerGroup(GroupRow config) {
  const Ref<Node> node = groupPool.Spawn();
  node->SetParent(roleHolder);
  const Ref<CustomerGroup> group = node->AddComponent<CustomerGroup>();
  group->Init(config);
  return group;
}

void RoleManager::DestroyCustomerGroup(CustomerGroup& group) {
  // Disband hands over the members, which go through RecycleRole one by one; only the group's own
  // node returns to the group pool.
  for (const Ref<Customer>& customer : group.Disband()) RecycleRole(customer);
  groupPool.Recycle(group.GetNode());
}

Ref<RoleBase> RoleManager::SpawnRole(const std::string& templateName) {
  const Ref<Node> node = RoleUtil::Instantiate(templateName, roleHolder);
  if (!node) engine::Log::Error("{}为空", templateName);
  return node ? node->GetComponent<RoleBase>() : nullptr;
}

template <class Role>
Ref<Role> RoleManager::SpawnPerson(int personId) {
  // An unknown person yields an empty template name, so this ends as null with a logged error.
  const Ref<Role> role = SpawnRole(RoleUtil::TemplateOf(personId)).As<Role>();
  if (role) roles.push_back(role);
  return role;
}

Ref<Customer> RoleManager::SpawnCustomer(int personId) { return SpawnPerson<Customer>(personId); }

int RoleManager::FaceFor(int personId) const {
  const auto faces = Korvel::ConfigMgr::GetAll<Korvel::PasserbyConfig>();
  const auto isStreetFace = [&](int person) {
    return faces.Any([&](const auto& row) { return row->res_id == person; });
  };
  // Several guests may wear the same street face, so such a person is returned unchanged. With no
  // street faces there is nothing to swap in, and `faces.front()` below relies on this exit.
  if (faces.empty() || isStreetFace(personId)) return personId;
  engine::OrderedMap<int, int> worn;
  for (const Ref<RoleBase>& role : roles) {
    // Only guests count here; the staff in `roles` are passed over.
    if (const Ref<Customer> guest = role.As<Customer>()) ++worn[guest->Person()];
  }
  if (worn.Get(personId) == 0) return personId;
  int face = faces.front()->res_id;
  for (const auto& row : faces) {
    // The strict comparison keeps the earlier row on a tie: with faces worn 2, 1 and 1 times, the
    // second is taken.
    if (worn.Get(row->res_id) < worn.Get(face)) face = row->res_id;
  }
  return face;
}

void RoleManager::CreateCustomer(Customer& customer) { customer.GetNode().SetParent(roleHolder); }

Ref<GuideRole> RoleManager::SpawnGuideRole() { return SpawnRole("GuideRole").As<GuideRole>(); }

Ref<TravellingMerchantRole> RoleManager::SpawnTravellingMerchantRole() {
  return SpawnRole("TravellingMerchant").As<TravellingMerchantRole>();
}

Ref<Staff> RoleManager::SpawnStaff(engine::Shared<StaffData> data) {
  const Ref<Staff> staff = SpawnPerson<Staff>(data->PersonConfig()->id);
  if (!staff) return nullptr;
  staff->SetEnabled(true);
  staff->SetAiPathEnable(true);
  staff->Init(data);
  return staff;
}

void RoleManager::RecycleRole(Ref<RoleBase> role) {
  if (!role) return;
  // Taken off the list before the node is destroyed, so that Roles() does not go on listing it.
  roles.Remove(role);
  if (const Ref<Customer> customer = role.As<Customer>()) {
    customer->HideEmoteHud();
    customer->SwitchState(CustomerState::CustomerIdleState);
  }
  Assets::Destroy(role->GetNode());
}

void RoleManager::OnAddPhantomList(engine::List<Ref<Staff>>& phantoms, int count, Staff& staff) {
  for (int index = 0; index < count; ++index) {
    // Clones share the original's StaffData. Their indexes start at 0 in each call, whatever the
    // list already holds.
    const Ref<Staff> clone = SpawnStaff(staff.GetStaffData());
    clone->StaffType = EnumStaffType::Clone;
    clone->PhantomIndex = index;
    clone->SetPosition(staff.GetNode().Position());
    phantoms.push_back(clone);
  }
}

void RoleManager::OnRemovePhantomList(engine::List<Ref<Staff>>& phantoms) {
  // The caller's list is emptied before the loop, so code reached from AbandonWork finds no clones
  // in it.
  for (const Ref<Staff>& clone : std::exchange(phantoms, {})) {
    clone->AbandonWork();
    RecycleRole(clone);
  }
}

// --- The kinds of guests ---

void RoleManager::CheckUnlockCustomerGroup() {
  for (const GroupRow group : GameDataHelp::Instance().GetAllCustomerGroupConfig()) {
    // Groups are only added here, and the Contains test lets the check be repeated without
    // duplicates.
    if (LevelManager::Instance().IsLock(group->unlockConditions) && !_customerGroupList.Contains(group)) {
      _customerGroupList.push_back(group);
    }
  }
}

engine::List<RoleManager::GroupRow> RoleManager::GetCustomerGroupConfigListByRoom(CustomerGroupType room) const {
  return _customerGroupList.Where([=](GroupRow group) { return group->room == static_cast<int>(room); });
}

// Adds the saved visits to what the map holds, so a second run would double the counts. The story
// lists would stay the same, thanks to AddOnce.
void RoleManager::SyncCustomerDatas() {
  for (const GroupRow group : GameDataHelp::Instance().GetAllCustomerGroupConfig()) {
    CountConsumption(*group, GameData::Instance().GetCustomerGroupConsumeCount(group->id));
    CountToldStories(*group);
    for (const int customerId : group->res_ID) {
      for (const int storyId : group->storyID) {
        // A customer can belong to several groups, whose stories then merge into one list; ids of
        // 0 or less are skipped.
        if (storyId > 0) AddOnce(customerDefaultStoryMap[customerId], storyId);
      }
    }
  }
}

void RoleManager::CountConsumption(const Korvel::CustomerGroupConfig& group, int visits) {
  // Visits add up over groups: a customer in two groups with 3 and 4 visits counts 7.
  for (const int customerId : group.res_ID) customerConsumeMap[customerId] += visits;
}

void RoleManager::CountToldStories(const Korvel::CustomerGroupConfig& group) {
  // A saved count beyond the list is cut: 5 told out of 3 stories gives 3.
  const int told = std::min(GameData::Instance().GetCustomerGroupStoryCount(group.id), group.storyID.Count());
  for (const int customerId : group.res_ID) {
    for (int i = 0; i < told; ++i) AddOnce(customerStoryMap[customerId], group.storyID[i]);
  }
}

void RoleManager::OnGroupConsume(int groupId) {
  CountConsumption(*GameDataHelp::Instance().GetCustomerGroupConfigById(groupId), 1);
}

void RoleManager::OnGroupStory(int groupId) {
  // The told count is read from the saved data, not from the event, so it must be raised there
  // before CustomerGroupStory is sent.
  CountToldStories(*GameDataHelp::Instance().GetCustomerGroupConfigById(groupId));
}

void RoleManager::UpdateTotalFavoLv() {
  totalFavoLv = 0;
  for (const auto& customer : GameData::Instance().GetUnlockCustomerList()) totalFavoLv += customer->FavoLv();
  // Sent even when the total comes out unchanged.
  game::event().Send(MsgType::CustomerTotalLevelChange);
}

engine::Ptr<const Korvel::AttributeConfig> RoleManager::FavourTierAttribute() const {
  const auto tier = GameDataHelp::Instance().GetCustomerScroreConfigByScore(totalFavoLv);
  return tier ? GameDataHelp::Instance().GetAttributeConfigById(tier->tip) : nullptr;
}
