/*
 * Supplies the preparation side of a kitchen station: which queue it draws on, how a dish is
 * advanced, and how long a dish takes once a place has it. The queue and the progress belong to
 * the KitchenManager's CookHelper, so the table itself holds only its places. Begin sets the
 * dish's time from the staff member at hand, and Advance then passes the elapsed time on until
 * CookHelper moves the dish to the cook queue.
 */
#include "game/restaurant/kitchen/ChoppingTable.h"

#include "engine/services/Format.h"
#include "framework/core/debug/GameDebug.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/staff/StaffData.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/roles/staff/Staff.h"
#include "game/roles/staff/StaffSkill.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/ProgressHudItems.h"

using engine::Ref;

void ChoppingTable::NodeConfig::Describe(engine::Type<NodeConfig>& type) { type.Base<WorkPlace>(); }

void ChoppingTable::Describe(engine::Type<ChoppingTable>& type) {
  type.Base<KitchenStation>().Field("foodNodes", &ChoppingTable::foodNodes);
}

void ChoppingTable::Awake() {
  InitAllNode();
  ClearAllNode();
}

void ChoppingTable::InitAllNode() {
  // Iterates by reference, so that AddPlace is given the element of foodNodes itself and not a
  // copy made by the loop.
  for (NodeConfig& place : foodNodes) AddPlace(place);
}

void ChoppingTable::GetQueue(CookData::List& result) const {
  KitchenManager::Instance().GetCookHelper().GetPrepareQueue(result);
}

void ChoppingTable::Advance(engine::Shared<CookData> dish, float dt) {
  KitchenManager::Instance().GetCookHelper().TryPrepareFood(std::move(dish), dt);
}

void ChoppingTable::Begin(CookData& dish, Ref<Staff> staff) {
  // Without staff the dish still gets a time, from the floor's bonuses alone, and no score is
  // added. The code below dereferences staff, so this must come first.
  if (!staff) return dish.SetPrepareTime(0, /*isComplete=*/false, nullptr);

  FoodData& food = *dish.GetFoodData();
  StaffData& record = *staff->GetStaffData();
  const bool isInstant = record.GetUsePrepare(StaffSkill::SkillType::InstantPrep);
  // An instant dish ignores efficiency, so the attribute is not looked up and 0 is passed.
  const float efficiency = isInstant ? 0 : staff->GetPrepareFoodAttributeValue(food.FoodStyle());
  GameDebug::Log(
      fmt::format("备菜员工名字：{}，员工加成:{},{}", record.Name(), efficiency, engine::ToText(food.FoodStyle())));
  dish.SetPrepareTime(efficiency, isInstant, staff);
  food.AddStaffScore(staff->GetStaffScore(), static_cast<int>(record.JobType()));
}

Ref<DishProgressHudItem> ChoppingTable::AddHud(Ref<engine::Node> target) {
  const auto item = HudManager::Instance().AddHud<PrepareHudItem>(target);
  item->SetAddProgressHud(nullptr, ProgressKind::Prepare);
  return item;
}
