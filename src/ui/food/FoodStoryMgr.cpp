/*
 * Groups the story table by story type once, when the singleton is created, and answers each
 * question by joining those groups with the dishes in FoodManager and the levels in the save,
 * which are read anew on every call.
 */
#include "ui/food/FoodStoryMgr.h"

#include "data/config/GameDataHelp.h"
#include "data/save/GameData.h"
#include "game/managers/food/FoodManager.h"

void FoodStoryMgr::OnCreate() {
  // The key is the story's sub_id, so callers must pass a type row's `type`, not its `id`. Pushing
  // in table order keeps each group in that order.
  for (const auto& story : GameDataHelp::Instance().GetAllFoodStoryConfig()) Map[story->sub_id].push_back(story);
}

FoodStoryMgr::Stories FoodStoryMgr::StoriesOf(int type) const { return Map.Get(type); }

bool FoodStoryMgr::IsUnLock(const Korvel::FoodStoryTypeConfig& type) {
  return GameData::Instance().GetPlayerLevel() >= type.unlock;
}

bool FoodStoryMgr::IsObtainable(const Korvel::FoodConfig& food) {
  return FoodManager::Instance().IsUnlockFood(&food) && GameData::Instance().GetMarketLevel() >= food.marklevel;
}

FoodStoryMgr::Stories FoodStoryMgr::GetFoodConfigList(int type) const {
  return StoriesOf(type).Where(
      [](const auto& story) { return GameDataHelp::Instance().GetFoodConfigById(story->food) != nullptr; });
}

int FoodStoryMgr::GetCurFoodStoryCount(int type) const {
  return StoriesOf(type)
      .Where([](const auto& story) { return FoodManager::Instance().IsUnlockFood(story->food); })
      .Count();
}

int FoodStoryMgr::GetMaxFoodStoryCount(int type) const { return StoriesOf(type).Count(); }

FoodStoryMgr::TypeRow FoodStoryMgr::GetFoodStoryTypeConfigToFoodId(int foodId) const {
  for (const auto& story : GameDataHelp::Instance().GetAllFoodStoryConfig()) {
    if (story->food == foodId) return GameDataHelp::Instance().GetFoodStoryToTypeConfigById(story->sub_id);
  }
  // Also reached when the dish id is unknown, so callers have to test the result.
  return nullptr;
}
