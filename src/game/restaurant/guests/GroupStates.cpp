/*
 * Leads a group through its visit: to the door, into the queue, to a table, through ordering and
 * eating to the bill, and out again. Each state watches its members, the order or a timer and asks
 * the group for the next state. Members set off one by one, first queueing their walks and then
 * turning idle so that the walks start. Judges skip the wait for a waiter and the kitchen, but
 * share the eating state. A group that finds the queue full, or runs out of patience, goes
 * straight to leaving.
 */
#include "game/restaurant/guests/GroupStates.h"

#include "data/config/rows/FoodRows.h"
#include "data/config/rows/LevelRows.h"
#include "engine/services/Random.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/challenges/CheckpointMgr.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "game/restaurant/guests/Customer.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "game/restaurant/tables/Table.h"
#include "minigames/street/StreetBuffMgr.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/PlotHudItem.h"
#include "ui/hud/TalkHudItems.h"
#include "ui/tasks/CheckpointCells.h"

using Stage = CustomerGroupState;

namespace {

constexpr float kDoorSpacing = 0.5f;
constexpr float kBriefWait = 1;
constexpr float kCheckpointMealSeconds = 60;
constexpr float kCheckStaffSeconds = 1.5f;  // how long each picked staff shows over the judges' table

// What the restaurant's bonuses add to the speed of ordering at this table.
float OrderingReduction(const Table& table) {
  Restaurant& restaurant = Restaurant::Instance();
  const CompAttribute& rooms = restaurant.GetCompAttribute(FloorType::FirstFloor);
  // The rooms have bonuses of their own, kept with the first floor. Other tables go by the floor
  // of their order, which must therefore exist already.
  switch (table.Region()) {
    case RestaurantRegion::Room1: return rooms.Room1OrderingTimeReduction();
    case RestaurantRegion::Room2: return rooms.Room2OrderingTimeReduction();
    case RestaurantRegion::Room3: return rooms.Room3OrderingTimeReduction();
    default: return restaurant.GetCompAttribute(table.Order()->GetFloorType()).OrderingTimeReduction();
  }
}

}  // namespace

// --- The bases ---

void GroupBaseState::Init(StateMachine& owner) {
  OpenState::Init(owner);
  // A pooled node carries its last group until the end of the frame.
  group = owner.GetNode().GetComponents<CustomerGroup>().back();
}

void GroupBaseState::Update(float) {
  const auto& members = group->Customers();
  if (!members.Any([&](const auto& member) { return member->WantTalk() && member->Talk(group->CurrentState()); }))
    return;
  // One member speaking restarts the interval for the whole group, so the others do not talk right
  // after.
  for (const auto& member : members) member->ResetTalkInterval();
}

void GroupBaseState::TryEnter(CustomerGroupState state) { group->TryEnter(state); }

bool GroupBaseState::AreAllIn(CustomerState state) const {
  // Also true for a group without members.
  return !group->Customers().Any([=](const auto& member) { return member->CurrentState() != state; });
}

void GroupBaseState::SwitchAll(CustomerState state) {
  for (const auto& member : group->Customers()) member->SwitchState(state);
}

void GroupFileState::Update(float dt) {
  GroupBaseState::Update(dt);
  if (t > 0) {
    t -= dt;
  } else if (!AreAllSent()) {
    Customer& member = *group->Customers()[index];
    // The walks are queued before the switch to idle, since idle is what starts them. The index
    // moves on only afterwards, because Send may use it to place the member.
    Send(member);
    member.SwitchState(CustomerState::CustomerIdleState);
    ++index;
    t = CustomerGroup::moveInterval;
  }
}

bool GroupFileState::AreAllSent() const { return index >= group->CustomerCount(); }

void GroupTimedState::StartTimer(float seconds, ProgressKind kind) {
  // Keeps the full length beside the time left. The group must have its table by now, as the
  // slider is put there.
  timeLeft_ = maxTime = seconds;
  group->GetTable()->AddOrderSlider(seconds, this, kind);
}

// --- Coming in ---

void GroupGoToRestaurantState::Send(Customer& customer) {
  customer.Appear();
  const bool toTheRight = engine::Random::Range(0, 2) == 1;
  // Lines the members up diagonally behind the entrance. On the right, members 0, 1 and 2 stand at
  // (0.5, 0), (0, -0.5) and (-0.5, -1) from it; on the left, member 0 stands at (-0.5, 0). The
  // side is drawn anew for each member.
  const engine::Vec3 offset = kDoorSpacing * engine::Vec3((toTheRight ? 1 : -1) - index, -index, 0);
  customer.AddDestinationNode({Restaurant::Instance().entrance->GetNode().Position() + offset,
                               toTheRight ? DestinationDir::LeftB45 : DestinationDir::RightB45});
}

