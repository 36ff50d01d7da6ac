/*
 * Follows one table's order from the dishes to the bill. Dishes are copied in first; placing the
 * order then builds the cook record and settles the bill number. The patience limits set when the
 * order is taken are compared with the time counted up since, and the resulting bonus drives the
 * chance of praise. UpdateBill comes last, adding tips and earnings bonuses to the dish prices.
 */
#include "game/restaurant/OrderForm.h"

#include <utility>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/AttributeRows.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/staff/StaffSkillMgr.h"
#include "game/restaurant/PraiseManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "game/restaurant/guests/Customer.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "game/restaurant/kitchen/CookData.h"
#include "game/restaurant/tables/Table.h"
#include "game/restaurant/tables/TableVisits.h"
#include "game/roles/RoleManager.h"
#include "game/roles/staff/Staff.h"
#include "minigames/street/StreetBuffMgr.h"

namespace {

// Chances and dish gratuities are counted in parts of this: 2500 is a quarter.
constexpr int kCertain = 10000;

float StaffSum(IndivAttributeType type) { return StaffManager::Instance().GetAllStaffWorkAttrVal(type); }

// What the guests' total favour adds to an attribute: its tier gives a bonus to one attribute only.
float FavourTierBonus(IndivAttributeType type) {
  const auto bonus = RoleManager::Instance().FavourTierAttribute();
  return bonus && bonus->type == static_cast<int>(type) ? static_cast<float>(bonus->attribute) / bonus->percent : 0;
}

float PatienceSkill(const StaffData& waiter) {
  return StaffSkillMgr::Instance().GetStaffManageSkillVal(
      &waiter, IndivAttributeType::PatienceBonus, waiter.StaffConfig()->id, FoodStyleType::None, /*isShowProp=*/false);
}

// What a guest who praises a dish leaves for it: never a mere fraction of a coin.
float TipFor(int dishId, float staffTip) {
  const FoodData& dish = *FoodManager::Instance().GetFoodData(dishId);
  // With a staff tip of 0.25, a gratuity of 2500 and a price of 30, the tip is 0.5 * 30 = 15. At a
  // price of 1 it would be 0.5 and is raised to 1, while a tip of 0 stays 0.
  const float tip = (staffTip + dish.Config()->gratuity[dish.Level()] / float{kCertain}) * dish.SalePrice();
  return tip > 0 ? std::max(tip, 1.0f) : tip;
}

}  // namespace

OrderForm::CookRecord::CookRecord(const FoodList& dishes, FloorType floor, WorkServiceRegion serviceRegion) {
  for (const auto& dish : dishes) cookDatas.push_back(engine::MakeShared<CookData>(dish, floor, serviceRegion));
}

int OrderForm::CookRecord::GetCookCount() const {
  return static_cast<int>(
      std::count_if(cookDatas.begin(), cookDatas.end(), [](const auto& dish) { return dish->IsCooked(); }));
}

OrderForm::OrderForm(engine::Ref<CustomerGroup> group, engine::Ref<Table> atTable)
    : customerGroup(group), table(atTable) {
  // Plates left by guests of an earlier game have no group.
  if (table->IsCheck() || !group) return;
  for (const auto& customer : group->Customers()) {
    const int customerId = customer->Config()->id;
    // Skipping known ids keeps the unlock event to a guest's first visit.
    if (GameData::Instance().IsUnlockCustomer(customerId)) continue;
    GameData::Instance().UnlockCustomer(customerId);
    game::event().Send(MsgType::CustomerUnlock, customerId);
  }
}

void OrderForm::SetState(OrderState newState) {
  state = newState;
  if (state == OrderState::OrderPlaced) {
    // Built from the dishes, floor and region as they are now, so these must be set before the
    // order is placed. A dish added later is not cooked.
    food_CookRecord = engine::MakeShared<CookRecord>(foods, _floorType, _serviceRegion);
    // The kept number is used up here: a kept 41 becomes this bill's number without moving the
    // shared counter, and placing the order again would draw a new one.
    if (const int kept = std::exchange(keptBillNumber, 0); kept > 0) {
      billNumber = kept;
    } else {
      GameData::Instance().AddBillNumber();
      billNumber = GameData::Instance().GetBillNumber();
    }
  }
  // Written down with the bill's number, which a restart keeps.
  if (table) TableVisits::Keep(*table);
}

