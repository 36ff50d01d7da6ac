/*
 * Gives game code its table rows as whole lists, single rows or groups. Tables come in through
 * RowsOrNone, which takes ConfigMgr's rows, and stay in tables_; the private templates TableOf,
 * All, ById and At read from there. Group, ByKey and Curve put indexes over All, with a separate
 * map for each kind of lookup. The getters are not const because a first call may load a table or
 * fill a map, so they need no set order of calls.
 */
#pragma once

#include <map>
#include <optional>

#include "data/config/BaseConfigTable.h"
#include "data/config/rows/AllRows.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/singletons/Singleton.h"

// How the game looks up its tables: whole, by id, by position or by group. Each table and index is fetched on first
// need and then kept. A lookup that finds nothing gives null and never throws.
class GameDataHelp : public Korvel::Singleton<GameDataHelp> {
 public:
  // Whole tables, in file order.
  const Korvel::RowList<Korvel::ADConfig>& GetAllADConfig();
  // Each row's facilityConfig was filled while the table was read, so reading areas also needs the
  // facility table.
  const Korvel::RowList<Korvel::AreaConfig>& GetAllAreaConfig();
  const Korvel::RowList<Korvel::AttributeConfig>& GetAllAttributeConfig();
  const Korvel::RowList<Korvel::BranchStoreConfig>& GetAllBranchStoreConfig();
  const Korvel::RowList<Korvel::BreakingtaskConfig>& GetAllBreakingtaskConfig();
  const Korvel::RowList<Korvel::CardConfig>& GetAllCardConfig();
  const Korvel::RowList<Korvel::CellLevelConfig>& GetAllCellLevelCfg();
  const Korvel::RowList<Korvel::LevelConfig>& GetAllCheckLevelCfg();
  const Korvel::RowList<Korvel::CommodityConfig>& GetAllCommodityConfig();
  const Korvel::RowList<Korvel::ContractsConfig>& GetAllContractsConfig();
  const Korvel::RowList<Korvel::ContractsGlobalConfig>& GetAllContractsGlobalConfig();
  const Korvel::RowList<Korvel::CustomerConfig>& GetAllCustomerConfig();
  const Korvel::RowList<Korvel::CustomerGroupConfig>& GetAllCustomerGroupConfig();
  const Korvel::RowList<Korvel::CustomerLevelConfig>& GetAllCustomerLevelConfig();
  const Korvel::RowList<Korvel::CustomerScroreConfig>& GetAllCustomerScroreConfig();
  const Korvel::RowList<Korvel::EventConfig>& GetAllEventConfig();
  const Korvel::RowList<Korvel::EventCustomerConfig>& GetAllEventCustomerConfig();
  const Korvel::RowList<Korvel::EventQuestionConfig>& GetAllEventQuestionConfig();
  const Korvel::RowList<Korvel::EventStreetConfig>& GetAllEventStreetConfig();
  const Korvel::RowList<Korvel::FacilityConfig>& GetAllFacilityConfig();
  const Korvel::RowList<Korvel::FacilityInfoConfig>& GetAllFacilityInfoConfig();
  const Korvel::RowList<Korvel::FoodConfig>& GetAllFoodConfig();
  const Korvel::RowList<Korvel::FoodResearchConfig>& GetAllFoodResearchConfig();
  const Korvel::RowList<Korvel::FoodScroreConfig>& GetAllFoodScroreConfig();
  const Korvel::RowList<Korvel::FoodStoryConfig>& GetAllFoodStoryConfig();
  const Korvel::RowList<Korvel::FoodStoryTypeConfig>& GetAllFoodStoryTypeConfig();
  const Korvel::RowList<Korvel::FunctionConfig>& GetAllFunctionConfig();
  const Korvel::RowList<Korvel::HappyConfig>& GetAllHappyConfig();
  const Korvel::RowList<Korvel::IllusionConfig>& GetAllIllusionConfig();
  const Korvel::RowList<Korvel::ItemConfig>& GetAllItemConfig();
  const Korvel::RowList<Korvel::JobConfig>& GetAllJobConfig();
  const Korvel::RowList<Korvel::LotteryConfig>& GetAllLotteryConfig();
  const Korvel::RowList<Korvel::MarketLotteryConfig>& GetAllMarketLotteryConfig();
  const Korvel::RowList<Korvel::MapConfig>& GetAllMapConfig();
  const Korvel::RowList<Korvel::PersonConfig>& GetAllPersonConfig();
  const Korvel::RowList<Korvel::PlayerLevelConfig>& GetAllPlayerLevelConfig();
  const Korvel::RowList<Korvel::PraiseConfig>& GetAllPraiseConfig();
  const Korvel::RowList<Korvel::PraiseInfoConfig>& GetAllPraiseInfoConfig();
  const Korvel::RowList<Korvel::PraiseNameConfig>& GetAllPraiseNameConfig();
  const Korvel::RowList<Korvel::PurchaseConfig>& GetAllPurchaseConfig();
  const Korvel::RowList<Korvel::PurchaseItemConfig>& GetAllPurchaseItemConfig();
  const Korvel::RowList<Korvel::RecruitConfig>& GetAllRecruitConfig();
  const Korvel::RowList<Korvel::RefreshLibrary>& GetAllRefreshLibrary();
  // GameConstant::WorkUnlockConditions depends on the file order here: the first region that lists
  // a post is the one it keeps.
  const Korvel::RowList<Korvel::RegionConfig>& GetAllRegionConfig();
  const Korvel::RowList<Korvel::ResearchLevelConfig>& GetAllResearchLevelConfig();
  const Korvel::RowList<Korvel::SignConfig>& GetAllSignConfig();
  const Korvel::RowList<Korvel::SkinConfig>& GetAllSkinConfig();
  const Korvel::RowList<Korvel::StaffConfig>& GetAllStaffConfig();
  // Holds the levels of all staff in one list; GetStaffLevelList narrows it to one sub_id.
  const Korvel::RowList<Korvel::StaffLevelConfig>& GetAllStaffLevelConfig();
  const Korvel::RowList<Korvel::StaffMarkingConfig>& GetAllStaffMarkingConfig();
  const Korvel::RowList<Korvel::StaffQualityConfig>& GetAllStaffQualityConfig();
  const Korvel::RowList<Korvel::StaffSkillConfig>& GetAllStaffSkillConfig();
  const Korvel::RowList<Korvel::StaffStarConfig>& GetAllStaffStarConfig();
  const Korvel::RowList<Korvel::StoryConfig>& GetAllStoryConfig();
  const Korvel::RowList<Korvel::StreetBattleConfig>& GetAllStreetBattleConfig();
  const Korvel::RowList<Korvel::StreetBuffConfig>& GetAllStreetBuffConfig();
  const Korvel::RowList<Korvel::StreetConfig>& GetAllStreetCfg();
  const Korvel::RowList<Korvel::StreetGlobalConfig>& GetAllStreetGlobalConfig();
  const Korvel::RowList<Korvel::StreetLevelConfig>& GetAllStreetLevelConfig();
  const Korvel::RowList<Korvel::StreetPVPConfig>& GetAllStreetPVPConfig();
  const Korvel::RowList<Korvel::StreetRandomConfig>& GetAllStreetRandomConfig();
  const Korvel::RowList<Korvel::StreetTaskConfig>& GetAllStreetTaskConfig();
  const Korvel::RowList<Korvel::SuitConfig>& GetAllSuitConfig();
  const Korvel::RowList<Korvel::SupermarketConfig>& GetAllSupermarketConfig();
  const Korvel::RowList<Korvel::SupermarketGlobal>& GetAllSupermarketGlobal();
  const Korvel::RowList<Korvel::SupermarketLevel>& GetAllSupermarketLevel();
  const Korvel::RowList<Korvel::TalentConfig>& GetAllTalentConfig();
  const Korvel::RowList<Korvel::TalentLevelConfig>& GetAllTalentLevelConfig();
  const Korvel::RowList<Korvel::TaskConfig>& GetAllTaskConfig();
  const Korvel::RowList<Korvel::TaskRewardConfig>& GetAllTaskRewardConfig();
  const Korvel::RowList<Korvel::WeektaskConfig>& GetAllWeektaskConfig();
  const Korvel::RowList<Korvel::WorkConfig>& GetAllWorkConfig();
  const Korvel::RowList<Korvel::WorldMapConfig>& GetAllWorldMapConfig();

