/*
 * Lists the branch store fields that are saved, so that its staff, clocks and uncollected rewards
 * outlast a restart.
 */
#include "data/save/records/BranchStoreData.h"

void BranchStoreData::Describe(engine::Type<BranchStoreData>& type) {
  // The strings are given apart from the members and do not follow from them: renaming a member
  // leaves its field name as it is.
  type.Field("_cfgId", &BranchStoreData::_cfgId)
      .Field("_workStaffIds", &BranchStoreData::_workStaffIds)
      .Field("_startWorkTime", &BranchStoreData::_startWorkTime)
      .Field("_getRewardTime", &BranchStoreData::_getRewardTime)
      .Field("_allWorkTime", &BranchStoreData::_allWorkTime)
      .Field("_totalRewards", &BranchStoreData::_totalRewards)
      .Field("_rewardCount", &BranchStoreData::_rewardCount)
      .Field("_maxRewardCount", &BranchStoreData::_maxRewardCount)
      .Field("ProfitRatio", &BranchStoreData::ProfitRatio)
      .Field("HomologyStaffCount", &BranchStoreData::HomologyStaffCount)
      .Field("CookStyleId", &BranchStoreData::CookStyleId)
      .Field("_level", &BranchStoreData::_level)
      .Field("_getRewardRatio", &BranchStoreData::_getRewardRatio);
}
