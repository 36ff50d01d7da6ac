/*
 * Lists what the save keeps of a street map. The map's progress holds its squares and each square
 * holds its enemies, so MonopolyMapData carries the whole tree, while events met on the board are
 * records of their own. Members that no Describe names are not part of the saved fields.
 */
#include "data/save/records/StreetMapRecords.h"

void MonopolyEnemyRole::Describe(engine::Type<MonopolyEnemyRole>& type) {
  type.Field("roleId", &MonopolyEnemyRole::roleId)
      .Field("gold", &MonopolyEnemyRole::gold)
      .Field("creatType", &MonopolyEnemyRole::creatType);
}

// _roleIdList holds the enemies themselves rather than ids, so their remaining gold is kept with
// the square. _rewardList is left out.
void MonopolyGridData::Describe(engine::Type<MonopolyGridData>& type) {
  type.Field("_cfgId", &MonopolyGridData::_cfgId)
      .Field("_belongType", &MonopolyGridData::_belongType)
      .Field("_curBuyCount", &MonopolyGridData::_curBuyCount)
      .Field("_mapId", &MonopolyGridData::_mapId)
      .Field("_winCount", &MonopolyGridData::_winCount)
      .Field("_randomCount", &MonopolyGridData::_randomCount)
      .Field("_isBattleWin", &MonopolyGridData::_isBattleWin)
      .Field("_roleIdList", &MonopolyGridData::_roleIdList);
}

// The tallies _extraBonusMap and _rewardMap are kept; the lists _extraBonusReward and _rewardList
// are not.
void MonopolyMapData::Describe(engine::Type<MonopolyMapData>& type) {
  type.Field("_isComplete", &MonopolyMapData::_isComplete)
      .Field("_cfgId", &MonopolyMapData::_cfgId)
      .Field("_gridDataMap", &MonopolyMapData::_gridDataMap)
      .Field("_isFirst", &MonopolyMapData::_isFirst)
      .Field("_roleIndex", &MonopolyMapData::_roleIndex)
      .Field("_walkSteps", &MonopolyMapData::_walkSteps)
      .Field("_storyIndex", &MonopolyMapData::_storyIndex)
      .Field("_extraBonusMap", &MonopolyMapData::_extraBonusMap)
      .Field("_rewardMap", &MonopolyMapData::_rewardMap)
      .Field("_rollDiceCount", &MonopolyMapData::_rollDiceCount)
      .Field("_bossIndex", &MonopolyMapData::_bossIndex)
      .Field("_score", &MonopolyMapData::_score);
}

void MonopolyEventRecord::Describe(engine::Type<MonopolyEventRecord>& type) {
  type.Field("cfgId", &MonopolyEventRecord::cfgId)
      .Field("time", &MonopolyEventRecord::time)
      .Field("rewards", &MonopolyEventRecord::rewards);
}