  // Rows by id.
  engine::Ptr<const Korvel::ADConfig> GetADConfigById(int id);
  engine::Ptr<const Korvel::AreaConfig> GetAreaConfigById(int id);
  engine::Ptr<const Korvel::AttributeConfig> GetAttributeConfigById(int id);
  engine::Ptr<const Korvel::BreakingtaskConfig> GetBreakingtaskConfigById(int id);
  engine::Ptr<const Korvel::ContractsConfig> GetContractsConfigById(int id);
  engine::Ptr<const Korvel::ContractsGlobalConfig> GetContractsGlobalConfigById(int id);
  engine::Ptr<const Korvel::CustomerGroupConfig> GetCustomerGroupConfigById(int id);
  engine::Ptr<const Korvel::EventConfig> GetEventConfigById(int id);
  engine::Ptr<const Korvel::EventQuestionConfig> GetEventQuestionConfigById(int id);
  // Takes the row id, not the sub_id by which areas refer to facilities; several rows may share a
  // sub_id.
  engine::Ptr<const Korvel::FacilityConfig> GetFacilityConfigById(int id);
  engine::Ptr<const Korvel::FacilityInfoConfig> GetFacilityInfoConfigById(int id);
  engine::Ptr<const Korvel::FoodConfig> GetFoodConfigById(int id);
  engine::Ptr<const Korvel::FoodStoryConfig> GetFoodStoryConfigById(int id);
  engine::Ptr<const Korvel::FunctionConfig> GetFunctionConfigById(int id);
  engine::Ptr<const Korvel::IllusionConfig> GetIllusionConfigById(int id);
  engine::Ptr<const Korvel::MapConfig> GetMapConfigById(int id);
  engine::Ptr<const Korvel::PersonConfig> GetPersonConfigById(int id);
  engine::Ptr<const Korvel::PraiseInfoConfig> GetPraiseInfoConfigById(int id);
  engine::Ptr<const Korvel::PraiseNameConfig> GetPraiseNameConfigById(int id);
  // Despite the name, the result is a PraiseConfig row and the argument its id.
  engine::Ptr<const Korvel::PraiseConfig> GetPraiseToPlayerLevelConfig(int id);
  engine::Ptr<const Korvel::PurchaseConfig> GetPurchaseConfigById(int id);
  engine::Ptr<const Korvel::PurchaseItemConfig> GetPurchaseItemConfigById(int id);
  engine::Ptr<const Korvel::SkinConfig> GetSkinConfigById(int id);
  engine::Ptr<const Korvel::StaffConfig> GetStaffConfigById(int id);
  // The id names one row of the whole table; to find a row by sub_id and level, use
  // GetStaffLevelCfg.
  engine::Ptr<const Korvel::StaffLevelConfig> GetStaffLevelConfigById(int id);
  engine::Ptr<const Korvel::StaffMarkingConfig> GetStaffMarkingConfigById(int id);
  engine::Ptr<const Korvel::StaffSkillConfig> GetStaffSkillConfigById(int id);
  engine::Ptr<const Korvel::StaffStarConfig> GetStaffStarConfigById(int id);
  engine::Ptr<const Korvel::StreetBattleConfig> GetStreetBattleConfigById(int id);
  engine::Ptr<const Korvel::StreetBuffConfig> GetStreetBuffConfigById(int id);
  engine::Ptr<const Korvel::StreetPVPConfig> GetStreetPVPConfigById(int id);
  engine::Ptr<const Korvel::StreetRandomConfig> GetStreetRandomConfigById(int id);
  engine::Ptr<const Korvel::StreetRandomEventConfig> GetStreetRandomEventConfigById(int id);
  engine::Ptr<const Korvel::SuitConfig> GetSuitConfigById(int id);
  engine::Ptr<const Korvel::TalentConfig> GetTalentConfigById(int id);
  engine::Ptr<const Korvel::TalentLevelConfig> GetTalentLevelConfigById(int id);
  engine::Ptr<const Korvel::TaskConfig> GetTaskConfigById(int id);
  engine::Ptr<const Korvel::WorldMapConfig> GetWorldMapConfigById(int id);
  // The one lookup that logs a miss.
  engine::Ptr<const Korvel::ItemConfig> GetItemConfigById(int id);