void GroupGoToRestaurantState::Update(float dt) {
  GroupFileState::Update(dt);
  const engine::Ref<Customer> leader = group->Leader();
  // No member could be made, so there is nobody to wait for.
  if (!leader) return TryEnter(Stage::GroupLeaveState);
  // Only the leader has to arrive; the others need only have set off.
  if (leader->GetDestinationNode() && leader->ReachedEndOfPath() && AreAllSent()) TryEnter(Stage::GroupWaitState);
}

void GroupWaitState::DidEnter(State*) {
  Restaurant& restaurant = Restaurant::Instance();
  LevelManager& level = LevelManager::Instance();
  // Tested before this group is counted: with a queue of 4 and four groups waiting, the fifth
  // turns away.
  _isExit = restaurant.WaitCustomGroupCount >= level.PlayerLevelConfig()->queue;
  if (_isExit) return TryEnter(Stage::GroupLeaveState);

  ++restaurant.WaitCustomGroupCount;
  // Below customerWaitNeedLevel a group waits only briefly, whatever its members' patience.
  t = level.PlayerLevel() < restaurant.customerWaitNeedLevel
          ? kBriefWait
          : group->WaitTime() + restaurant.GetCompAttribute(FloorType::FirstFloor).QueueTimeIncrease();
}

void GroupWaitState::Update(float dt) {
  GroupBaseState::Update(dt);
  // A group that was turned away was never counted, so it must not reach LeaveQueue, which would
  // count it out.
  if (_isExit) return;
  // Comes before the search for a table, so a group whose time is up leaves even if one has just
  // become free.
  if (t <= 0) return LeaveQueue(Stage::GroupLeaveState);

  t -= dt;
  if (const engine::Ref<Table> table = Restaurant::Instance().FindFreeTable(*group)) {
    // Set before leaving the queue, because the next state reads the table at once.
    group->SetTable(table);
    LeaveQueue(Stage::GroupTakeSeatState);
  } else if (group->UsedPews().empty()) {
    // Tried again at each update until there are pews for everybody. The search for a table goes
    // on meanwhile, even while the guests sit.
    group->TakeWaitPew();
  }
}

void GroupWaitState::LeaveQueue(CustomerGroupState next) {
  // Must come before the next state sends anyone: giving back the pews drops all queued walks to
  // seats, and would drop those to the table too.
  group->GivebackPew();
  --Restaurant::Instance().WaitCustomGroupCount;
  TryEnter(next);
}

void GroupTakeSeatState::Send(Customer& customer) {
  const Table& table = *group->GetTable();
  if (table.Region() == RestaurantRegion::SecondFloor) {
    // Queued ahead of the seat, so the guest changes floor first and walks to the seat from there.
    customer.AddDestinationNode(*Restaurant::Instance().portal_staff_1F_to_2F);
  }
  customer.SetSeatUsing(table.TakeASeat());
  customer.AddDestinationNode(*customer.GetSeat());
}

void GroupTakeSeatState::Update(float dt) {
  GroupFileState::Update(dt);
  if (!AreAllSent() || !AreAllIn(CustomerState::CustomerSeatState)) return;
  TryEnter(group->GetTable()->IsCheck() ? Stage::GroupSpecialSeatState : Stage::GroupWaitOrderState);
}

// --- At the table ---

void GroupWaitOrderState::DidEnter(State*) { group->CreateOrder(); }

void GroupOrderState::DidEnter(State*) {
  // The group chooses its dishes here, at the start, while the PlaceOrder of this state hands the
  // order over once the timer has run out.
  group->PlaceOrder();
  itv = 0;
  showIndex = 0;
  foodDatas.clear();
  // A dish ordered twice appears twice, and so is named twice.
  for (const auto& [dishId, copies] : group->Order()->FoodDatas()) foodDatas.Append(copies);

  const Table& table = *group->GetTable();
  const float speed =
      1 + table.GetCompAttribute().OrderingTimeReduction() + table.StaffOrderTime() + OrderingReduction(table);
  // Bonuses add up to a speed: an order time of 12 with bonuses of 0.5 in total takes 8 seconds,
  // but no less than the minimum.
  const float seconds = std::max(group->OrderTime() / speed, Restaurant::Instance().minCustomerOrderTime);
  // The number of dishes caps the time, even below that minimum, so an empty order is over at the
  // first update.
  StartTimer(std::min(seconds, interval * foodDatas.Count()), ProgressKind::Order);
}

