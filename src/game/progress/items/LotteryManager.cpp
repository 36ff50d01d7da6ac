/*
 * Draws prizes by weight and applies them. OnCreate sorts the rows into groups and adds up their
 * weights, GetLotteryData picks a row and settles the prize id, and Apply hires, researches or
 * marks the prize as owed. The roll is made over the summed weight but resolved by walking the
 * list, so both must cover the same rows.
 */
#include "game/progress/items/LotteryManager.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ItemRows.h"
#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/talents/TalentMgr.h"
#include "game/progress/items/PropsManager.h"

namespace {

int PrizeIdOf(const Korvel::LotteryConfig& row) {
  switch (static_cast<LotteryItemType>(row.type)) {
    case LotteryItemType::Item: return row.itemid;
    case LotteryItemType::Card: return row.cardid;
    case LotteryItemType::Recipe:
      // With a range, FoodManager picks the dish at each draw, so one row can give different
      // dishes; `foodid` serves only when the range is empty.
      return row.foodrange.empty() ? row.foodid : FoodManager::Instance().GetLotteryFoodId(row.foodrange);
    default: return row.staffid;
  }
}

RewardItemData As(LotteryItemType type, RewardItemData record) {
  record.type = type;
  return record;
}

}  // namespace

void LotteryManager::OnCreate() {
  for (const Row row : Korvel::ConfigMgr::GetAll<Korvel::LotteryConfig>()) {
    // A negative weight would shrink the total, and a first row of weight 0 would still win on a
    // roll of 0.
    if (row->weights <= 0) continue;
    lotteryListMap[row->subid].push_back(row);
    lotteryProbabilityMap[row->subid] += row->weights;
  }
}

LotteryManager::Row LotteryManager::GetLotteryConfig(int subId) const {
  const auto group = GetLotteryConfigList(subId);
  if (!group) return {};
  // A roll on the border goes to the earlier row, so the first row has one chance more than its weight, the last one
  // less.
  int roll = engine::Random::Range(0, lotteryProbabilityMap.At(subId));
  // With weights 30 and 70, a roll of 30 drops to 0 and takes the first row; a roll of 31 leaves
  // 1, then falls to -69 and takes the second.
  return group->Find([&](Row row) { return (roll -= row->weights) <= 0; });
}

RewardItemData LotteryManager::GetLotteryData(int subId) const {
  RewardItemData drawn;
  const Row row = GetLotteryConfig(subId);
  if (!row) {
    engine::Log::Error("lottery group {} has no prizes", subId);
    return drawn;
  }
  drawn.type = static_cast<LotteryItemType>(row->type);
  drawn.itemId = PrizeIdOf(*row);
  // A row with no count, or a negative one, still gives one.
  drawn.num = std::max(row->itemnum, 1);
  return drawn;
}

LotteryManager::Prize LotteryManager::Apply(const RewardItemData& drawn) {
  using enum LotteryItemType;
  // The empty record of a failed draw passes through unchanged; further down it would be handled
  // as staff.
  if (drawn.type == None && drawn.itemId == 0) return {drawn};
  switch (drawn.type) {
    case Card: return {As(Item, TalentMgr::Instance().GetTalentItemData(drawn.itemId, drawn.num)), true};
    case Item: return {As(Item, PropsManager::Instance().GetEverythingItemData(drawn.itemId, drawn.num)), true};
    case Recipe: {
      FoodManager& dishes = FoodManager::Instance();
      const auto result = dishes.ResearchOneFood(drawn.itemId);
      // The dish is researched already, so the prize is not owed; its result is queued here to be
      // shown.
      dishes.FoodShowList().push_back(result);
      return {As(Recipe, dishes.GetFoodItemData(result))};
    }
    default: {
      const RewardItemData hired = StaffManager::Instance().GetStaffItemData(drawn);
      // An id other than the drawn one means that something was given in place of the staff
      // member, so the line is labelled as an item.
      return {As(hired.itemId == drawn.itemId ? Staff : Item, hired)};
    }
  }
}
