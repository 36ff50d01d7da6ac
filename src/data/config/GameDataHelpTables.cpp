// The lookups of GameDataHelp that are one line each: whole tables, rows by id and rows by position.
#include "data/config/GameDataHelp.h"

using namespace Korvel;
using engine::Ptr;

// The whole-table getters pass on the const reference that All returns, so no rows are copied here
// and a caller cannot change the list through it. Take the result as `const auto&`; a plain `auto`
// makes a list object of its own.
const RowList<ADConfig>& GameDataHelp::GetAllADConfig() { return All<ADConfig>(); }
const RowList<AreaConfig>& GameDataHelp::GetAllAreaConfig() { return All<AreaConfig>(); }
const RowList<AttributeConfig>& GameDataHelp::GetAllAttributeConfig() { return All<AttributeConfig>(); }
const RowList<BranchStoreConfig>& GameDataHelp::GetAllBranchStoreConfig() { return All<BranchStoreConfig>(); }
const RowList<BreakingtaskConfig>& GameDataHelp::GetAllBreakingtaskConfig() { return All<BreakingtaskConfig>(); }
const RowList<CardConfig>& GameDataHelp::GetAllCardConfig() { return All<CardConfig>(); }
const RowList<CellLevelConfig>& GameDataHelp::GetAllCellLevelCfg() { return All<CellLevelConfig>(); }
// The rows here are LevelConfig, a different table from the CellLevelConfig one above.
// GetCheckLevelCfgById reads this same table by position, so the row at index 4 of this list is
// the one it looks up for id 5.
const RowList<LevelConfig>& GameDataHelp::GetAllCheckLevelCfg() { return All<LevelConfig>(); }
const RowList<CommodityConfig>& GameDataHelp::GetAllCommodityConfig() { return All<CommodityConfig>(); }
const RowList<ContractsConfig>& GameDataHelp::GetAllContractsConfig() { return All<ContractsConfig>(); }
const RowList<ContractsGlobalConfig>& GameDataHelp::GetAllContractsGlobalConfig() {
  return All<ContractsGlobalConfig>();
}
const RowList<CustomerConfig>& GameDataHelp::GetAllCustomerConfig() { return All<CustomerConfig>(); }
const RowList<CustomerGroupConfig>& GameDataHelp::GetAllCustomerGroupConfig() { return All<CustomerGroupConfig>(); }
// The index in this list is the customer level itself, because GetCustomerLevelConfigByLv counts
// from 0: index 0 is level 0 and index 3 is level 3. Sorting or filtering the table's rows would
// therefore change which level each one stands for.
const RowList<CustomerLevelConfig>& GameDataHelp::GetAllCustomerLevelConfig() { return All<CustomerLevelConfig>(); }
// As with the customer levels, a row's index here is its score, with no shift. The food score
// table below counts from 1 instead, so a loop over one cannot be copied to the other without
// adjusting the index.
const RowList<CustomerScroreConfig>& GameDataHelp::GetAllCustomerScroreConfig() { return All<CustomerScroreConfig>(); }
const RowList<EventConfig>& GameDataHelp::GetAllEventConfig() { return All<EventConfig>(); }
const RowList<EventCustomerConfig>& GameDataHelp::GetAllEventCustomerConfig() { return All<EventCustomerConfig>(); }
const RowList<EventQuestionConfig>& GameDataHelp::GetAllEventQuestionConfig() { return All<EventQuestionConfig>(); }
const RowList<EventStreetConfig>& GameDataHelp::GetAllEventStreetConfig() { return All<EventStreetConfig>(); }
const RowList<FacilityConfig>& GameDataHelp::GetAllFacilityConfig() { return All<FacilityConfig>(); }
const RowList<FacilityInfoConfig>& GameDataHelp::GetAllFacilityInfoConfig() { return All<FacilityInfoConfig>(); }
const RowList<FoodConfig>& GameDataHelp::GetAllFoodConfig() { return All<FoodConfig>(); }
const RowList<FoodResearchConfig>& GameDataHelp::GetAllFoodResearchConfig() { return All<FoodResearchConfig>(); }
// GetFoodScroreConfigById counts from 1, so a loop over this list with index i is at id i + 1;
// index 3 belongs to id 4.
const RowList<FoodScroreConfig>& GameDataHelp::GetAllFoodScroreConfig() { return All<FoodScroreConfig>(); }
const RowList<FoodStoryConfig>& GameDataHelp::GetAllFoodStoryConfig() { return All<FoodStoryConfig>(); }
const RowList<FoodStoryTypeConfig>& GameDataHelp::GetAllFoodStoryTypeConfig() { return All<FoodStoryTypeConfig>(); }
const RowList<FunctionConfig>& GameDataHelp::GetAllFunctionConfig() { return All<FunctionConfig>(); }
const RowList<HappyConfig>& GameDataHelp::GetAllHappyConfig() { return All<HappyConfig>(); }
const RowList<IllusionConfig>& GameDataHelp::GetAllIllusionConfig() { return All<IllusionConfig>(); }
const RowList<ItemConfig>& GameDataHelp::GetAllItemConfig() { return All<ItemConfig>(); }
const RowList<JobConfig>& GameDataHelp::GetAllJobConfig() { return All<JobConfig>(); }
const RowList<LotteryConfig>& GameDataHelp::GetAllLotteryConfig() { return All<LotteryConfig>(); }
const RowList<MarketLotteryConfig>& GameDataHelp::GetAllMarketLotteryConfig() { return All<MarketLotteryConfig>(); }
const RowList<MapConfig>& GameDataHelp::GetAllMapConfig() { return All<MapConfig>(); }
const RowList<PersonConfig>& GameDataHelp::GetAllPersonConfig() { return All<PersonConfig>(); }
// Index 0 is player level 1, to agree with GetPlayerLevelConfigByLevel. With 50 rows the table
// covers levels 1 to 50, and the row count is also the last level that has a row.
const RowList<PlayerLevelConfig>& GameDataHelp::GetAllPlayerLevelConfig() { return All<PlayerLevelConfig>(); }
const RowList<PraiseConfig>& GameDataHelp::GetAllPraiseConfig() { return All<PraiseConfig>(); }
const RowList<PraiseInfoConfig>& GameDataHelp::GetAllPraiseInfoConfig() { return All<PraiseInfoConfig>(); }
const RowList<PraiseNameConfig>& GameDataHelp::GetAllPraiseNameConfig() { return All<PraiseNameConfig>(); }
const RowList<PurchaseConfig>& GameDataHelp::GetAllPurchaseConfig() { return All<PurchaseConfig>(); }
const RowList<PurchaseItemConfig>& GameDataHelp::GetAllPurchaseItemConfig() { return All<PurchaseItemConfig>(); }
const RowList<RecruitConfig>& GameDataHelp::GetAllRecruitConfig() { return All<RecruitConfig>(); }
const RowList<RefreshLibrary>& GameDataHelp::GetAllRefreshLibrary() { return All<RefreshLibrary>(); }
const RowList<RegionConfig>& GameDataHelp::GetAllRegionConfig() { return All<RegionConfig>(); }
const RowList<ResearchLevelConfig>& GameDataHelp::GetAllResearchLevelConfig() { return All<ResearchLevelConfig>(); }
// The days of the first week and those of the later weeks share this table and differ in `type`, 1
// or 2. A caller that wants one week has to pick its rows by `type`, as the list comes back
// unfiltered.
const RowList<SignConfig>& GameDataHelp::GetAllSignConfig() { return All<SignConfig>(); }
const RowList<SkinConfig>& GameDataHelp::GetAllSkinConfig() { return All<SkinConfig>(); }
const RowList<StaffConfig>& GameDataHelp::GetAllStaffConfig() { return All<StaffConfig>(); }
const RowList<StaffLevelConfig>& GameDataHelp::GetAllStaffLevelConfig() { return All<StaffLevelConfig>(); }
const RowList<StaffMarkingConfig>& GameDataHelp::GetAllStaffMarkingConfig() { return All<StaffMarkingConfig>(); }
const RowList<StaffQualityConfig>& GameDataHelp::GetAllStaffQualityConfig() { return All<StaffQualityConfig>(); }
const RowList<StaffSkillConfig>& GameDataHelp::GetAllStaffSkillConfig() { return All<StaffSkillConfig>(); }
const RowList<StaffStarConfig>& GameDataHelp::GetAllStaffStarConfig() { return All<StaffStarConfig>(); }
const RowList<StoryConfig>& GameDataHelp::GetAllStoryConfig() { return All<StoryConfig>(); }
const RowList<StreetBattleConfig>& GameDataHelp::GetAllStreetBattleConfig() { return All<StreetBattleConfig>(); }
const RowList<StreetBuffConfig>& GameDataHelp::GetAllStreetBuffConfig() { return All<StreetBuffConfig>(); }
const RowList<StreetConfig>& GameDataHelp::GetAllStreetCfg() { return All<StreetConfig>(); }
const RowList<StreetGlobalConfig>& GameDataHelp::GetAllStreetGlobalConfig() { return All<StreetGlobalConfig>(); }
const RowList<StreetLevelConfig>& GameDataHelp::GetAllStreetLevelConfig() { return All<StreetLevelConfig>(); }
const RowList<StreetPVPConfig>& GameDataHelp::GetAllStreetPVPConfig() { return All<StreetPVPConfig>(); }
const RowList<StreetRandomConfig>& GameDataHelp::GetAllStreetRandomConfig() { return All<StreetRandomConfig>(); }
const RowList<StreetTaskConfig>& GameDataHelp::GetAllStreetTaskConfig() { return All<StreetTaskConfig>(); }
const RowList<SuitConfig>& GameDataHelp::GetAllSuitConfig() { return All<SuitConfig>(); }
const RowList<SupermarketConfig>& GameDataHelp::GetAllSupermarketConfig() { return All<SupermarketConfig>(); }
const RowList<SupermarketGlobal>& GameDataHelp::GetAllSupermarketGlobal() { return All<SupermarketGlobal>(); }
const RowList<SupermarketLevel>& GameDataHelp::GetAllSupermarketLevel() { return All<SupermarketLevel>(); }
const RowList<TalentConfig>& GameDataHelp::GetAllTalentConfig() { return All<TalentConfig>(); }
const RowList<TalentLevelConfig>& GameDataHelp::GetAllTalentLevelConfig() { return All<TalentLevelConfig>(); }
const RowList<TaskConfig>& GameDataHelp::GetAllTaskConfig() { return All<TaskConfig>(); }
const RowList<TaskRewardConfig>& GameDataHelp::GetAllTaskRewardConfig() { return All<TaskRewardConfig>(); }
const RowList<WeektaskConfig>& GameDataHelp::GetAllWeektaskConfig() { return All<WeektaskConfig>(); }
const RowList<WorkConfig>& GameDataHelp::GetAllWorkConfig() { return All<WorkConfig>(); }
const RowList<WorldMapConfig>& GameDataHelp::GetAllWorldMapConfig() { return All<WorldMapConfig>(); }

