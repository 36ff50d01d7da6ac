/*
 * Lists the saved fields of the street's tasks, contests and buffs. A task holds its current rival
 * and the queue of results not yet shown, so both are kept as part of MonopolyTaskData.
 */
#include "data/save/records/StreetTaskRecords.h"

void StreetEnemyData::Describe(engine::Type<StreetEnemyData>& type) {
  type.Field("_enemyId", &StreetEnemyData::_enemyId)
      .Field("_enemyRewardNum", &StreetEnemyData::_enemyRewardNum)
      .Field("_enemyRewardCount", &StreetEnemyData::_enemyRewardCount);
}

// The prizes and both counts are values of its own, so a change to the task's _streetEnemyData
// leaves a decided result as it was.
void StreetContestResult::Describe(engine::Type<StreetContestResult>& type) {
  type.Field("won", &StreetContestResult::won)
      .Field("enemyId", &StreetContestResult::enemyId)
      .Field("mine", &StreetContestResult::mine)
      .Field("theirs", &StreetContestResult::theirs)
      .Field("prizes", &StreetContestResult::prizes)
      .Field("endTime", &StreetContestResult::endTime);
}

// _contestDue stays listed so that a race marked by an older save can still be read and decided on
// load.
void MonopolyTaskData::Describe(engine::Type<MonopolyTaskData>& type) {
  type.Field("getRewardNum", &MonopolyTaskData::getRewardNum)
      .Field("_enemyId", &MonopolyTaskData::_enemyId)
      .Field("_pvpRewardNum", &MonopolyTaskData::_pvpRewardNum)
      .Field("_isRewardGetOver", &MonopolyTaskData::_isRewardGetOver)
      .Field("_streetEnemyData", &MonopolyTaskData::_streetEnemyData)
      .Field("StartTime", &MonopolyTaskData::StartTime)
      .Field("EndTime", &MonopolyTaskData::EndTime)
      .Field("_getRewardTime", &MonopolyTaskData::_getRewardTime)
      .Field("cfgId", &MonopolyTaskData::cfgId)
      .Field("taskLevel", &MonopolyTaskData::taskLevel)
      .Field("_contestDue", &MonopolyTaskData::_contestDue)
      .Field("_contestResults", &MonopolyTaskData::_contestResults);
}

// _time is the life left, not an end moment, so it is kept beside startTime.
void StreetBuffData::Describe(engine::Type<StreetBuffData>& type) {
  type.Field("_cfgId", &StreetBuffData::_cfgId)
      .Field("startTime", &StreetBuffData::startTime)
      .Field("_time", &StreetBuffData::_time)
      .Field("_isUse", &StreetBuffData::_isUse)
      .Field("_cdTime", &StreetBuffData::_cdTime);
}
