#pragma once

#include "data/config/rows/FoodRows.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/singletons/Singleton.h"

// The rules of the food stories: each story type groups the stories of some dishes, a story opens with its dish, and a
// type whose dishes are all owned pays its reward once.
class FoodStoryMgr : public Korvel::Singleton<FoodStoryMgr> {
 public:
  using Stories = Korvel::RowList<Korvel::FoodStoryConfig>;
  using TypeRow = engine::Ptr<const Korvel::FoodStoryTypeConfig>;

  static bool IsUnLock(const Korvel::FoodStoryTypeConfig& type);
  // Whether a dish that is not owned can be had now, by research or the market.
  static bool IsObtainable(const Korvel::FoodConfig& food);
  // The type's stories whose dish has a row, in table order.
  Stories GetFoodConfigList(int type) const;
  // Stories of the type whose dish the player owns.
  int GetCurFoodStoryCount(int type) const;
  // Every story of the type, also one whose dish has no row.
  int GetMaxFoodStoryCount(int type) const;
  // The type of the first story about the dish; null when no story tells of it.
  TypeRow GetFoodStoryTypeConfigToFoodId(int foodId) const;

 protected:
  void OnCreate() override;

 private:
  Stories StoriesOf(int type) const;

  engine::OrderedMap<int, Stories> Map;
};
