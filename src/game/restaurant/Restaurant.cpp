/*
 * Runs the live restaurant: it puts staff and groups of guests on the map, finds free tables and
 * drives the state machine. Events received while the component is enabled either change the staff
 * at once or mark the bonuses as outdated, and the next OnUpdate sums them again. Init has to come
 * before Begin, Open and CurrentState, because it creates the state machine they use. A staff
 * member may be held in staffMap, staffJobMap and usherStaff together, so arrivals and departures
 * must keep the three in step.
 */
#include "game/restaurant/Restaurant.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/WorkRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/services/Random.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/restaurant/RestaurantConfiguration.h"
#include "game/restaurant/guests/Customer.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "game/restaurant/tables/Table.h"
#include "game/roles/GraphsManager.h"
#include "game/roles/RoleManager.h"
#include "game/roles/staff/Staff.h"
#include "game/world/StateMachine.h"

namespace {

// The story's first guests are always the same.
constexpr int kFirstGuestsTask = 1000004;
constexpr int kFirstGuestsGroup = 1;

// Shared by the whole run, unlike _createCustomerGroupCount, which belongs to one Restaurant
// object.
struct Statics {
  engine::Ref<Restaurant> instance;
  int cgIndex = 0;  // groups made since the program started
};

bool AwaitsFirstGuests() {
  const auto task = TaskManager::Instance().GetTaskData(kFirstGuestsTask);
  // Relies on the order of TaskState: every state up to and including StoryPlayed counts as
  // waiting. Without task data the answer is no.
  return task && task->GetTaskState() <= TaskState::StoryPlayed;
}

// The order of the list is the order of the search, so FindFreeTable fills Room1 before Room2. A
// type without a case of its own goes to the lobby.
engine::List<RestaurantRegion> RegionsFor(CustomerGroupType type) {
  switch (type) {
    case CustomerGroupType::Room: return {RestaurantRegion::Room1, RestaurantRegion::Room2, RestaurantRegion::Room3};
    case CustomerGroupType::SecondFloor: return {RestaurantRegion::SecondFloor};
    case CustomerGroupType::Outdoor: return {RestaurantRegion::Outdoor};
    default: return {RestaurantRegion::Lobby};
  }
}

}  // namespace

void Restaurant::Describe(engine::Type<Restaurant>& type) {
  // The quoted keys are plain text that the compiler does not check against the members, so a
  // renamed member keeps its old key, spelling included.
  type.Base<Component>()
      .Required("configuration", &Restaurant::configuration)
      .Required("staffEntrance", &Restaurant::staffEntrance)
      .Required("roleSpawnPoints", &Restaurant::roleSpawnPoints)
      .Field("intiCustomerPoint", &Restaurant::intiCustomerPoint)
      .Required("entrance", &Restaurant::entrance)
      .Required("exitPoints", &Restaurant::exitPoints)
      .Required("portal_staff_1F_to_2F", &Restaurant::portal_staff_1F_to_2F)
      .Required("portal_staff_2F_to_1F", &Restaurant::portal_staff_2F_to_1F)
      .Required("portal_1F_to_outSide", &Restaurant::portal_1F_to_outSide)
      .Field("phantomPos", &Restaurant::phantomPos)
      .Field("clickEffPath", &Restaurant::clickEffPath)
      .Field("spawnInterval", &Restaurant::spawnInterval)
      .Field("minSpawnInterval", &Restaurant::minSpawnInterval)
      .Field("favoWeight", &Restaurant::favoWeight)
      .Required("drinksWeightList", &Restaurant::drinksWeightList)
      .Required("drinksNumList", &Restaurant::drinksNumList)
      .Field("maxPraiseRewardGetCount", &Restaurant::maxPraiseRewardGetCount)
      .Field("customerWaitNeedLevel", &Restaurant::customerWaitNeedLevel)
      .Field("minCustomerOrderTime", &Restaurant::minCustomerOrderTime)
      .Field("minPrepareFoodTime", &Restaurant::minPrepareFoodTime)
      .Field("minCookFoodTime", &Restaurant::minCookFoodTime)
      .Field("minEatFoodTime", &Restaurant::minEatFoodTime)
      .Field("minClearTime", &Restaurant::minClearTime)
      .Field("minDishesTime", &Restaurant::minDishesTime)
      .Field("fixedRecruit", &Restaurant::fixedRecruit)
      .Field("newFoodWeight", &Restaurant::newFoodWeight)
      .Field("firstTableFoods", &Restaurant::firstTableFoods);
}

// Null until a Restaurant has run Awake.
engine::Ref<Restaurant> Restaurant::Find() { return engine::PerRun<Statics>().instance; }

