/*
 * Ties text field names to the members of the rows behind the street boards: cities, maps,
 * squares, levels, investments, buffs, tasks, random roles and events, and branch stores. A city
 * lists its maps, a square names its map, and a map or square picks random roles or events from
 * weighted lists of ids. Tasks lead to a chain of reward rows, which can grant buffs. Each
 * Describe only passes names and member pointers to the type description, and none depends on
 * another having run.
 */
#include "data/config/rows/StreetRows.h"

#include "engine/core/Type.h"

namespace Korvel {

void WorldMapConfig::Describe(engine::Type<WorldMapConfig>& type) {
  type.Field("id", &WorldMapConfig::id).Field("name", &WorldMapConfig::name).Field("map", &WorldMapConfig::map);
}

// Several members are flat lists that are read in fixed groups, so adding or dropping a single
// number shifts the meaning of all that follow.
void MapConfig::Describe(engine::Type<MapConfig>& type) {
  // `middle_story` {5, 101, 12, 102} ties story 101 to five owned squares and story 102 to twelve.
  // `extra_bonus` goes in fours: {500, 7, 2, 3} is a 5 percent chance of two of item 7, at most
  // three times.
  type.Field("id", &MapConfig::id)
      .Field("name", &MapConfig::name)
      .Field("des", &MapConfig::des)
      .Field("unlock_map", &MapConfig::unlock_map)
      .Field("unlock_level", &MapConfig::unlock_level)
      .Field("coin", &MapConfig::coin)
      .Field("coin_reset", &MapConfig::coin_reset)
      .Field("start_story", &MapConfig::start_story)
      .Field("end_story", &MapConfig::end_story)
      .Field("middle_story", &MapConfig::middle_story)
      .Field("random", &MapConfig::random)
      .Field("random_weight", &MapConfig::random_weight)
      .Field("random2", &MapConfig::random2)
      .Field("random_weight2", &MapConfig::random_weight2)
      .Field("reward", &MapConfig::reward)
      .Field("picture", &MapConfig::picture)
      .Field("map_url", &MapConfig::map_url)
      .Field("eventgold", &MapConfig::eventgold)
      .Field("unlock_food", &MapConfig::unlock_food)
      .Field("extra_bonus", &MapConfig::extra_bonus)
      .Field("dice_fix", &MapConfig::dice_fix)
      .Field("npc_fix", &MapConfig::npc_fix)
      .Field("boss_battle", &MapConfig::boss_battle)
      .Field("stimulate_cost", &MapConfig::stimulate_cost);
}

// `id` numbers the squares across the whole table and `sub_id` only within a board, so `sub_id`
// needs `map` beside it to name one square.
void StreetConfig::Describe(engine::Type<StreetConfig>& type) {
  // `random` {3000, 500} starts at a 30 percent chance and drops to 25 after one hit.
  // `random_event` {1, 30, 2, 70} then favours event 2, with 70 parts of the total weight of 100.
  type.Field("id", &StreetConfig::id)
      .Field("sub_id", &StreetConfig::sub_id)
      .Field("map", &StreetConfig::map)
      .Field("level", &StreetConfig::level)
      .Field("cell", &StreetConfig::cell)
      .Field("icon", &StreetConfig::icon)
      .Field("bonus_icon", &StreetConfig::bonus_icon)
      .Field("reward_icon", &StreetConfig::reward_icon)
      .Field("type", &StreetConfig::type)
      .Field("param1", &StreetConfig::param1)
      .Field("score", &StreetConfig::score)
      .Field("fixed_rewards", &StreetConfig::fixed_rewards)
      .Field("dice_points", &StreetConfig::dice_points)
      .Field("investorsid", &StreetConfig::investorsid)
      .Field("random", &StreetConfig::random)
      .Field("random_event", &StreetConfig::random_event)
      .Field("first_rewards", &StreetConfig::first_rewards)
      .Field("desc", &StreetConfig::desc)
      .Field("belong", &StreetConfig::belong);
}

// `celllevel` and `attr` are both indexed by investment slot, so a new slot needs an entry in
// each. A `kudos` of 12000 turns 100 prestige into 120.
void StreetLevelConfig::Describe(engine::Type<StreetLevelConfig>& type) {
  type.Field("id", &StreetLevelConfig::id)
      .Field("level", &StreetLevelConfig::level)
      .Field("celllevel", &StreetLevelConfig::celllevel)
      .Field("attr", &StreetLevelConfig::attr)
      .Field("reward", &StreetLevelConfig::reward)
      .Field("lottery", &StreetLevelConfig::lottery)
      .Field("kudos", &StreetLevelConfig::kudos);
}

// The row number identifies one level of one slot, while `sub_id` gathers the levels of a slot.
// `cost` sits on the level being left: the price of going from level 2 to 3 is in the level 2 row.
// `type` decides which effect `param1` and `param2` serve.
void CellLevelConfig::Describe(engine::Type<CellLevelConfig>& type) {
  type.Field("id", &CellLevelConfig::id)
      .Field("sub_id", &CellLevelConfig::sub_id)
      .Field("level", &CellLevelConfig::level)
      .Field("name", &CellLevelConfig::name)
      .Field("desc", &CellLevelConfig::desc)
      .Field("icon", &CellLevelConfig::icon)
      .Field("level_icon", &CellLevelConfig::level_icon)
      .Field("quanlity", &CellLevelConfig::quanlity)
      .Field("cost", &CellLevelConfig::cost)
      .Field("type", &CellLevelConfig::type)
      .Field("param1", &CellLevelConfig::param1)
      .Field("param2", &CellLevelConfig::param2)
      .Field("cell", &CellLevelConfig::cell)
      .Field("attr", &CellLevelConfig::attr)
      .Field("desc2", &CellLevelConfig::desc2);
}

// `param` is a list even where a constant is a single number, which is then its first entry.
void StreetGlobalConfig::Describe(engine::Type<StreetGlobalConfig>& type) {
  type.Field("id", &StreetGlobalConfig::id).Field("param", &StreetGlobalConfig::param);
}

// Times are in milliseconds, unlike the seconds of StaffSkillConfig, so a `time` of 30000 lasts
// half a minute. A `prop` of 0 does not switch the buff off but makes it certain, while 2500 is a
// 25 percent chance.
void StreetBuffConfig::Describe(engine::Type<StreetBuffConfig>& type) {
  type.Field("id", &StreetBuffConfig::id)
      .Field("name", &StreetBuffConfig::name)
      .Field("des", &StreetBuffConfig::des)
      .Field("icon", &StreetBuffConfig::icon)
      .Field("effect", &StreetBuffConfig::effect)
      .Field("time", &StreetBuffConfig::time)
      .Field("prop", &StreetBuffConfig::prop)
      .Field("cd", &StreetBuffConfig::cd);
}

// `type` also selects the reward chain, so two tasks of one type would share the same reward rows.
// With `time_type` 3, a `time` of {7} gives windows of seven days, and `lottery` {12, 1, 3} grants
// one to three of item 12.
void StreetTaskConfig::Describe(engine::Type<StreetTaskConfig>& type) {
  type.Field("id", &StreetTaskConfig::id)
      .Field("name", &StreetTaskConfig::name)
      .Field("icon", &StreetTaskConfig::icon)
      .Field("picture", &StreetTaskConfig::picture)
      .Field("type", &StreetTaskConfig::type)
      .Field("item", &StreetTaskConfig::item)
      .Field("level", &StreetTaskConfig::level)
      .Field("time_type", &StreetTaskConfig::time_type)
      .Field("time", &StreetTaskConfig::time)
      .Field("bigreward", &StreetTaskConfig::bigreward)
      .Field("lottery", &StreetTaskConfig::lottery)
      .Field("lotterylimit", &StreetTaskConfig::lotterylimit);
}

// `sub_id` matches StreetTaskConfig::type, not the task's `id`. `target` is compared with the
// count of the item that the task names, so it has no meaning without that task.
void TaskRewardConfig::Describe(engine::Type<TaskRewardConfig>& type) {
  type.Field("id", &TaskRewardConfig::id)
      .Field("sub_id", &TaskRewardConfig::sub_id)
      .Field("level", &TaskRewardConfig::level)
      .Field("target", &TaskRewardConfig::target)
      .Field("buff", &TaskRewardConfig::buff)
      .Field("reward", &TaskRewardConfig::reward)
      .Field("cell", &TaskRewardConfig::cell);
}

// The numbers in `param` can be read only together with `type`, so changing the type of a role
// means rewriting its `param` too.
void StreetRandomConfig::Describe(engine::Type<StreetRandomConfig>& type) {
  type.Field("id", &StreetRandomConfig::id)
      .Field("role", &StreetRandomConfig::role)
      .Field("type", &StreetRandomConfig::type)
      .Field("param", &StreetRandomConfig::param)
      .Field("role_move", &StreetRandomConfig::role_move);
}

// `extra` is a switch, not an amount: above 0 it brings in MapConfig::extra_bonus of the map, in
// addition to the event's own `param`.
void StreetRandomEventConfig::Describe(engine::Type<StreetRandomEventConfig>& type) {
  type.Field("id", &StreetRandomEventConfig::id)
      .Field("name", &StreetRandomEventConfig::name)
      .Field("type", &StreetRandomEventConfig::type)
      .Field("param", &StreetRandomEventConfig::param)
      .Field("extra", &StreetRandomEventConfig::extra)
      .Field("extra_desc", &StreetRandomEventConfig::extra_desc);
}

// `work_unlock` and `grid_job` are matched by staff slot: {1, 10} with {2, 3} opens a slot for job
// 2 at level 1 and one for job 3 at level 10. `sub_id` and `unlock` both refer to maps, but the
// first is the store's own and the second is the one to finish beforehand.
void BranchStoreConfig::Describe(engine::Type<BranchStoreConfig>& type) {
  type.Field("id", &BranchStoreConfig::id)
      .Field("sub_id", &BranchStoreConfig::sub_id)
      .Field("icon", &BranchStoreConfig::icon)
      .Field("work_unlock", &BranchStoreConfig::work_unlock)
      .Field("grid_job", &BranchStoreConfig::grid_job)
      .Field("unlock", &BranchStoreConfig::unlock)
      .Field("score", &BranchStoreConfig::score)
      .Field("profit_ratio", &BranchStoreConfig::profit_ratio)
      .Field("base_profit", &BranchStoreConfig::base_profit);
}

}  // namespace Korvel