void OrderForm::AddFoodData(const FoodData& dish) {
  AddOneFoodData(dish);
  if (dish.MainType() != FoodData::FoodType::MainDish) return;
  StreetBuffMgr& buffs = StreetBuffMgr::Instance();
  if (!buffs.IsBuffEffect(BuffEffectType::OrderingFoodDoubleChance)) return;
  const int copies = buffs.GetBuffEffectNum(BuffEffectType::OrderingFoodDoubleChance);
  // Starts at 1 because the dish itself is already in: a buff number of 2 adds one more, and 0 or
  // 1 adds none.
  for (int i = 1; i < copies; ++i) AddOneFoodData(dish);
}

void OrderForm::AddOneFoodData(const FoodData& dish) {
  const engine::Shared<FoodData> copy = FoodManager::CreateFoodData(dish.Id(), dish.Level());
  // Both lists share this one copy, so a score credited through foodDatas also reaches the main
  // dish in foods.
  foodDatas[copy->Id()].push_back(copy);
  if (copy->MainType() == FoodData::FoodType::MainDish) foods.push_back(copy);
}

void OrderForm::AddStaffScore(engine::Shared<StaffData> staff) {
  const engine::Ref<Staff> worker = staff ? Restaurant::Instance().GetStaffListByWork(staff->WorkConfigId()) : nullptr;
  if (!worker) return;
  for (const auto& [dishId, copies] : foodDatas) {
    for (const auto& copy : copies) copy->AddStaffScore(worker->GetStaffScore(), static_cast<int>(staff->JobType()));
  }
}

void OrderForm::ServerFood(bool showfood) {
  // Needs the record that OrderPlaced creates. It is marked served before the table is touched,
  // and stays so if the table throws.
  food_CookRecord->Server();
  try {
    if (showfood) table->SetAllFood();
    table->SetBowl();
    table->CheckOrderState();
  } catch (const std::exception&) {
    engine::Log::Error("ServerFood Error {} === {}", customerGroup ? customerGroup->GetNode().Name() : "no group",
                       table ? table->GetNode().Name() : "no table");
    throw;
  }
}

// --- Patience ---

void OrderForm::SetOrderCompletedTime(engine::Ref<Staff> staff) {
  if (!PraiseManager::IsOpen()) return;

  const float rate = (staff ? PatienceSkill(*staff->GetStaffData()) : 0) +
                     Restaurant::Instance().GetCompAttribute(_floorType).PatienceBonus();
  const engine::List<int>& patience = customerGroup->Config()->patience_time;
  _orderCompletedTime = 0;
  // The bonuses stretch both limits alike: a rate of 0.5 turns a patience of 60 and 100 into 90
  // and 150. Without a waiter only the floor's bonus counts.
  _dissatisfiedTime = (rate + 1) * patience[0];
  _angerTime = (rate + 1) * patience[1];
  for (const auto& customer : customerGroup->Customers()) {
    customer->isOrder = true;
    customer->dissatisfiedTime = _dissatisfiedTime;
    customer->angerTime = _angerTime;
  }
}

void OrderForm::SetBasePraiseBonus() {
  if (!PraiseManager::IsOpen()) return;
  // Reaching a limit already counts as passing it. With limits of 90 and 150, a time of 89 gives
  // 1, 90 gives 0.5 and 150 gives 0.
  _basePraiseBonus = _orderCompletedTime < _dissatisfiedTime ? 1 : _orderCompletedTime < _angerTime ? 0.5f : 0;
  for (const auto& customer : customerGroup->Customers()) customer->isOrder = false;
}

// --- The bill ---

