#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A kind of customer. Row n has id n. Times are in seconds; a group takes its members' longest.
struct CustomerConfig : ConfigRow<CustomerConfig> {
  static constexpr std::string_view kName = "CustomerConfig";
  static void Describe(engine::Type<CustomerConfig>& type);

  int res_id = 0;       // PersonConfig id
  float walkSpeed = 0;  // unused
  int waitTime = 0;
  int orderTime = 0;
  int eatTime = 0;
  int billTime = 0;
  engine::List<TextId> walk;        // chat on the way in,
  engine::List<TextId> wait;        // in the queue,
  engine::List<TextId> order;       // before ordering,
  engine::List<TextId> serve;       // waiting for food,
  engine::List<TextId> eat;         // eating,
  engine::List<TextId> bill;        // waiting for the bill,
  engine::List<TextId> leave;       // leaving,
  engine::List<TextId> leaveAngry;  // and leaving without praise
  int talkFlunency = 0;             // chance to talk, in percent
  int talkInterval = 0;
  int maxLevel = 0;                    // unused
  engine::List<int> favorite;          // FoodConfig ids
  engine::List<int> favoriteUnlock;    // favour level that reveals each favourite
  engine::List<int> favoriteScore;     // score bonus of a favourite, per favour level
  engine::List<int> foodProp;          // unused
  engine::List<int> unlockConditions;  // unused
  TextId unlockNotice = 0;             // hint in the handbook while locked
};

// A favour level of customers. The first row is level 0.
struct CustomerLevelConfig : ConfigRow<CustomerLevelConfig> {
  static constexpr std::string_view kName = "CustomerLevelConfig";
  static void Describe(engine::Type<CustomerLevelConfig>& type);

  int exp = 0;     // favour needed to pass it
  int reward = 0;  // item id for reaching it
  int rewardNum = 0;
};

// The bonus for the sum of all favour levels. The first row is sum 0.
struct CustomerScroreConfig : ConfigRow<CustomerScroreConfig> {
  static constexpr std::string_view kName = "CustomerScroreConfig";
  static void Describe(engine::Type<CustomerScroreConfig>& type);

  int score = 0;  // unused
  int tip = 0;    // AttributeConfig id
  TextId des = 0;
};

// A party of customers who come in together.
struct CustomerGroupConfig : ConfigRow<CustomerGroupConfig> {
  static constexpr std::string_view kName = "CustomerGroupConfig";
  static void Describe(engine::Type<CustomerGroupConfig>& type);

  engine::List<int> storyID;     // StoryConfig groups, in the order they are told
  engine::List<int> storyLimit;  // visits needed before each story
  engine::List<int> storyPr;     // chance of each story, in percent
  UnlockCondition unlockConditions;
  engine::List<int> res_ID;         // CustomerConfig id of each member
  int room = 0;                     // CustomerGroupType
  int limit = 0;                    // dishes they order, before bonuses
  int weight = 0;                   // unused
  engine::List<int> patience_time;  // seconds until dissatisfied, and until angry
};

// A path that passers-by walk outside.
struct CustomerPassbyConfig : ConfigRow<CustomerPassbyConfig> {
  static constexpr std::string_view kName = "CustomerPassbyConfig";
  static void Describe(engine::Type<CustomerPassbyConfig>& type);

  engine::List<int> passerby_group;  // PasserbyGroupConfig ids; each wave draws one
  engine::List<float> path;          // waypoints as x, y pairs
  engine::List<int> cd;              // least and most seconds between waves
};

// Passers-by who set off one after another.
struct PasserbyGroupConfig : ConfigRow<PasserbyGroupConfig> {
  static constexpr std::string_view kName = "PasserbyGroupConfig";
  static void Describe(engine::Type<PasserbyGroupConfig>& type);

  engine::List<int> res_ID;  // PasserbyConfig ids
};

// One passer-by.
struct PasserbyConfig : ConfigRow<PasserbyConfig> {
  static constexpr std::string_view kName = "PasserbyConfig";
  static void Describe(engine::Type<PasserbyConfig>& type);

  int res_id = 0;  // PersonConfig id
};

}  // namespace Korvel
