/*
 * Holds what a party shares, from spawning its members to paying and being disbanded: pews, table,
 * order and story progress. OnUpdate drives the state machine, and the states call back into the
 * group to claim pews, take a table or choose dishes. Init has to run first, since it makes both
 * the members and the state machine. A group restored at a table waits until its first update
 * before it sits down and enters its saved state.
 */
#include "game/restaurant/guests/CustomerGroup.h"

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/save/GameData.h"
#include "engine/services/Random.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/restaurant/facilities/Destination.h"
#include "game/restaurant/facilities/WaitPew.h"
#include "game/restaurant/guests/Customer.h"
#include "game/restaurant/tables/Table.h"
#include "game/restaurant/tables/TableConfiguration.h"
#include "game/roles/RoleManager.h"
#include "game/roles/staff/Staff.h"
#include "game/world/GameWorld.h"
#include "game/world/StateMachine.h"
#include "ui/story/PlotPanel.h"

namespace {

bool LeadsToSeat(const DestinationNode& walk) { return static_cast<bool>(walk.GetDestination().As<Seat>()); }

// Gets a guest up from its pew, or stops it from going there.
void LeavePew(Customer& customer) {
  // A seated guest stands on the seat itself, so it is put back on the seat's way point before it
  // walks again.
  if (customer.CurrentState() == CustomerState::CustomerSeatState && customer.GetSeat()) {
    customer.SetPosition(customer.GetSeat()->WayFindPoint()->Position());
  }
  if (const auto& walk = customer.GetDestinationNode(); walk && LeadsToSeat(*walk)) {
    customer.SetAiPathEnable(false);
    customer.SwitchState(CustomerState::CustomerIdleState);
  }
  // The walk under way was stopped above; this drops the ones still queued. It removes every walk
  // to a seat, a table's as well as a pew's, so pews must be given back before walks to a table
  // are queued.
  customer.DestinationNodeList().RemoveIf(LeadsToSeat);
  customer.SetSeatFree();
}

}  // namespace

void CustomerGroup::Init(engine::Ptr<const Korvel::CustomerGroupConfig> groupConfig) {
  config = groupConfig;
  checkTable = nullptr;
  resumption.reset();
  game::update().Add(this);
  InitScore();
  for (const int customerId : config->res_ID) AddCustomer(customerId);

  stateMachine = GetNode().GetOrAddComponent<StateMachine>();
  stateMachine->Reload(CustomerGroupState::GroupGoToRestaurantState, CustomerGroupState::GroupSpecialSeatState);
  stateMachine->Begin();
}

void CustomerGroup::AddCustomer(int customerId) {
  const auto kind = GameDataHelp::Instance().GetCustomerConfigById(customerId);
  if (!kind) return Korvel::ConfigMgr::LogError<Korvel::CustomerConfig>(customerId);
  const int person = RoleManager::Instance().FaceFor(kind->res_id);
  const engine::Ref<Customer> customer = RoleManager::Instance().SpawnCustomer(person);
  if (!customer) return;
  customer->SetPerson(person);

  customer->GetNode().SetParent(GetNode());
  customer->SetConfigData(kind);
  customers.push_back(customer);
  waitTime = std::max<float>(waitTime, kind->waitTime);
  orderTime = std::max<float>(orderTime, kind->orderTime);
  eatTime = std::max<float>(eatTime, kind->eatTime);
  billTime = std::max<float>(billTime, kind->billTime);
}

engine::List<engine::Ref<Customer>> CustomerGroup::Disband() {
  // Undoes the registration made in Init, so that no update reaches a group that has ended.
  game::update().Remove(this);
  Destroy();
  // The list is still read after Destroy, because the component lasts until the end of the frame.
  // The exchange leaves the group without members.
  return std::exchange(customers, {});
}

bool CustomerGroup::ResumeAt(engine::Ref<Table> atTable, CustomerGroupState state,
                             std::function<void(CustomerGroup&)> then) {
  const auto& seats = atTable->GetTableConfiguration()->seats;
  // Only unused seats count: a table of four with one in use can take three guests, but not four.
  if (seats.Where([](const auto& seat) { return !seat->IsUsing(); }).Count() < CustomerCount()) return false;
  SetTable(atTable);
  // The table is already marked as in use here, although the members sit down only at the first
  // update.
  resumption = Resumption{state, std::move(then)};
  return true;
}

