#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/IViewModel.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"

namespace Korvel {
struct StreetBattleConfig;
}

// The street battle that is played in panels against a figure on the board.
class MonopolyBattleModel : public Core::UI::IViewModel {
 public:
  void SetData(engine::Ptr<const Korvel::StreetBattleConfig> cfg, int battleType, int gridId, engine::Callback call);
  void OnReset() override;

  engine::Ptr<const Korvel::StreetBattleConfig> StreetBattleCfg;
  int BattleType = 0;  // EnumMonopolyBattleType
  int GridId = 0;
  engine::Callback Call;  // on a win, or when the start panel closes
  bool IsWin = false;
  float StimulateBoost = 0;
};

// Where the street opens its cooking battles.
namespace MonopolyBattleEntry {
// The battle of a square whose battle is not yet won: clears the square's hint and opens the line-up.
void OpenGridBattle(int gridId, int streetBattleId);
}  // namespace MonopolyBattleEntry