void GroupOrderState::Update(float dt) {
  GroupBaseState::Update(dt);
  if (itv > 0) {
    itv -= dt;
  } else {
    itv = interval;
    NameNextDish();
  }
  timeLeft_ -= dt;
  if (timeLeft_ <= 0) PlaceOrder();
}

void GroupOrderState::NameNextDish() {
  // The timer may outlast the list; after the last dish nobody speaks.
  if (!foodDatas.HasIndex(showIndex)) return;
  engine::Node& speaker = engine::Random::Pick(group->Customers())->GetNode();
  HudManager::Instance().AddHud<OrderTalkHudItem>(speaker)->Init(foodDatas[showIndex++]->Config()->name);
}

void GroupOrderState::PlaceOrder() {
  OrderForm& order = *group->Order();
  group->GetTable()->PlaceOrder();
  // Set before the food can be served below, so it does not overwrite the state that serving
  // leaves behind.
  order.SetState(OrderState::AwaitMaking);
  // With nothing to cook, the kitchen would never bring the order out.
  if (order.Foods().empty()) order.ServerFood(/*showfood=*/true);
  TryEnter(Stage::GroupWaitFoodState);
}

void GroupWaitFoodState::Update(float dt) {
  GroupBaseState::Update(dt);
  if (group->Order()->State() != OrderState::DishServed) return;
  // Done before the switch, as the eating state moves the order on to Dining.
  group->Order()->SetBasePraiseBonus();
  TryEnter(Stage::GroupEatingState);
}

void GroupEatingState::DidEnter(State*) {
  group->Order()->SetState(OrderState::Dining);
  SwitchAll(CustomerState::CustomerEatingState);
  OfferStory();

  const Table& table = *group->GetTable();
  _index = 0;
  _staffTime = 0;
  if (table.IsCheck()) {
    const int picked = CheckpointMgr::Instance().GetStaffIdCount();
    // Shares the meal out among the picked staff: four of them get 15 seconds each. With none
    // picked the whole meal is one share, which also avoids dividing by zero.
    _dayle = picked > 0 ? kCheckpointMealSeconds / static_cast<float>(picked) : kCheckpointMealSeconds;
    ShowCheckStaff();
    return StartTimer(kCheckpointMealSeconds, ProgressKind::Eat);
  }

  Restaurant& restaurant = Restaurant::Instance();
  // The multiplier scales the sum of both bonuses: 0.25 in total, doubled, turns an eating time of
  // 30 into 30 / 1.5 = 20 seconds, again with a minimum.
  const float reduction = StreetBuffMgr::Instance().Multiplier(BuffEffectType::RegionDiningTimeReductionDouble) *
                          (restaurant.GetCompAttribute(group->Order()->GetFloorType()).DiningTimeReduction() +
                           table.GetCompAttribute().DiningTimeReduction());
  StartTimer(std::max(group->EatTime() / (reduction + 1), restaurant.minEatFoodTime), ProgressKind::Eat);
}

void GroupEatingState::OfferStory() {
  CustomerGroup::Stories stories;
  if (!group->CheckCanPlot(stories)) return;
  const auto bubble = HudManager::Instance().AddHud<PlotHudItem>(group->GetTable()->GetNode());
  // The story starts only when this callback runs. OnPlot then marks the group as playing, which
  // pauses the meal, and the bubble goes.
  bubble->Init(group, std::move(stories), {this, [this](CustomerGroup& guests, const CustomerGroup::Stories& pages) {
                                             guests.OnPlot(pages);
                                             HudManager::RemoveAndClear(plotHudItem);
                                           }});
  plotHudItem = bubble;
}

void GroupEatingState::ShowCheckStaff() {
  // The previous staff member is cleared first, so an entry without data shows nobody instead of
  // the last one.
  HudManager::RemoveAndClear(_staffHudItem);
  _isShowStaff = false;
  const auto& picked = CheckpointMgr::Instance().StaffIds();
  // A team of nobody has nobody to show.
  if (!picked.HasIndex(_index)) return;
  const auto staff = StaffManager::Instance().GetStaffData(picked[_index]);
  if (!staff) return;
  const auto item = HudManager::Instance().AddHud<CheckStaffUI>(group->GetTable()->GetNode());
  item->OnShow(staff, 0);
  _staffHudItem = item;
  _isShowStaff = true;
}

