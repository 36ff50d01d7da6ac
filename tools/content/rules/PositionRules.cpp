/*
 * Demands dense ids in each table that is read by position, since a single gap would shift the
 * rows after it and a lookup would return a neighbour's data.
 */
#include "content/rules/Rules.h"

namespace content {

// The tables whose rows GameDataHelp finds by position instead of by id.
void CheckPositions(Checker& check) {
  for (const char* table :
       {"BranchStoreConfig",  "CellLevelConfig",   "CommodityConfig",    "CustomerConfig",    "FoodResearchConfig",
        "FoodScroreConfig",   "JobConfig",         "LevelConfig",        "LotteryConfig",     "PlayerLevelConfig",
        "PraiseConfig",       "RecruitConfig",     "RefreshLibrary",     "RegionConfig",      "ResearchLevelConfig",
        "StaffQualityConfig", "StreetConfig",      "StreetGlobalConfig", "StreetLevelConfig", "StreetTaskConfig",
        "SupermarketConfig",  "SupermarketGlobal", "SupermarketLevel",   "TaskRewardConfig",  "VipConfig",
        "WeektaskConfig",     "WorkConfig"}) {
    check.Table(table).Dense();
  }
  // These two count from 0. CheckVisits relies on it when it takes 0 to Count() - 1 as the favour
  // levels.
  for (const char* table : {"CustomerLevelConfig", "CustomerScroreConfig"}) check.Table(table).Dense(0);
}

}  // namespace content