// From here rows are found by their own id, not by their place. Ids may have gaps and the rows may
// stand in any order: in a table with ids 1, 2 and 10, id 10 is the third row. Use ById for a
// table whose ids do not run 1, 2, 3 and so on, since a lookup by position would go to the tenth
// place instead.
Ptr<const ADConfig> GameDataHelp::GetADConfigById(int id) { return ById<ADConfig>(id); }
Ptr<const AreaConfig> GameDataHelp::GetAreaConfigById(int id) { return ById<AreaConfig>(id); }
Ptr<const AttributeConfig> GameDataHelp::GetAttributeConfigById(int id) { return ById<AttributeConfig>(id); }
Ptr<const BreakingtaskConfig> GameDataHelp::GetBreakingtaskConfigById(int id) { return ById<BreakingtaskConfig>(id); }
Ptr<const ContractsConfig> GameDataHelp::GetContractsConfigById(int id) { return ById<ContractsConfig>(id); }
// This table is read by id, while StreetGlobalConfig and SupermarketGlobal are read by position,
// so inserting a row in the middle is harmless to this lookup but shifts the answers of the other
// two.
Ptr<const ContractsGlobalConfig> GameDataHelp::GetContractsGlobalConfigById(int id) {
  return ById<ContractsGlobalConfig>(id);
}
// Groups are looked up by id, but the customers themselves by position in GetCustomerConfigById.
// Group ids may therefore skip numbers, while customer ids have to match the row order.
Ptr<const CustomerGroupConfig> GameDataHelp::GetCustomerGroupConfigById(int id) {
  return ById<CustomerGroupConfig>(id);
}
Ptr<const EventConfig> GameDataHelp::GetEventConfigById(int id) { return ById<EventConfig>(id); }
Ptr<const EventQuestionConfig> GameDataHelp::GetEventQuestionConfigById(int id) {
  return ById<EventQuestionConfig>(id);
}
Ptr<const FacilityConfig> GameDataHelp::GetFacilityConfigById(int id) { return ById<FacilityConfig>(id); }
Ptr<const FacilityInfoConfig> GameDataHelp::GetFacilityInfoConfigById(int id) { return ById<FacilityInfoConfig>(id); }
Ptr<const FoodConfig> GameDataHelp::GetFoodConfigById(int id) { return ById<FoodConfig>(id); }
Ptr<const FoodStoryConfig> GameDataHelp::GetFoodStoryConfigById(int id) { return ById<FoodStoryConfig>(id); }
Ptr<const FunctionConfig> GameDataHelp::GetFunctionConfigById(int id) { return ById<FunctionConfig>(id); }
Ptr<const IllusionConfig> GameDataHelp::GetIllusionConfigById(int id) { return ById<IllusionConfig>(id); }
Ptr<const MapConfig> GameDataHelp::GetMapConfigById(int id) { return ById<MapConfig>(id); }
Ptr<const PersonConfig> GameDataHelp::GetPersonConfigById(int id) { return ById<PersonConfig>(id); }
Ptr<const PraiseInfoConfig> GameDataHelp::GetPraiseInfoConfigById(int id) { return ById<PraiseInfoConfig>(id); }
Ptr<const PraiseNameConfig> GameDataHelp::GetPraiseNameConfigById(int id) { return ById<PraiseNameConfig>(id); }
// The argument is matched against the id of a PraiseConfig row. No player level is read or
// converted here, so a caller that starts from a level must already have the id that goes with it.
Ptr<const PraiseConfig> GameDataHelp::GetPraiseToPlayerLevelConfig(int id) { return ById<PraiseConfig>(id); }
// Passes and activities name their purchases with ids of this table, in `recharge` and `iapid`.
// Those values belong in this lookup and must not be used as an index into GetAllPurchaseConfig.
Ptr<const PurchaseConfig> GameDataHelp::GetPurchaseConfigById(int id) { return ById<PurchaseConfig>(id); }
Ptr<const PurchaseItemConfig> GameDataHelp::GetPurchaseItemConfigById(int id) { return ById<PurchaseItemConfig>(id); }
Ptr<const SkinConfig> GameDataHelp::GetSkinConfigById(int id) { return ById<SkinConfig>(id); }
Ptr<const StaffConfig> GameDataHelp::GetStaffConfigById(int id) { return ById<StaffConfig>(id); }
// The number is a row id, not a position counted from level 1. This differs from
// GetStreetLevelConfigById and GetPlayerLevelConfigByLevel, where the number passed in decides the
// place of the row.
Ptr<const StaffLevelConfig> GameDataHelp::GetStaffLevelConfigById(int id) { return ById<StaffLevelConfig>(id); }
Ptr<const StaffMarkingConfig> GameDataHelp::GetStaffMarkingConfigById(int id) { return ById<StaffMarkingConfig>(id); }
Ptr<const StaffSkillConfig> GameDataHelp::GetStaffSkillConfigById(int id) { return ById<StaffSkillConfig>(id); }
Ptr<const StaffStarConfig> GameDataHelp::GetStaffStarConfigById(int id) { return ById<StaffStarConfig>(id); }
Ptr<const StreetBattleConfig> GameDataHelp::GetStreetBattleConfigById(int id) { return ById<StreetBattleConfig>(id); }
Ptr<const StreetBuffConfig> GameDataHelp::GetStreetBuffConfigById(int id) { return ById<StreetBuffConfig>(id); }
Ptr<const StreetPVPConfig> GameDataHelp::GetStreetPVPConfigById(int id) { return ById<StreetPVPConfig>(id); }
Ptr<const StreetRandomConfig> GameDataHelp::GetStreetRandomConfigById(int id) { return ById<StreetRandomConfig>(id); }
// StreetRandomEventConfig and StreetRandomConfig are separate tables, each with its own ids. Both
// lookups take a plain int, so the compiler does not notice when an id of one is given to the
// other.
Ptr<const StreetRandomEventConfig> GameDataHelp::GetStreetRandomEventConfigById(int id) {
  return ById<StreetRandomEventConfig>(id);
}
Ptr<const SuitConfig> GameDataHelp::GetSuitConfigById(int id) { return ById<SuitConfig>(id); }
Ptr<const TalentConfig> GameDataHelp::GetTalentConfigById(int id) { return ById<TalentConfig>(id); }
Ptr<const TalentLevelConfig> GameDataHelp::GetTalentLevelConfigById(int id) { return ById<TalentLevelConfig>(id); }
// Tasks are found by id, whereas TaskRewardConfig and WeektaskConfig are found by position. Only
// those two depend on their rows staying in id order.
Ptr<const TaskConfig> GameDataHelp::GetTaskConfigById(int id) { return ById<TaskConfig>(id); }
Ptr<const WorldMapConfig> GameDataHelp::GetWorldMapConfigById(int id) { return ById<WorldMapConfig>(id); }