std::string Restaurant::GetRestaurantRegionName(RestaurantRegion region) {
  const auto text = [](int id) { return Korvel::LocalizationManager::GetString(id); };
  switch (region) {
    case RestaurantRegion::Outdoor: return text(10000);
    case RestaurantRegion::Lobby: return text(10001);
    case RestaurantRegion::Kitchen: return text(10002);
    case RestaurantRegion::Room1: return text(10003);
    case RestaurantRegion::Room2: return text(10004);
    case RestaurantRegion::SecondFloor: return text(10006);
    default: return {};
  }
}

// --- Life ---

void Restaurant::Awake() { engine::PerRun<Statics>().instance = this; }

void Restaurant::OnEnable() {
  Core::Event::EventManager& events = game::event();
  // Each handler is added with `this` as its owner, which lets OnDisable drop them all in one
  // call. The attribute events only set a flag, so several in one frame lead to one new sum.
  events.Add(this, MsgType::StaffDataChange, {this, &Restaurant::UpdateWorkStaffs});
  events.Add(this, MsgType::StaffLeave, {this, &Restaurant::RemoveStaff});
  events.Add(this, MsgType::FacilityUseChange, {this, &Restaurant::MarkAttributesDirty});
  events.Add(this, MsgType::PlayerLevelChange, {this, &Restaurant::MarkAttributesDirty});
  events.Add(this, MsgType::CustomerTotalLevelChange, {this, &Restaurant::MarkAttributesDirty});
  events.Add(this, MsgType::TalentUpLevel, {this, &Restaurant::MarkAttributesDirty});
  events.Add(this, MsgType::RightsChange, {this, &Restaurant::OnRightsChange});
  game::update().Add(this);
}

void Restaurant::OnDisable() {
  game::event().RemoveAll(this);
  game::update().Remove(this);
}

void Restaurant::Init() {
  InitStateMachine();
  UpdateWorkStaffs();
  // Called directly so that the sums are ready before the first OnUpdate; it also clears the dirty
  // flag, which starts out true.
  UpdateAttributes();
}

void Restaurant::InitStateMachine() {
  // Calling this again reuses the component already on the node and reloads its states.
  stateMachine = GetNode().GetOrAddComponent<StateMachine>();
  stateMachine->Reload(RestaurantState::RestaurantClosedState, RestaurantState::RestaurantOpeningState);
}

void Restaurant::Begin() { stateMachine->Begin(); }

void Restaurant::Open() { stateMachine->TryEnter(engine::ToText(RestaurantState::RestaurantOpeningState)); }

RestaurantState Restaurant::CurrentState() const {
  // States are known to the machine by name, so the names of the RestaurantState values must equal
  // those of the state types.
  return engine::FromText<RestaurantState>(stateMachine->currentType());
}

void Restaurant::OnUpdate() {
  // Before Init there may be no save to read the bonuses from.
  if (!stateMachine) return;
  stateMachine->OnUpdate();
  visits.Update();
  // Comes last, so that a change marked by the state machine or the visits is summed within the
  // same update.
  if (setCompAttrDirty) UpdateAttributes();
}

// --- Staff ---

void Restaurant::UpdateWorkStaffs() {
  // Only adds or enables people. Nobody is taken off the map here; that is left to RemoveStaff.
  for (const auto& data : StaffManager::Instance().GetAllStaffOfWork()) AddStaff(data);
}

void Restaurant::AddStaff(engine::Shared<StaffData> data) {
  // Someone already present is just enabled and keeps position and job list, which makes repeated
  // calls harmless.
  if (const engine::Ref<Staff> present = staffMap.Get(data->Id())) return present->SetEnabled(true);

  const engine::Ref<Staff> staff = RoleManager::Instance().SpawnStaff(data);
  // A failed spawn leaves no entry behind, so the next UpdateWorkStaffs tries again.
  if (!staff) return;
  staff->SetPosition(configuration->StaffBirthPoint());
  staffMap[data->Id()] = staff;
  staffJobMap[data->JobType()].push_back(staff);
  // With several greeters, the latest to arrive is the usher.
  if (data->JobType() == StaffJobType::Greeter) usherStaff = staff;
}

void Restaurant::RemoveStaff(engine::Ref<Staff> staff) {
  // A clone leaves under the id of the staff member it copies, who stays.
  for (const int id : staffMap.Keys()) {
    // Compares the object and not its id, so a departing clone does not take the entry of the
    // original with it.
    if (staffMap.At(id) == staff) staffMap.Remove(id);
  }
  // Goes through every job, so it does not matter under which one the staff member was added.
  for (auto& [job, colleagues] : staffJobMap) colleagues.Remove(staff);
  if (usherStaff == staff) usherStaff = nullptr;
  // Recycled last, once the maps and usherStaff no longer refer to it.
  RoleManager::Instance().RecycleRole(staff);
}