// Members can be shown only once their first step has come, as when they set off for the door.
void CustomerGroup::SitDownToResume() {
  // Clears the resumption before acting on it, so it runs once. The local copy keeps `then` alive
  // until the end.
  const Resumption resumed = *std::exchange(resumption, std::nullopt);
  // The members sit before the machine begins, so the resumed state finds them at the table.
  for (const auto& customer : customers) customer->SitAt(table->TakeASeat());
  stateMachine->Reload(CustomerGroupState::GroupGoToRestaurantState, CustomerGroupState::GroupSpecialSeatState);
  stateMachine->Begin(engine::ToText(resumed.state));
  if (resumed.then) resumed.then(*this);
}

void CustomerGroup::OnUpdate() {
  if (resumption) SitDownToResume();
  if (stateMachine) stateMachine->OnUpdate();
}

void CustomerGroup::TryEnter(CustomerGroupState state) { stateMachine->TryEnter(engine::ToText(state)); }

CustomerGroupState CustomerGroup::CurrentState() const {
  return engine::FromText<CustomerGroupState>(stateMachine->currentType());
}

void CustomerGroup::SetUsherStaffScore(engine::Ref<Staff> staff) {
  if (staff) _usherStaffScore = staff->GetStaffScore();
}

engine::List<engine::Ref<WaitPew>> CustomerGroup::GetAllFreePews() {
  return FacilityInstanceManager::Instance().GetAllWaitPews().Where(
      [](const auto& pew) { return pew->State() == FacilityState::Free && pew->TakeASeat(); });
}

bool CustomerGroup::TakeWaitPew() {
  const auto pews = GetAllFreePews();
  // All or nothing, and checked before anything is claimed: with three free pews a party of four
  // takes none, and the waiting state tries again at its next update.
  if (pews.Count() < CustomerCount()) return false;

  for (int i = 0; i < CustomerCount(); ++i) {
    pews[i]->SetState(FacilityState::Using);
    const engine::Ref<Seat> seat = pews[i]->TakeASeat();
    customers[i]->AddDestinationNode(*seat);
    // The seat is claimed when the walk is queued, not on arrival.
    customers[i]->SetSeatUsing(seat);
    usedPews.push_back(pews[i]);
  }
  return true;
}

void CustomerGroup::GivebackPew() {
  // Makes the call harmless for a group that never got a pew, as every way out of the queue comes
  // through here.
  if (usedPews.empty()) return;
  for (const auto& customer : customers) LeavePew(*customer);
  for (const auto& pew : std::exchange(usedPews, {})) pew->SetState(FacilityState::Free);
}

void CustomerGroup::SetTable(engine::Ref<Table> newTable) {
  table = newTable;
  if (table) table->SetState(FacilityState::Using, this);
}

void CustomerGroup::CreateOrder() { order = table->CreateOrder(); }

// Needs the order from CreateOrder. `staff` is null when the player takes the order.
void CustomerGroup::OnOrder(engine::Ref<Staff> staff) {
  order->SetOrderCompletedTime(staff);
  order->SetState(OrderState::Ordering);
  table->OnOrder();
  TryEnter(CustomerGroupState::GroupOrderState);
}

void CustomerGroup::PayTheBill() {
  // This count is what CheckCanPlot compares with storyLimit.
  GameData::Instance().AddCustomerGroupConsumeCount(config->id);
  TryEnter(CustomerGroupState::GroupLeaveState);
}

bool CustomerGroup::CheckCanPlot(Stories& storyConfigs) const {
  storyConfigs.clear();
  GameData& save = GameData::Instance();
  // The number of stories told is also the index of the next one: after one story, entry 1 of
  // storyLimit, storyPr and storyID applies.
  const int told = save.GetCustomerGroupStoryCount(config->id);
  if (config->storyID.empty() || config->storyID.front() == 0 || !config->storyLimit.HasIndex(told)) return false;

  // Draws from 0 to 100, so a storyPr of 100 never fails.
  const int draw = engine::Random::Range(0, 101);
  if (save.GetCustomerGroupConsumeCount(config->id) < config->storyLimit[told] || draw > config->storyPr[told]) {
    return false;
  }
  GameDataHelp::Instance().GetStoryConfigsBySubId(config->storyID[told], storyConfigs);
  return true;
}

void CustomerGroup::OnPlot(const Stories& storyConfigs) {
  if (GameWorld::Instance().IsPlayingPlot()) return;
  GameWorld::Instance().SetPlotPlayFlag(true);
  // Holds the meal's timer in GroupEatingState while the story plays.
  isPloting = true;
  Core::UI::GetModel<PlotPanelModel>().SetData(storyConfigs, /*showsSpeed=*/false, 0, this);
  Korvel::UIManager::Instance().Show<PlotPanel>();
  // Counted only once the story is shown, so a call refused above leaves the same story next in
  // line.
  GameData::Instance().AddCustomerGroupStoryCount(config->id);
}
