// How a group chooses its dishes.

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/LevelRows.h"
#include "data/save/GameData.h"
#include "engine/services/Random.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/util/UtilTool.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/food/FoodManager.h"
#include "game/progress/challenges/CheckpointMgr.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/guests/Customer.h"
#include "game/restaurant/guests/CustomerData.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/tables/Table.h"

using engine::Random;

namespace {

// The draw runs from 0 to 9999: a weight of 2500 passes one time in four, 0 never passes and 10000
// always does.
bool Chance(int basisPoints) { return Random::Range(0, 10000) < basisPoints; }

// How much groups of a type like a dish; they never order one of weight 0.
int WeightOf(const Korvel::FoodConfig& dish, int groupType) {
  return FoodManager::GetFoodCustomerGroupTypeWeight(dish.weight, groupType);
}

// The player's dishes of a type that the kitchen can make and groups of this type order.
OrderForm::FoodList GetAllFoodDatas(FoodData::FoodType type, int groupType) {
  OrderForm::FoodList menu;
  for (const auto technique : KitchenManager::Instance().FoodSubTypes()) {
    const OrderForm::FoodList ofTechnique = FoodManager::Instance().GetUnlockFoodDatas(type, technique);
    menu.Append(ofTechnique.Where([=](const auto& dish) { return WeightOf(*dish->Config(), groupType) > 0; }));
  }
  return menu;
}

// Which entry of the restaurant's lists of drinks applies.
int DrinksIndex(RestaurantRegion region) {
  return region == RestaurantRegion::Lobby ? 0 : region == RestaurantRegion::SecondFloor ? 2 : 1;
}

}  // namespace

void CustomerGroup::PlaceOrder() {
  // The very first table gets a fixed list of dishes, with no favourites and no drinks.
  if (GameData::Instance().IsFirstTable()) return FirstTablePlaceFood();

  // Outside the second floor the size of the menu caps the order: a count of 6 with 4 dishes on
  // the menu gives 4, while the second floor still orders 6.
  LobbyPlaceFood(/*isUseFoodCount=*/table->Region() != RestaurantRegion::SecondFloor);
  const Restaurant& restaurant = Restaurant::Instance();
  const int drinks = DrinksIndex(table->Region());
  PlaceDrinks(restaurant.drinksWeightList[drinks], restaurant.drinksNumList[drinks]);
}

void CustomerGroup::PlaceCheckOrder() {
  for (const auto& dish : CheckpointMgr::Instance().GetCheckFoodDatas()) order->AddFoodData(*dish);
}

void CustomerGroup::FirstTablePlaceFood() {
  for (const int dishId : Restaurant::Instance().firstTableFoods) {
    // An id for which the food manager has no data is left out.
    if (const auto dish = FoodManager::Instance().GetFoodData(dishId)) order->AddFoodData(*dish);
  }
}

void CustomerGroup::LobbyPlaceFood(bool isUseFoodCount) {
  const OrderForm::FoodList menu = GetAllFoodDatas(FoodData::FoodType::MainDish, config->room);
  if (menu.empty()) return;

  const int favoWeight = Restaurant::Instance().FavoWeight();
  int count = config->limit + GetExtraOrderNum();
  if (isUseFoodCount) count = std::min(count, menu.Count());
  if (CustomerCount() == 1) {
    GameDebug::Log(fmt::format("单个顾客点单:菜单数量{},配置表数量{}当前数量:{}", menu.Count(), config->limit, count));
  }

  engine::List<int> weights;
  // Keeps the order of `menu`, because the index drawn from the weights is used on the menu below.
  for (const auto& dish : menu) weights.push_back(WeightOf(*dish->Config(), config->room));
  for (int i = 0; i < count; ++i) {
    // Members take turns: with three guests, five dishes go to members 0, 1, 2, 0 and 1. A
    // favourite that gets ordered uses up the turn; otherwise a dish from the menu fills it. The
    // group must have a member, or the remainder would divide by zero.
    if (!IsFavorite(*customers[i % CustomerCount()], favoWeight))
      order->AddFoodData(*menu[UtilTool::RandomIndex(weights)]);
  }
}

void CustomerGroup::RoomPlaceFood() {
  const OrderForm::FoodList menu = GetAllFoodDatas(FoodData::FoodType::MainDish, config->room);
  // An empty menu gives a count of 0 or less, so Pick is never handed an empty list.
  const int count = std::min(menu.Count(), config->limit + GetExtraOrderNum());
  for (int i = 0; i < count; ++i) {
    if (IsFavorite(*customers[i % CustomerCount()], Restaurant::Instance().FavoWeight())) continue;
    // Unlike in the lobby, the weights only decide what is on the menu, and every dish on it has
    // the same chance.
    order->AddFoodData(*Random::Pick(menu));
  }
}

void CustomerGroup::PlaceDrinks(int weight, int num) {
  const OrderForm::FoodList drinks = GetAllFoodDatas(FoodData::FoodType::Drink, config->room);
  if (drinks.empty()) return;
  // Each chance is rolled separately, and a drink may repeat: three guests with a `num` of 2 make
  // six rolls, for anything from no drinks to six.
  for (int i = 0; i < num * CustomerCount(); ++i) {
    if (Chance(weight)) order->AddFoodData(*Random::Pick(drinks));
  }
}

int CustomerGroup::GetExtraOrderNum() {
  // A chance, then the least and the most dishes.
  const engine::List<int>& extra = LevelManager::Instance().PlayerLevelConfig()->extraOrder;
  // A list of 3000, 1, 3 gives one to three more dishes in 30% of cases. With two entries the
  // number is fixed, and with fewer there is no extra.
  if (extra.empty() || !Chance(extra[0]) || extra.Count() < 2) return 0;
  return extra.Count() == 2 ? extra[1] : Random::Range(extra[1], extra[2] + 1);
}

bool CustomerGroup::IsFavorite(Customer& customer, int weight) {
  if (!Chance(weight)) return false;

  const Korvel::CustomerConfig& kind = *customer.Config();
  const auto favour = GameData::Instance().GetUnlockCustomerData(kind.id);
  engine::List<int> candidates;
  for (int i = 0; i < kind.favoriteUnlock.Count(); ++i) {
    // favoriteUnlock[i] is the level that favorite[i] needs: with 0, 2 and 5, a guest at level 3
    // can wish for the first two. A guest without a record counts as level 0.
    if ((favour ? favour->FavoLv() : 0) < kind.favoriteUnlock[i]) continue;
    const auto dish = GameDataHelp::Instance().GetFoodConfigById(kind.favorite[i]);
    // A favourite still has to suit the type of group, just like the dishes on the menu.
    if (dish && WeightOf(*dish, config->room) > 0) candidates.push_back(dish->id);
  }
  if (candidates.empty()) return false;

  const int wishId = Random::Pick(candidates);
  const auto wish = FoodManager::Instance().GetFoodData(wishId);
  if (wish) {
    order->AddFoodData(*wish);
  } else {
    // The wish is drawn from the configured dishes, not from the player's, so it may be one that
    // cannot be ordered. It is noted on the customer, and the false result lets the caller order
    // something else in its place.
    customer.UnlockFavoFoodIds().push_back(wishId);
  }
  return wish != nullptr;
}
