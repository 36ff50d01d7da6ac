/*
 * Pairs names with members for dishes, their research and their stories. The rows form a web of
 * ids: a recipe lists the dishes it can yield, a dish may wait for a story, and a story points
 * back to its dish. Recipes, research levels and dishes' type_id share the FoodSubType values,
 * which tie a dish to its technique.
 */
#include "data/config/rows/FoodRows.h"

#include "engine/core/Type.h"

namespace Korvel {

void FoodConfig::Describe(engine::Type<FoodConfig>& type) {
  // Several lists run in parallel and must be edited together: an entry of upgradeCostId1 takes
  // its count from the same position in upgradeCostNum1, and likewise for 2 and 3. The length of
  // score sets the number of levels, so the other per-level lists have to cover as many. Times are
  // in milliseconds, so 1500 is 1.5 seconds. With a sale price of 200, a gratuity of 500 is a tip
  // of 200 * 500 / 10000 = 10.
  type.Field("id", &FoodConfig::id)
      .Field("sub_id", &FoodConfig::sub_id)
      .Field("type_id", &FoodConfig::type_id)
      .Field("name", &FoodConfig::name)
      .Field("info", &FoodConfig::info)
      .Field("icon", &FoodConfig::icon)
      .Field("sceneIcon", &FoodConfig::sceneIcon)
      .Field("foodquality", &FoodConfig::foodquality)
      .Field("qualitybg", &FoodConfig::qualitybg)
      .Field("foodlevel", &FoodConfig::foodlevel)
      .Field("prepareTime", &FoodConfig::prepareTime)
      .Field("outTime", &FoodConfig::outTime)
      .Field("getExp", &FoodConfig::getExp)
      .Field("exp", &FoodConfig::exp)
      .Field("ingredient", &FoodConfig::ingredient)
      .Field("taste", &FoodConfig::taste)
      .Field("style", &FoodConfig::style)
      .Field("repeat", &FoodConfig::repeat)
      .Field("repeatItem", &FoodConfig::repeatItem)
      .Field("upgradeCost", &FoodConfig::upgradeCost)
      .Field("upgradeCostMoney", &FoodConfig::upgradeCostMoney)
      .Field("upgradeCostId1", &FoodConfig::upgradeCostId1)
      .Field("upgradeCostNum1", &FoodConfig::upgradeCostNum1)
      .Field("upgradeCostId2", &FoodConfig::upgradeCostId2)
      .Field("upgradeCostNum2", &FoodConfig::upgradeCostNum2)
      .Field("upgradeCostId3", &FoodConfig::upgradeCostId3)
      .Field("upgradeCostNum3", &FoodConfig::upgradeCostNum3)
      .Field("limitReward", &FoodConfig::limitReward)
      .Field("limitRewardNum", &FoodConfig::limitRewardNum)
      .Field("score", &FoodConfig::score)
      .Field("sale", &FoodConfig::sale)
      .Field("buy", &FoodConfig::buy)
      .Field("technique_id", &FoodConfig::technique_id)
      .Field("unlockConditions", &FoodConfig::unlockConditions)
      .Field("unlockPrompt", &FoodConfig::unlockPrompt)
      .Field("limit", &FoodConfig::limit)
      .Field("alcohol", &FoodConfig::alcohol)
      .Field("unlocklevel", &FoodConfig::unlocklevel)
      .Field("unlockstreet", &FoodConfig::unlockstreet)
      .Field("unlockstory", &FoodConfig::unlockstory)
      .Field("marklevel", &FoodConfig::marklevel)
      .Field("weight", &FoodConfig::weight)
      .Field("research_weight", &FoodConfig::research_weight)
      .Field("floor", &FoodConfig::floor)
      .Field("gratuity", &FoodConfig::gratuity);
}

void FoodResearchConfig::Describe(engine::Type<FoodResearchConfig>& type) {
  // Row n must have id n, so a recipe inserted in the middle shifts the ids of those after it.
  type.Field("id", &FoodResearchConfig::id)
      .Field("type", &FoodResearchConfig::type)
      .Field("cost", &FoodResearchConfig::cost)
      .Field("need_id", &FoodResearchConfig::need_id)
      .Field("get_id", &FoodResearchConfig::get_id);
}

void ResearchLevelConfig::Describe(engine::Type<ResearchLevelConfig>& type) {
  // An exp of 0 marks the top level, not a free step. In weight, {1, 70, 2, 30} gives tier 1 a
  // share of 70 in 100 and tier 2 the other 30.
  type.Field("id", &ResearchLevelConfig::id)
      .Field("type", &ResearchLevelConfig::type)
      .Field("level", &ResearchLevelConfig::level)
      .Field("exp", &ResearchLevelConfig::exp)
      .Field("attr", &ResearchLevelConfig::attr)
      .Field("weight", &ResearchLevelConfig::weight)
      .Field("icon", &ResearchLevelConfig::icon);
}

void FoodScroreConfig::Describe(engine::Type<FoodScroreConfig>& type) {
  // With bands that start at 0, 100 and 300, a total of 250 belongs to the second one.
  type.Field("id", &FoodScroreConfig::id)
      .Field("score", &FoodScroreConfig::score)
      .Field("price", &FoodScroreConfig::price)
      .Field("des", &FoodScroreConfig::des);
}

void FoodStoryConfig::Describe(engine::Type<FoodStoryConfig>& type) {
  // Here sub_id holds the type of a FoodStoryTypeConfig row, not its id.
  type.Field("id", &FoodStoryConfig::id)
      .Field("sub_id", &FoodStoryConfig::sub_id)
      .Field("food", &FoodStoryConfig::food)
      .Field("picture", &FoodStoryConfig::picture)
      .Field("info", &FoodStoryConfig::info)
      .Field("unlock_info", &FoodStoryConfig::unlock_info);
}

void FoodStoryTypeConfig::Describe(engine::Type<FoodStoryTypeConfig>& type) {
  // Since stories refer to type, changing it cuts a group off from its stories, even when id stays
  // the same.
  type.Field("id", &FoodStoryTypeConfig::id)
      .Field("type", &FoodStoryTypeConfig::type)
      .Field("icon", &FoodStoryTypeConfig::icon)
      .Field("name", &FoodStoryTypeConfig::name)
      .Field("unlock", &FoodStoryTypeConfig::unlock)
      .Field("reward", &FoodStoryTypeConfig::reward);
}

}  // namespace Korvel