// At finds a row by its place, and its second argument is the number that the first row answers
// to. With 1, id 1 is index 0 and id 3 is index 2. The row's own id is not what selects it, so the
// table must list ids 1, 2, 3 and so on in order without gaps: if row 3 were taken out, id 3 would
// give the row with id 4. Id 0 falls before the first row and names none.
Ptr<const BranchStoreConfig> GameDataHelp::GetBranchStoreConfigById(int id) { return At<BranchStoreConfig>(id, 1); }
Ptr<const CellLevelConfig> GameDataHelp::GetCellLevelCfgById(int id) { return At<CellLevelConfig>(id, 1); }
Ptr<const LevelConfig> GameDataHelp::GetCheckLevelCfgById(int id) { return At<LevelConfig>(id, 1); }
Ptr<const CommodityConfig> GameDataHelp::GetCommodityConfigById(int id) { return At<CommodityConfig>(id, 1); }
Ptr<const CustomerConfig> GameDataHelp::GetCustomerConfigById(int id) { return At<CustomerConfig>(id, 1); }
Ptr<const FoodResearchConfig> GameDataHelp::GetFoodResearchConfigById(int id) { return At<FoodResearchConfig>(id, 1); }
Ptr<const FoodScroreConfig> GameDataHelp::GetFoodScroreConfigById(int id) { return At<FoodScroreConfig>(id, 1); }
Ptr<const JobConfig> GameDataHelp::GetJobConfigById(int id) { return At<JobConfig>(id, 1); }
Ptr<const LotteryConfig> GameDataHelp::GetLotteryConfigById(int id) { return At<LotteryConfig>(id, 1); }
// This one goes by id although its neighbours go by position, so box ids need not start at 1 or be
// consecutive. ById and At return the same pointer type, so swapping them compiles and shows up
// only as wrong rows.
Ptr<const SuperboxConfig> GameDataHelp::GetSuperboxConfigById(int id) { return ById<SuperboxConfig>(id); }
// Levels start at 1, so level 1 is the first row and level 20 the twentieth. The table needs a row
// for every level up to the highest, because a skipped level would move all later levels down by
// one row.
Ptr<const PlayerLevelConfig> GameDataHelp::GetPlayerLevelConfigByLevel(int level) {
  return At<PlayerLevelConfig>(level, 1);
}
Ptr<const RecruitConfig> GameDataHelp::GetRecruitConfigById(int id) { return At<RecruitConfig>(id, 1); }
Ptr<const RefreshLibrary> GameDataHelp::GetRefreshLibraryById(int id) { return At<RefreshLibrary>(id, 1); }
Ptr<const RegionConfig> GameDataHelp::GetRegionConfigById(int id) { return At<RegionConfig>(id, 1); }
Ptr<const ResearchLevelConfig> GameDataHelp::GetResearchLevelConfigById(int id) {
  return At<ResearchLevelConfig>(id, 1);
}
// Quality 1 is the first row. The star, skill and marking tables of the staff are read by id, so
// only this staff lookup relies on the order of its rows.
Ptr<const StaffQualityConfig> GameDataHelp::GetStaffQualityConfigById(int id) { return At<StaffQualityConfig>(id, 1); }
Ptr<const StreetConfig> GameDataHelp::GetStreetCfgById(int id) { return At<StreetConfig>(id, 1); }
Ptr<const StreetGlobalConfig> GameDataHelp::GetStreetGlobalConfigById(int id) { return At<StreetGlobalConfig>(id, 1); }
Ptr<const StreetLevelConfig> GameDataHelp::GetStreetLevelConfigById(int id) { return At<StreetLevelConfig>(id, 1); }
Ptr<const StreetTaskConfig> GameDataHelp::GetStreetTaskConfigById(int id) { return At<StreetTaskConfig>(id, 1); }
Ptr<const SupermarketConfig> GameDataHelp::GetSupermarketConfigById(int id) { return At<SupermarketConfig>(id, 1); }
Ptr<const SupermarketGlobal> GameDataHelp::GetSupermarketGlobalById(int id) { return At<SupermarketGlobal>(id, 1); }
Ptr<const SupermarketLevel> GameDataHelp::GetSupermarketLevelById(int id) { return At<SupermarketLevel>(id, 1); }
// The id is a place in the reward table, independent of where a task stands in TaskConfig. Add new
// rewards at the end, as a row put in the middle changes the reward behind every later id.
Ptr<const TaskRewardConfig> GameDataHelp::GetTaskRewardConfigById(int id) { return At<TaskRewardConfig>(id, 1); }
Ptr<const WeektaskConfig> GameDataHelp::GetWeektaskConfigById(int id) { return At<WeektaskConfig>(id, 1); }
Ptr<const WorkConfig> GameDataHelp::GetWorkConfigById(int id) { return At<WorkConfig>(id, 1); }

// Customer levels start at 0, hence the base of 0: level 0 is the first row and level 2 the third.
// With a base of 1, as player levels use, each customer would get the row of the level below, and
// level 0 would have none.
Ptr<const CustomerLevelConfig> GameDataHelp::GetCustomerLevelConfigByLv(int lv) {
  return At<CustomerLevelConfig>(lv, 0);
}
// The score is used directly as the row's place, so score 7 is the eighth row. There is no search
// for the nearest threshold: the table needs one row for each whole score from 0 up, and a
// fractional or scaled score has to be turned into that range first.
Ptr<const CustomerScroreConfig> GameDataHelp::GetCustomerScroreConfigByScore(int score) {
  return At<CustomerScroreConfig>(score, 0);
}