  // Rows by position, counted from 1: these tables number their rows without gaps.
  engine::Ptr<const Korvel::BranchStoreConfig> GetBranchStoreConfigById(int id);
  // Position 1 is the first row, so an id column that skipped a number would shift the later rows
  // away from their ids.
  engine::Ptr<const Korvel::CellLevelConfig> GetCellLevelCfgById(int id);
  engine::Ptr<const Korvel::LevelConfig> GetCheckLevelCfgById(int id);
  engine::Ptr<const Korvel::CommodityConfig> GetCommodityConfigById(int id);
  engine::Ptr<const Korvel::CustomerConfig> GetCustomerConfigById(int id);
  engine::Ptr<const Korvel::FoodResearchConfig> GetFoodResearchConfigById(int id);
  engine::Ptr<const Korvel::FoodScroreConfig> GetFoodScroreConfigById(int id);
  engine::Ptr<const Korvel::JobConfig> GetJobConfigById(int id);
  engine::Ptr<const Korvel::LotteryConfig> GetLotteryConfigById(int id);
  engine::Ptr<const Korvel::SuperboxConfig> GetSuperboxConfigById(int id);
  // The level serves as the position: level 1 is the first row.
  engine::Ptr<const Korvel::PlayerLevelConfig> GetPlayerLevelConfigByLevel(int level);
  engine::Ptr<const Korvel::RecruitConfig> GetRecruitConfigById(int id);
  engine::Ptr<const Korvel::RefreshLibrary> GetRefreshLibraryById(int id);
  engine::Ptr<const Korvel::RegionConfig> GetRegionConfigById(int id);
  engine::Ptr<const Korvel::ResearchLevelConfig> GetResearchLevelConfigById(int id);
  engine::Ptr<const Korvel::StaffQualityConfig> GetStaffQualityConfigById(int id);
  engine::Ptr<const Korvel::StreetConfig> GetStreetCfgById(int id);
  engine::Ptr<const Korvel::StreetGlobalConfig> GetStreetGlobalConfigById(int id);
  engine::Ptr<const Korvel::StreetLevelConfig> GetStreetLevelConfigById(int id);
  engine::Ptr<const Korvel::StreetTaskConfig> GetStreetTaskConfigById(int id);
  engine::Ptr<const Korvel::SupermarketConfig> GetSupermarketConfigById(int id);
  engine::Ptr<const Korvel::SupermarketGlobal> GetSupermarketGlobalById(int id);
  engine::Ptr<const Korvel::SupermarketLevel> GetSupermarketLevelById(int id);
  engine::Ptr<const Korvel::TaskRewardConfig> GetTaskRewardConfigById(int id);
  engine::Ptr<const Korvel::WeektaskConfig> GetWeektaskConfigById(int id);
  engine::Ptr<const Korvel::WorkConfig> GetWorkConfigById(int id);
  // These two count from 0.
  engine::Ptr<const Korvel::CustomerLevelConfig> GetCustomerLevelConfigByLv(int lv);
  // A score is a position here, so 0 gives the first row and 3 the fourth.
  engine::Ptr<const Korvel::CustomerScroreConfig> GetCustomerScroreConfigByScore(int score);