void GroupEatingState::UpdateCheckStaff(float dt) {
  _staffTime += dt;
  if (_staffTime >= _dayle) {
    _staffTime = 0;
    // The last one picked is not followed by the first again.
    if (_index >= CheckpointMgr::Instance().GetStaffIdCount() - 1) return;
    ++_index;
    ShowCheckStaff();
  }
  // Each picture goes long before its share is over: with shares of 15 seconds it shows for 1.5,
  // and the table stays bare until the next.
  if (_isShowStaff && _staffTime >= kCheckStaffSeconds) {
    HudManager::RemoveAndClear(_staffHudItem);
    _isShowStaff = false;
  }
}

void GroupEatingState::Update(float dt) {
  GroupBaseState::Update(dt);
  // A story stops the clock, but cannot hold up a meal whose time has already run out.
  if (timeLeft_ > 0 && group->IsPloting()) return;
  timeLeft_ -= dt;
  if (BaseHudItem* bubble = plotHudItem.Get()) static_cast<PlotHudItem*>(bubble)->ShowTimeLeft(ShareLeft());
  if (group->GetTable()->IsCheck()) UpdateCheckStaff(dt);
  if (timeLeft_ > 0) return;
  // The guests go back to sitting before the bill, and keep the seats they already hold.
  SwitchAll(CustomerState::CustomerSeatState);
  TryEnter(Stage::GroupWaitBillState);
}

void GroupEatingState::WillExit(State*, bool) {
  // Cleared on the way out, so that neither bubble stays over the table after the meal.
  HudManager::RemoveAndClear(plotHudItem);
  HudManager::RemoveAndClear(_staffHudItem);
  _isShowStaff = false;
}

void GroupWaitBillState::DidEnter(State*) {
  Table& table = *group->GetTable();
  table.IsCheck() ? table.CheckPay() : table.WaitPay();
}

void GroupSpecialSeatState::DidEnter(State*) {
  group->GetTable()->RemoveHud();
  group->CreateOrder();
  group->OnOrder();
  group->Order()->SetState(OrderState::OrderPlaced);
  group->PlaceCheckOrder();
  group->Order()->ServerFood(/*showfood=*/true);
  // Has to stay last: OnOrder above has asked for the ordinary ordering state, which judges skip
  // because their dishes are already set and served.
  TryEnter(Stage::GroupEatingState);
}

// --- Going home ---

void GroupLeaveState::DidEnter(State*) {
  // Judges who never got their table leave the challenge as it was: the waiting bubble goes, and the badge comes back.
  if (group->checkTable && !group->GetTable() && group->checkTable->GetCustomerGroup() == nullptr) {
    group->checkTable->RemoveHud();
  }
  group->checkTable = nullptr;
  // Read before the table is let go, since Send needs it to choose the way out. Outdoor stands for
  // a group that never got a table.
  region = group->GetTable() ? group->GetTable()->Region() : RestaurantRegion::Outdoor;
  group->SetTable(nullptr);
  // Drawn once, so all members make for the same exit.
  exit = Restaurant::Instance().RandomExit();
}

void GroupLeaveState::Send(Customer& customer) {
  // Uses the seat's way point, so it has to come before the seat is freed.
  if (const engine::Ref<Seat> seat = customer.GetSeat()) customer.SetPosition(seat->WayFindPoint()->Position());
  customer.SetSeatFree();

  const Restaurant& restaurant = Restaurant::Instance();
  if (region == RestaurantRegion::SecondFloor) {
    customer.AddDestinationNode(*restaurant.portal_staff_2F_to_1F);
  } else if (region != RestaurantRegion::Outdoor) {
    customer.AddDestinationNode(*restaurant.portal_1F_to_outSide);
  }
  customer.AddDestinationNode(*exit);
}

void GroupLeaveState::Update(float dt) {
  GroupFileState::Update(dt);
  // A member gets to the exit state only after it was sent, so no separate test is needed. A group
  // without members ends here at its first update.
  if (AreAllIn(CustomerState::CustomerExitState)) Restaurant::Instance().DestroyCustomerGroup(group);
}