void OrderForm::SetPrice() {
  // Cleared before the early return, since UpdateBill adds to it and would otherwise carry over
  // the tips of an earlier call.
  _foodPraise = 0;
  if (!PraiseManager::IsOpen()) return;

  const float staffTip = StaffSum(IndivAttributeType::Tip);
  // A bonus of 0.5 and a rating increase of 800 give 5800, the number that each guest's roll must
  // stay below.
  const int chance = engine::ToInt(_basePraiseBonus * kCertain +
                                   Restaurant::Instance().GetCompAttribute(_floorType).CustomerRatingIncrease());
  float tips = 0;
  engine::List<int> favourites;
  for (const auto& customer : customerGroup->Customers()) {
    customer->isPraise =
        PraiseManager::GetPraiseNum(favourites, *customer, *this) > 0 && engine::Random::Range(0, kCertain) < chance;
    if (!customer->isPraise) continue;
    for (const int dishId : favourites) tips += TipFor(dishId, staffTip);
  }
  // Made whole only after summing, so the fractions of several tips still count together.
  _foodPraise = engine::ToInt(tips);
}

float OrderForm::CheckoutTipRate() const {
  using enum IndivAttributeType;
  const CompAttribute& floor = Restaurant::Instance().GetCompAttribute(_floorType);
  float rate = StaffSum(CheckoutBonus);
  float bonus = floor.SettleBonus() + FavourTierBonus(CheckoutBonus);
  // The floor's own bonuses come on top of the general ones, and the private room's only on the
  // first floor. The result is a share of the dish prices, not an amount.
  if (_floorType == FloorType::FirstFloor) {
    rate += StaffSum(FirstFloorCheckoutBonus);
    bonus += floor.FirstFloorBonus() + FavourTierBonus(FirstFloorCheckoutBonus);
    if (IsPrivateRoom(table->Region())) bonus += floor.RoomBonus() + FavourTierBonus(RoomTip);
  } else if (_floorType == FloorType::SecondFloor) {
    rate += StaffSum(SecondFloorCheckoutBonus);
    bonus += floor.SecondFloorBonus() + FavourTierBonus(SecondFloorCheckoutBonus);
  }
  return rate + bonus;
}

float OrderForm::EarningsShare() const {
  const CompAttribute& floor = Restaurant::Instance().GetCompAttribute(_floorType);
  const float everywhere = floor.CustomerCheckoutEarningsBonus();
  // A room's bonus replaces the general checkout bonus rather than joining it; the part that
  // counts everywhere is added in each case.
  switch (table->Region()) {
    case RestaurantRegion::Room1: return everywhere + floor.Room1CheckoutEarningsBonus();
    case RestaurantRegion::Room2: return everywhere + floor.Room2CheckoutEarningsBonus();
    case RestaurantRegion::Room3: return everywhere + floor.Room3CheckoutEarningsBonus();
    default: return everywhere + floor.CheckoutEarningsBonus();
  }
}

void OrderForm::UpdateBill() {
  GameData::Instance().SetFirstTable();
  // Must run before the sums below: it sets _foodPraise anew, and the checkout tips are then added
  // to it.
  SetPrice();

  int dishesPrice = 0;
  totalCost = 0;
  priceDetails.clear();
  for (const auto& [dishId, copies] : foodDatas) {
    for (const auto& copy : copies) {
      priceDetails[dishId] += copy->SalePrice();
      totalCost += copy->BuyPrice();
    }
    // Each dish id comes up once, so its finished subtotal enters the sum once.
    dishesPrice += priceDetails[dishId];
  }
  _foodPraise += engine::ToInt(CheckoutTipRate() * dishesPrice);
  gratuity = engine::ToInt(EarningsShare() * dishesPrice);
  // For dishes worth 200, guest tips of 6, a tip rate of 0.25 and a share of 0.125, _foodPraise is
  // 6 + 50 = 56, gratuity is 25 and the total is 281. Both rates apply to the dish prices alone,
  // never to each other's result.
  totalPrice = dishesPrice + _foodPraise + gratuity;
}