  // Groups, in file order; null for a group without rows.
  engine::Ptr<const Korvel::RowList<Korvel::AreaConfig>> GetAreaConfigsByRegion(int region);
  // The pointer leads into the kept index, so the list is shared and not copied.
  engine::Ptr<const Korvel::RowList<Korvel::CustomerGroupConfig>> GetCustomerGroupConfigListByRoom(int room);
  // These two empty the caller's list and fill it with the group.
  void GetStoryConfigsBySubId(int subId, Korvel::RowList<Korvel::StoryConfig>& result);
  // Collects the word of each matching row, in file order; no match leaves wordList empty.
  void GetStaffNameWordFromMap(int type, int sex, engine::List<int>& wordList);
  // Sex fills the hundreds: type 3 with sex 1 gives 103. Types have to stay between 0 and 99, or
  // two pairs could share a key, as type 103 with sex 0 would.
  static int GetStaffNameWordKey(int type, int sex) { return type + sex * 100; }

  // The area that facilities of this sub_id stand in.
  engine::Ptr<const Korvel::AreaConfig> GetFacilityAreaMap(int facilitySubId);
  // Searches by the type column, not the id. If two rows share a type, the first is kept and the
  // other logged.
  engine::Ptr<const Korvel::FoodStoryTypeConfig> GetFoodStoryToTypeConfigById(int type);
  // Both numbers form the key, so rows of one sub_id are told apart by level; a repeated pair
  // keeps its first row.
  engine::Ptr<const Korvel::TaskRewardConfig> GetTaskRewardCfg(int subId, int level);
  // Finds the row through TalentLevelKey, which needs levels below one million to keep keys apart.
  engine::Ptr<const Korvel::TalentLevelConfig> GetTalentConfigBySubIdToLevel(int subId, int level);

