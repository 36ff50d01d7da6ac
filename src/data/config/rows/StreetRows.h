#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A city on the world map.
struct WorldMapConfig : ConfigRow<WorldMapConfig> {
  static constexpr std::string_view kName = "WorldMapConfig";
  static void Describe(engine::Type<WorldMapConfig>& type);

  TextId name = 0;
  engine::List<int> map;  // MapConfig ids, in order
};

// One street board.
struct MapConfig : ConfigRow<MapConfig> {
  static constexpr std::string_view kName = "MapConfig";
  static void Describe(engine::Type<MapConfig>& type);

  TextId name = 0;
  TextId des = 0;
  int unlock_map = 0;    // map that comes first
  int unlock_level = 0;  // player level needed
  int coin = 0;          // item id of its currency
  int coin_reset = 0;    // above 0: the next map's score starts at 0
  int start_story = 0;
  int end_story = 0;
  engine::List<int> middle_story;   // pairs: squares owned, story id
  int random = 0;                   // roles kept on the board from `random_weight`
  engine::List<int> random_weight;  // pairs: StreetRandomConfig id, weight
  int random2 = 0;                  // the same for a second pool
  engine::List<int> random_weight2;
  ItemPairs reward;  // for finishing it
  std::string picture;
  std::string map_url;            // template of the board
  int eventgold = 0;              // multiplies the street points from events
  engine::List<int> unlock_food;  // FoodConfig ids offered here
  engine::List<int> extra_bonus;  // quadruples: chance in 1/10000, item id, count, times allowed
  engine::List<int> dice_fix;     // the first rolls
  engine::List<int> npc_fix;      // pairs: StreetRandomConfig id, square it starts on
  engine::List<int> boss_battle;  // pairs: score needed, StreetBattleConfig id
  ItemPairs stimulate_cost;       // price of each boost before a battle
};

// A square of a board; `sub_id` is its number there. Row n has id n.
struct StreetConfig : ConfigRow<StreetConfig> {
  static constexpr std::string_view kName = "StreetConfig";
  static void Describe(engine::Type<StreetConfig>& type);

  int map = 0;    // MapConfig id
  int level = 0;  // unused
  int cell = 0;
  std::string icon;
  std::string bonus_icon;
  std::string reward_icon;
  engine::List<int> type;    // the first is its GridType
  engine::List<int> param1;  // by type: lottery groups, battle ids, or gold
  engine::List<int> score;   // least and most street points for landing
  ItemPairs fixed_rewards;
  engine::List<int> dice_points;   // pairs for rolls from here: points, weight
  int investorsid = 0;             // unused
  engine::List<int> random;        // chance of a random event in 1/10000, and its fall per hit
  engine::List<int> random_event;  // pairs: StreetRandomEventConfig id, weight
  ItemPairs first_rewards;
  TextId desc = 0;
  int belong = 0;  // MonopolyBelongType at the start
};

// A street level. Row n is level n.
struct StreetLevelConfig : ConfigRow<StreetLevelConfig> {
  static constexpr std::string_view kName = "StreetLevelConfig";
  static void Describe(engine::Type<StreetLevelConfig>& type);

  int level = 0;
  engine::List<int> celllevel;  // highest investment level per slot; 0 locks the slot
  engine::List<int> attr;       // base value of each slot's effect
  ItemPairs reward;             // for passing the level
  int lottery = 0;              // group drawn when `reward` is empty
  int kudos = 0;                // multiplies prestige, in 1/10000
};

// A level of a street investment; `sub_id` is the slot. Row n has id n.
struct CellLevelConfig : ConfigRow<CellLevelConfig> {
  static constexpr std::string_view kName = "CellLevelConfig";
  static void Describe(engine::Type<CellLevelConfig>& type);

