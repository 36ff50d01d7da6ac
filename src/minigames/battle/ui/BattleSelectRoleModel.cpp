/*
 * Holds the line-up that a battle's panels share: SetData stores what the opener passes, and
 * OnReset keeps StreetBattleCfg and GridId along with the seats.
 */
#include "minigames/battle/ui/BattleSelectRoleModel.h"

#include "data/config/rows/BattleRows.h"
#include "game/managers/staff/StaffData.h"

BattleSelectRoleModel::BattleSelectRoleModel() { selectStaffs.resize(kSeatCount); }

void BattleSelectRoleModel::SetData(engine::Ptr<const Korvel::StreetBattleConfig> cfg, int battleType, int gridId,
                                    engine::Callback call) {
  StreetBattleCfg = cfg;
  BattleType = battleType;
  GridId = gridId;
  Call = std::move(call);
}

void BattleSelectRoleModel::OnReset() {
  Call = {};
  BattleType = 0;
  IsWin = false;
}

// The index in the result is the seat, so empty seats are kept as 0 and not skipped.
engine::List<int> BattleSelectRoleModel::SeatIds() const {
  engine::List<int> ids;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const bool filled = seat < selectStaffs.Count() && selectStaffs[seat];
    ids.push_back(filled ? selectStaffs[seat]->Id() : 0);
  }
  return ids;
}