  // Level curves and star ranks. Levels count from 1 and stars from 0; without rows the maximum is 0.
  engine::Ptr<const Korvel::StaffLevelConfig> GetStaffLevelCfg(int subId, int level);
  // Hands out a list of its own, so changing it leaves the index alone. An unknown subId gives
  // nullopt, not an empty list.
  std::optional<Korvel::RowList<Korvel::StaffLevelConfig>> GetStaffLevelList(int subId);
  // Counts the level rows of that sub_id instead of comparing levels, so levels 1 to 30 give 30,
  // and a gap would make the answer too low.
  int GetMaxLevelByStaffId(int subId);
  // The star is matched against the row's level column.
  engine::Ptr<const Korvel::StaffStarConfig> GetStaffStarCfg(int subId, int star);
  // One less than the number of stars, as the lowest is 0. An id without rows and one with star 0
  // alone both give 0.
  int GetMaxStarByStaffId(int subId);

 private:
  // An index is built by the first lookup that finds it empty.
  template <class Key, class T>
  using Index = std::map<Key, engine::Ptr<const T>>;
  template <class T>
  using Groups = std::map<int, Korvel::RowList<T>>;
  // Outer key sub_id, inner key level, so that a level is found directly and the entries can be
  // counted.
  template <class T>
  using Curves = std::map<int, engine::OrderedMap<int, engine::Ptr<const T>>>;

  // Passes RowsOrNone as the loader, so that a table that cannot be read turns up short or empty
  // here instead of throwing.
  template <class T>
  const Korvel::Table::BaseConfigTable<T>& TableOf() {
    return tables_.Get<T>(&RowsOrNone);
  }
  template <class T>
  const Korvel::RowList<T>& All() {
    return TableOf<T>().DataList();
  }
  // Goes through the table's own id lookup, so gaps and file order do not matter, unlike in At.
  template <class T>
  engine::Ptr<const T> ById(int id) {
    return TableOf<T>().Get(id);
  }
  // Counts from first, the number that the table gives its first row. With first 1, position 3
  // reads index 2, and position 0 becomes index -1, which yields null.
  template <class T>
  engine::Ptr<const T> At(int position, int first) {
    // Widened before the subtraction, since the lowest int minus 1 would overflow an int.
    const long long index = static_cast<long long>(position) - first;
    // The range check comes first, so a position past either end is null, never an out-of-range
    // read.
    return All<T>().HasIndex(index) ? All<T>()[index] : nullptr;
  }
  // Files every row under the int that keyOf gives and returns the list for key, or null. The body
  // is in GameDataHelp.cpp, so new callers belong there.
  template <class T, class KeyOf>
  engine::Ptr<const Korvel::RowList<T>> Group(Groups<T>& groups, int key, KeyOf keyOf);
  // For keys that should be unique. keyOf may be a member pointer or a function, but it must build
  // keys the way the caller builds key, or nothing matches.
  template <class Key, class T, class KeyOf>
  engine::Ptr<const T> ByKey(Index<Key, T>& index, const Key& key, KeyOf keyOf);
  // Returns the whole curve of one subId, or null without rows, so callers test it before asking
  // for a level or a count.
  template <class T>
  const engine::OrderedMap<int, engine::Ptr<const T>>* Curve(Curves<T>& curves, int subId);

  // Returns a copy of ConfigMgr's set. Only the pointers are copied, so the rows here are the same
  // objects that ConfigMgr hands out.
  static Korvel::RowSet RowsOrNone(const Korvel::ConfigInfo& info);

  Korvel::Table::TableCache tables_;
  Groups<Korvel::AreaConfig> areaMapByRegion;
  Groups<Korvel::CustomerGroupConfig> customerGroupConfigMap;
  Groups<Korvel::StoryConfig> _storyMap;
  // Keyed by GetStaffNameWordKey, both when filled and when searched.
  Groups<Korvel::StaffNameConfig> staffNameWordMap;
  // Keyed by the sub_id of the area's first facility. Two areas with one sub_id leave the later in
  // the map.
  Index<int, Korvel::AreaConfig> _facilityAreaMap;
  Index<int, Korvel::FoodStoryTypeConfig> _foodStoryToTypeConfigMap;
  Index<std::pair<int, int>, Korvel::TaskRewardConfig> _taskRewardCfgMap;
  // Keyed by TalentLevelKey. The key is a long long because a sub_id times a million passes the
  // range of a 32-bit int from 2148 on.
  Index<long long, Korvel::TalentLevelConfig> _talentConfigLevelMap;
  Curves<Korvel::StaffLevelConfig> _staffLevelListMap;
  // The inner key is the star, so it starts at 0.
  Curves<Korvel::StaffStarConfig> _staffStarListMap;
};
