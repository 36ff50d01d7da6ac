/*
 * Supplies the cooking side of a kitchen station, drawing on CookHelper's common cook queue and
 * setting a dish's cooking time when a place takes it. On waking it groups its places by technique
 * and numbers them within each group. The KitchenManager reads the list of techniques to learn
 * what can be cooked.
 */
#include "game/restaurant/kitchen/Cooktop.h"

#include "game/managers/food/FoodData.h"
#include "game/managers/staff/StaffData.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/roles/staff/Staff.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/ProgressHudItems.h"

using engine::Ref;

void Cooktop::NodeConfig::Describe(engine::Type<NodeConfig>& type) {
  type.Base<WorkPlace>().Field("cookType", &NodeConfig::cookType);
}

void Cooktop::NodeConfig::Init(int index) {
  _index = index;
  Clear();
}

void Cooktop::Describe(engine::Type<Cooktop>& type) {
  type.Base<KitchenStation>().Field("foodNodes", &Cooktop::foodNodes);
}

void Cooktop::InitAllNode() {
  for (NodeConfig& place : foodNodes) {
    // Creates the technique's list at its first place. The count before the push is the place's
    // number, so places of techniques A, B, A get 0, 0 and 1.
    PlaceList& ofTechnique = _nodeMap[place.cookType];
    place.Init(ofTechnique.Count());
    // Stores a pointer into foodNodes, so that list must not grow or shrink afterwards, or the
    // pointers would dangle.
    ofTechnique.push_back(&place);
    AddPlace(place);
  }
}

const engine::List<FoodSubType>& Cooktop::CheckCookType() {
  // Rebuilds the member list at each call and returns a reference to it, so a caller sees it
  // change if this is called again. It reads foodNodes directly and does not depend on InitAllNode
  // having run.
  _types.clear();
  for (const NodeConfig& place : foodNodes) {
    if (!_types.Contains(place.cookType)) _types.push_back(place.cookType);
  }
  return _types;
}

void Cooktop::GetQueue(CookData::List& result) const {
  KitchenManager::Instance().GetCookHelper().GetCookQueue(result);
}

void Cooktop::Advance(engine::Shared<CookData> dish, float dt) {
  KitchenManager::Instance().GetCookHelper().TryCookFoodByType(std::move(dish), dt);
}

void Cooktop::Begin(CookData& dish, Ref<Staff> staff) {
  // With no one at the place the dish cooks on the floor's bonuses alone and earns no staff score.
  if (!staff) return dish.SetCookTime(0, nullptr);

  FoodData& food = *dish.GetFoodData();
  dish.SetCookTime(staff->GetCookingFoodAttributeValue(food.FoodStyle()), staff);
  // Unlike at the chopping table, the score here also depends on the dish's technique and its own
  // score.
  food.AddStaffScore(staff->GetScore(food.SubType(), food.Score()), static_cast<int>(staff->GetStaffData()->JobType()));
}

Ref<DishProgressHudItem> Cooktop::AddHud(Ref<engine::Node> target) {
  const auto item = HudManager::Instance().AddHud<CookingHudItem>(target);
  item->SetAddProgressHud(nullptr, ProgressKind::Cook);
  return item;
}
