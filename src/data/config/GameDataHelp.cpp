/*
 * Answers grouped and keyed table lookups from indexes built out of whole tables. A lookup passes
 * its map and a column or key function to Group or ByKey, or its map alone to Curve, and these
 * fill the map from All on first need and then search it. An empty map is the only sign that an
 * index is unbuilt, so nothing else may put entries in one beforehand. The indexes hold pointers
 * to rows, not copies.
 */
#include "data/config/GameDataHelp.h"

#include "data/config/ConfigMgr.h"
#include "engine/core/Log.h"
#include "framework/core/debug/GameDebug.h"

using namespace Korvel;
using engine::Ptr;

namespace {

// Packs both numbers into one key: subId 3 and level 5 give 3000005. Keys stay distinct while
// levels lie between 0 and 999999.
long long TalentLevelKey(int subId, int level) { return level + subId * 1'000'000LL; }

template <class Map, class Key>
const typename Map::mapped_type* FindIn(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

RowSet GameDataHelp::RowsOrNone(const ConfigInfo& info) {
  // The first call may fail partway; ConfigMgr keeps the set it began, so the second call returns
  // the rows read until then, without loading again.
  engine::Guard(info.Path, [&] { ConfigMgr::Instance().Rows(info); });
  return ConfigMgr::Instance().Rows(info);
}

template <class T, class KeyOf>
Ptr<const RowList<T>> GameDataHelp::Group(Groups<T>& groups, int key, KeyOf keyOf) {
  if (groups.empty()) {
    // Walking the table in file order keeps each group in that order.
    for (const auto row : All<T>()) groups[std::invoke(keyOf, *row)].push_back(row);
  }
  return FindIn(groups, key);
}

template <class Key, class T, class KeyOf>
Ptr<const T> GameDataHelp::ByKey(Index<Key, T>& index, const Key& key, KeyOf keyOf) {
  if (index.empty()) {
    for (const auto row : All<T>()) {
      if (index.emplace(std::invoke(keyOf, *row), row).second) continue;
      engine::Log::Error("{} row {} repeats the key of an earlier row and is ignored", T::kName, row->id);
    }
  }
  const auto* row = FindIn(index, key);
  return row ? *row : nullptr;
}

template <class T>
const engine::OrderedMap<int, Ptr<const T>>* GameDataHelp::Curve(Curves<T>& curves, int subId) {
  if (curves.empty()) {
    // Unlike in ByKey, a later row with the same sub_id and level replaces the earlier one,
    // without a log entry.
    for (const auto row : All<T>()) curves[row->sub_id][row->level] = row;
  }
  return FindIn(curves, subId);
}

Ptr<const ItemConfig> GameDataHelp::GetItemConfigById(int id) {
  const auto item = ById<ItemConfig>(id);
  if (!item) GameDebug::LogError(fmt::format("不存在道具:{}", id));
  return item;
}

Ptr<const RowList<AreaConfig>> GameDataHelp::GetAreaConfigsByRegion(int region) {
  return Group(areaMapByRegion, region, &AreaConfig::regionType);
}

Ptr<const RowList<CustomerGroupConfig>> GameDataHelp::GetCustomerGroupConfigListByRoom(int room) {
  return Group(customerGroupConfigMap, room, &CustomerGroupConfig::room);
}

void GameDataHelp::GetStoryConfigsBySubId(int subId, RowList<StoryConfig>& result) {
  // Cleared first, so that an unknown subId leaves an empty list rather than the last result.
  result.clear();
  if (const auto pages = Group(_storyMap, subId, &StoryConfig::sub_id)) result.Append(*pages);
}

void GameDataHelp::GetStaffNameWordFromMap(int type, int sex, engine::List<int>& wordList) {
  wordList.clear();
  const auto keyOf = [](const StaffNameConfig& row) { return GetStaffNameWordKey(row.type, row.sex); };
  if (const auto rows = Group(staffNameWordMap, GetStaffNameWordKey(type, sex), keyOf)) {
    for (const auto row : *rows) wordList.push_back(row->word);
  }
}

Ptr<const AreaConfig> GameDataHelp::GetFacilityAreaMap(int facilitySubId) {
  if (_facilityAreaMap.empty()) {
    for (const auto area : All<AreaConfig>()) {
      // The facilities of an area share one sub_id, as they were found by it, so the first stands
      // for the rest. An area without facilities is skipped, as it has no first.
      if (!area->facilityConfig.empty()) _facilityAreaMap[area->facilityConfig[0]->sub_id] = area;
    }
  }
  const auto* area = FindIn(_facilityAreaMap, facilitySubId);
  return area ? *area : nullptr;
}

Ptr<const FoodStoryTypeConfig> GameDataHelp::GetFoodStoryToTypeConfigById(int type) {
  return ByKey(_foodStoryToTypeConfigMap, type, &FoodStoryTypeConfig::type);
}

Ptr<const TaskRewardConfig> GameDataHelp::GetTaskRewardCfg(int subId, int level) {
  return ByKey(_taskRewardCfgMap, std::pair(subId, level),
               [](const TaskRewardConfig& row) { return std::pair(row.sub_id, row.level); });
}

Ptr<const TalentLevelConfig> GameDataHelp::GetTalentConfigBySubIdToLevel(int subId, int level) {
  return ByKey(_talentConfigLevelMap, TalentLevelKey(subId, level),
               [](const TalentLevelConfig& row) { return TalentLevelKey(row.sub_id, row.level); });
}

Ptr<const StaffLevelConfig> GameDataHelp::GetStaffLevelCfg(int subId, int level) {
  const auto* levels = Curve(_staffLevelListMap, subId);
  return levels ? levels->Get(level) : nullptr;
}

std::optional<RowList<StaffLevelConfig>> GameDataHelp::GetStaffLevelList(int subId) {
  const auto* levels = Curve(_staffLevelListMap, subId);
  return levels ? std::optional(levels->Values()) : std::nullopt;
}

int GameDataHelp::GetMaxLevelByStaffId(int subId) {
  const auto* levels = Curve(_staffLevelListMap, subId);
  // The count equals the top level only while levels run from 1 without gaps.
  return levels ? levels->Count() : 0;
}

Ptr<const StaffStarConfig> GameDataHelp::GetStaffStarCfg(int subId, int star) {
  const auto* stars = Curve(_staffStarListMap, subId);
  return stars ? stars->Get(star) : nullptr;
}

int GameDataHelp::GetMaxStarByStaffId(int subId) {
  const auto* stars = Curve(_staffStarListMap, subId);
  // Stars start at 0, so six rows, 0 to 5, give a maximum of 5.
  return stars ? stars->Count() - 1 : 0;
}