  int level = 0;
  TextId name = 0;
  TextId desc = 0;  // formatted with `desc2`
  std::string icon;
  int level_icon = 0;
  std::string quanlity;  // unused
  int cost = 0;          // gold for the next level
  int type = 0;          // 2 idle cap, 3 items at intervals, 4 lower tax, 5 faster dice
  engine::List<int> param1;
  engine::List<int> param2;
  engine::List<int> cell;  // unused
  engine::List<int> attr;  // AttributeConfig ids; slot 1 only
  engine::List<std::string> desc2;
};

// A constant of the street, by EnumMonopolyGlobal. Row n has id n.
struct StreetGlobalConfig : ConfigRow<StreetGlobalConfig> {
  static constexpr std::string_view kName = "StreetGlobalConfig";
  static void Describe(engine::Type<StreetGlobalConfig>& type);

  engine::List<int> param;
};

// A restaurant buff, won from street tasks.
struct StreetBuffConfig : ConfigRow<StreetBuffConfig> {
  static constexpr std::string_view kName = "StreetBuffConfig";
  static void Describe(engine::Type<StreetBuffConfig>& type);

  TextId name = 0;
  TextId des = 0;
  std::string icon;
  engine::List<int> effect;  // pairs: BuffEffectType, value
  int time = 0;              // milliseconds
  int prop = 0;              // chance in 1/10000; 0 is always
  int cd = 0;                // milliseconds
};

// A street task. Row n has id n.
struct StreetTaskConfig : ConfigRow<StreetTaskConfig> {
  static constexpr std::string_view kName = "StreetTaskConfig";
  static void Describe(engine::Type<StreetTaskConfig>& type);

  TextId name = 0;
  std::string icon;
  std::string picture;
  int type = 0;       // MonopolyTaskType; also its TaskRewardConfig chain
  int item = 0;       // item whose count is the progress
  int level = 0;      // MapConfig that must be open
  int time_type = 0;  // 3: windows of `time[0]` days
  engine::List<int> time;
  ItemPairs bigreward;        // shown as the main prize
  engine::List<int> lottery;  // item id, least and most count
  int lotterylimit = 0;       // such rewards per window
};

// A reward level of a street task; `sub_id` is the task's type. Row n has id n.
struct TaskRewardConfig : ConfigRow<TaskRewardConfig> {
  static constexpr std::string_view kName = "TaskRewardConfig";
  static void Describe(engine::Type<TaskRewardConfig>& type);

  int level = 0;
  int target = 0;  // count of the task's item needed
  int buff = 0;    // StreetBuffConfig granted; 0 is none
  ItemPairs reward;
  int cell = 0;  // unused
};

// A role that turns up on the board.
struct StreetRandomConfig : ConfigRow<StreetRandomConfig> {
  static constexpr std::string_view kName = "StreetRandomConfig";
  static void Describe(engine::Type<StreetRandomConfig>& type);

  std::string role;  // its figure
  int type = 0;      // EnumMonopolyRoleType, which decides what `param` means
  engine::List<int> param;
  int role_move = 0;  // above 0: it walks
};

// A random event on a square.
struct StreetRandomEventConfig : ConfigRow<StreetRandomEventConfig> {
  static constexpr std::string_view kName = "StreetRandomEventConfig";
  static void Describe(engine::Type<StreetRandomEventConfig>& type);

  TextId name = 0;
  int type = 0;  // unused
  ItemPairs param;
  int extra = 0;  // above 0: the map's extra bonus is added
  TextId extra_desc = 0;
};

// A branch store; `sub_id` is its MapConfig id. Row n has id n.
struct BranchStoreConfig : ConfigRow<BranchStoreConfig> {
  static constexpr std::string_view kName = "BranchStoreConfig";
  static void Describe(engine::Type<BranchStoreConfig>& type);

  std::string icon;
  engine::List<int> work_unlock;  // level that opens each staff slot
  engine::List<int> grid_job;     // job of each slot
  int unlock = 0;                 // map to finish first
  int score = 0;
  float profit_ratio = 0;  // unused
  int base_profit = 0;
};

}  // namespace Korvel
