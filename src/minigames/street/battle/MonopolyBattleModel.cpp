#include "minigames/street/battle/MonopolyBattleModel.h"

#include "data/config/rows/BattleRows.h"

void MonopolyBattleModel::SetData(engine::Ptr<const Korvel::StreetBattleConfig> cfg, int battleType, int gridId,
                                  engine::Callback call) {
  StreetBattleCfg = cfg;
  BattleType = battleType;
  GridId = gridId;
  Call = std::move(call);
}

void MonopolyBattleModel::OnReset() {
  Call = {};
  BattleType = 0;
  IsWin = false;
  StimulateBoost = 0;
}
