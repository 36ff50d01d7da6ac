#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A dish or drink; `sub_id` is its FoodType. "Per level" lists start at level 0.
struct FoodConfig : ConfigRow<FoodConfig> {
  static constexpr std::string_view kName = "FoodConfig";
  static void Describe(engine::Type<FoodConfig>& type);

  int type_id = 0;  // FoodSubType: its technique
  TextId name = 0;
  TextId info = 0;
  std::string icon;
  std::string sceneIcon;               // sprite on a table
  int foodquality = 0;                 // FoodQuality
  std::string qualitybg;               // frame sprite
  int foodlevel = 0;                   // research tier
  engine::List<int> prepareTime;       // per level, in milliseconds
  engine::List<int> outTime;           // cooking time per level, in milliseconds
  int getExp = 0;                      // player experience for unlocking it
  engine::List<int> exp;               // unused
  engine::List<int> ingredient;        // item ids shown in its detail
  int taste = 0;                       // unused
  int style = 0;                       // FoodStyleType: its cuisine and food-story group
  int repeat = 0;                      // dish experience when research yields it again
  ItemPairs repeatItem;                // granted when research yields it again
  engine::List<int> upgradeCost;       // dish experience per level-up
  engine::List<int> upgradeCostMoney;  // gold per level-up
  engine::List<int> upgradeCostId1;    // up to three further items per level-up, with their counts
  engine::List<int> upgradeCostNum1;
  engine::List<int> upgradeCostId2;
  engine::List<int> upgradeCostNum2;
  engine::List<int> upgradeCostId3;
  engine::List<int> upgradeCostNum3;
  int limitReward = 0;                 // unused
  int limitRewardNum = 0;              // unused
  engine::List<int> score;             // per level; its length is the number of levels
  engine::List<int> sale;              // price per level
  int buy = 0;                         // cost of one serving
  int technique_id = 0;                // unused
  engine::List<int> unlockConditions;  // player level needed per level-up
  TextId unlockPrompt = 0;             // hint while it is locked
  int limit = 0;                       // unused
  int alcohol = 0;                     // unused
  int unlocklevel = 0;                 // player level from which it can be had
  int unlockstreet = 0;                // MapConfig to finish first; 0 is none
  int unlockstory = 0;                 // FoodStoryConfig whose dish comes first; 0 is none
  int marklevel = 0;                   // market level from which the menu offers it
  engine::List<int> weight;            // pairs: CustomerGroupType, how often such groups order it
  engine::List<int> research_weight;   // the first is its weight in research; empty keeps it out
  engine::List<int> floor;             // unused
  engine::List<int> gratuity;          // tip per level, in 1/10000 of the price
};

// A research recipe. Row n has id n.
struct FoodResearchConfig : ConfigRow<FoodResearchConfig> {
  static constexpr std::string_view kName = "FoodResearchConfig";
  static void Describe(engine::Type<FoodResearchConfig>& type);

  int type = 0;               // FoodSubType
  int cost = 0;               // unused
  engine::List<int> need_id;  // ingredient items that must all be chosen
  engine::List<int> get_id;   // dishes it can yield
};

// A research level of one technique. Row n has id n.
struct ResearchLevelConfig : ConfigRow<ResearchLevelConfig> {
  static constexpr std::string_view kName = "ResearchLevelConfig";
  static void Describe(engine::Type<ResearchLevelConfig>& type);

  int type = 0;  // FoodSubType
  int level = 0;
  int exp = 0;               // points to the next level; 0 at the top
  int attr = 0;              // unused
  engine::List<int> weight;  // pairs: research tier, weight
  std::string icon;          // unused
};

// A rating band of the menu's total score. Row n has id n.
struct FoodScroreConfig : ConfigRow<FoodScroreConfig> {
  static constexpr std::string_view kName = "FoodScroreConfig";
  static void Describe(engine::Type<FoodScroreConfig>& type);

  int score = 0;  // least total of the band
  int price = 0;  // unused
  TextId des = 0;
};

// The story of a dish; `sub_id` is its group's FoodStoryTypeConfig type.
struct FoodStoryConfig : ConfigRow<FoodStoryConfig> {
  static constexpr std::string_view kName = "FoodStoryConfig";
  static void Describe(engine::Type<FoodStoryConfig>& type);

  int food = 0;            // FoodConfig id
  std::string picture;     // unused
  TextId info = 0;         // shown once the dish is owned
  TextId unlock_info = 0;  // shown until then
};

// A group of food stories, found by `type`.
struct FoodStoryTypeConfig : ConfigRow<FoodStoryTypeConfig> {
  static constexpr std::string_view kName = "FoodStoryTypeConfig";
  static void Describe(engine::Type<FoodStoryTypeConfig>& type);

  int type = 0;
  std::string icon;
  TextId name = 0;
  int unlock = 0;    // player level that opens it
  ItemPairs reward;  // for owning all its dishes
};

}  // namespace Korvel
