/*
 * Carries a street race's setup and outcome between its panels, and opens a square's own battle as
 * a cooking battle instead.
 */
#include "minigames/street/battle/MonopolyBattleModel.h"

#include "data/config/rows/BattleRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/SideGameSections.h"
#include "minigames/battle/BattleWorld.h"

void MonopolyBattleModel::SetData(engine::Ptr<const Korvel::StreetBattleConfig> cfg, int battleType, int gridId,
                                  engine::Callback call) {
  StreetBattleCfg = cfg;
  BattleType = battleType;
  GridId = gridId;
  Call = std::move(call);
}

// SetData leaves IsWin and StimulateBoost alone, so they are cleared here, or one race's result
// and boost would reach the next.
void MonopolyBattleModel::OnReset() {
  Call = {};
  BattleType = 0;
  IsWin = false;
  StimulateBoost = 0;
}

void MonopolyBattleEntry::OpenGridBattle(int gridId, int streetBattleId) {
  GameData::MonopolyData()->SetIsShowTipsHudItem(gridId, false);
  Battle::OpenBattle(streetBattleId, static_cast<int>(EnumMonopolyBattleType::GridBattle), gridId);
}