engine::Ref<Staff> Restaurant::GetStaffListByWork(int workConfigId) const {
  const auto post = GameDataHelp::Instance().GetWorkConfigById(workConfigId);
  const auto* colleagues = post ? staffJobMap.Find(static_cast<StaffJobType>(post->job)) : nullptr;
  if (!colleagues) return nullptr;
  // Gives one person despite the method's name: the first colleague with that job who currently
  // holds this very post. Null if the post is unknown or unfilled.
  return colleagues->Find([=](const auto& staff) { return staff->CurrentWorkConfigId() == workConfigId; });
}

// --- Guests ---

engine::Ptr<const Korvel::CustomerGroupConfig> Restaurant::ChooseGroup(CustomerGroupType groupType) const {
  // Resumed groups raise this count too, so the fixed first group comes only if no group at all
  // was made before it. If its row is missing, the random choice below takes over.
  if (_createCustomerGroupCount == 0 && AwaitsFirstGuests()) {
    if (const auto first = GameDataHelp::Instance().GetCustomerGroupConfigById(kFirstGuestsGroup)) return first;
  }
  const auto unlocked = RoleManager::Instance().GetCustomerGroupConfigListByRoom(groupType);
  return unlocked.empty() ? nullptr : engine::Random::Pick(unlocked);
}

engine::Vec3 Restaurant::NextSpawnPoint() const {
  const int groupsEver = GameData::Instance().GetCreateCustomerCount();
  // The saved count serves as an index. With three points, groups 0, 1 and 2 of a game get one
  // each, and from group 3 on the general spawn points are used.
  if (intiCustomerPoint.HasIndex(groupsEver)) return intiCustomerPoint[groupsEver]->Position();
  const bool isFirstOfRun = engine::PerRun<Statics>().cgIndex == 0;
  return (isFirstOfRun ? roleSpawnPoints.front() : engine::Random::Pick(roleSpawnPoints))->Position();
}

void Restaurant::CreateCustomerGroup(CustomerGroupType groupType) {
  // The checks come before any counter moves, so a call that creates nothing leaves the counts as
  // they were.
  if (FoodManager::Instance().GetFoodDataList().empty()) return;
  const auto row = ChooseGroup(groupType);
  if (!row) return;

  // Must be asked before SpawnCustomerGroup, which raises cgIndex, and before the saved count goes
  // up; otherwise the first group would be taken for a later one.
  const engine::Vec3 spawnPoint = NextSpawnPoint();
  const engine::Ref<CustomerGroup> group = SpawnCustomerGroup(row);
  for (const auto& customer : group->Customers()) customer->SetPosition(spawnPoint);
  GameData::Instance().SetCreateCustomerCount();
  // Started only when all its guests stand at the spawn point.
  group->Begin();
}

engine::Ref<CustomerGroup> Restaurant::ResumeCustomerGroup(engine::Ptr<const Korvel::CustomerGroupConfig> row) {
  return SpawnCustomerGroup(row);
}

engine::Ref<CustomerGroup> Restaurant::SpawnCustomerGroup(engine::Ptr<const Korvel::CustomerGroupConfig> row) {
  // The part that new and resumed groups share. Position, saved count and start are left to
  // CreateCustomerGroup.
  ++_createCustomerGroupCount;
  const engine::Ref<CustomerGroup> group = RoleManager::Instance().CreateCustomerGroup(row);
  group->GetNode().SetName(fmt::format("CustomerGroup_[{}]", engine::PerRun<Statics>().cgIndex++));
  customerGroupList.push_back(group);
  group->SetUsherStaffScore(usherStaff);
  return group;
}

void Restaurant::DestroyCustomerGroup(engine::Ref<CustomerGroup> group) {
  if (!group) return;
  // Leaves the list before it is destroyed, so CustomerGroups never offers a destroyed group.
  customerGroupList.Remove(group);
  RoleManager::Instance().DestroyCustomerGroup(*group);
}

engine::Ref<Table> Restaurant::FindFreeTable(const CustomerGroup& group) const {
  for (const RestaurantRegion region : RegionsFor(static_cast<CustomerGroupType>(group.Config()->room))) {
    const auto& tables = FacilityInstanceManager::Instance().GetTablesByArea(region);
    if (const engine::Ref<Table> table = FindFreeTableFromTables(group.CustomerCount(), tables)) return table;
  }
  return nullptr;
}

engine::Ref<Table> Restaurant::FindFreeTableFromTables(int seats, const engine::List<engine::Ref<Table>>& tables) {
  // While the walking graph is being scanned no table is given out, even if one is free; null then
  // means to ask again later.
  if (GraphsManager::Instance().IsScanning()) return nullptr;
  // Takes the first table that is large enough, not the best fit: a pair gets a table for four if
  // that is listed before one for two. The table and its order must both be idle.
  return tables.Find([=](const auto& table) {
    return table->GetNode().IsActiveSelf() && table->TotalSeat() >= seats && table->State() == FacilityState::Free &&
           table->GetOrderState() == OrderState::None;
  });
}

engine::Ref<Destination> Restaurant::RandomExit() const { return engine::Random::Pick(exitPoints); }
