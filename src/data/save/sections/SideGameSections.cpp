/*
 * Names the saved fields of the two board games' sections and resets the street's daily state.
 * Only the battle count and the dice tip start afresh each day; dice rolls, lost battles, the
 * chosen staff and the rest carry over.
 */
#include "data/save/sections/SideGameSections.h"

void MarketGameData::Describe(engine::Type<MarketGameData>& type) {
  type.Base<GameDataEntity>()
      .Field("marketDeadCount", &MarketGameData::marketDeadCount)
      .Field("isUnlockSpecialGrid", &MarketGameData::isUnlockSpecialGrid)
      .Field("isDead", &MarketGameData::isDead)
      .Field("marketCompoundCount", &MarketGameData::marketCompoundCount)
      .Field("marketBoxData", &MarketGameData::marketBoxData);
}

void MonopolyGameData::Describe(engine::Type<MonopolyGameData>& type) {
  type.Base<GameDataEntity>()
      .Field("npcEveryDayBattleCount", &MonopolyGameData::npcEveryDayBattleCount)
      .Field("rollDiceCount", &MonopolyGameData::rollDiceCount)
      .Field("isFirstJoinMonopoly", &MonopolyGameData::isFirstJoinMonopoly)
      .Field("showTipsHudMap", &MonopolyGameData::showTipsHudMap)
      .Field("isDiceTips", &MonopolyGameData::isDiceTips)
      .Field("useCardItemId", &MonopolyGameData::useCardItemId)
      .Field("battleLoseCount", &MonopolyGameData::battleLoseCount)
      .Field("_staffIds", &MonopolyGameData::_staffIds);
}

void MonopolyGameData::OnDailyResetData() {
  npcEveryDayBattleCount = 0;
  // True is also the value in a new save, so each day begins with the tip as it was at first.
  SetDiceTips(true);
}
