// How the autoplayer fights the street's cooking battles: it seats the best team in one tap and starts, watches the
// rounds at the pace they come, takes the win, and after a loss goes to train its staff the first times it is offered.

#include <ostream>
#include <string>

#include "data/config/rows/BattleRows.h"
#include "framework/ui/panels/IViewModel.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "play/Autoplay.h"

namespace play {

namespace {

bool IsBattleShow(std::string_view panel) { return panel == "BattleVSPanel" || panel == "BattlePanel"; }

int BattleId() {
  const auto& row = Core::UI::GetModel<BattleSelectRoleModel>().StreetBattleCfg;
  return row ? row->id : 0;
}

}  // namespace

bool Autoplayer::IsBattlePanel(std::string_view panel) {
  return panel == "BattleSelectRolePanelNew" || panel == "BattleWinPanel" || panel == "BattleFailPanel" ||
         IsBattleShow(panel);
}

bool Autoplayer::FightBattle(const Sight& sight) {
  const std::string& panel = sight.panel;
  if (panel == "BattleSelectRolePanelNew") {
    battleTold_ = false;
    // The one-tap team first, then the start; a team that cannot start is left.
    if (tried_.insert("battle/oneTap").second) {
      if (const Sight::Spot* fill = sight.Find("oneTap", panel)) return Tap(*fill), true;
    }
    if (const Sight::Spot* start = sight.Find("start", panel)) return Tap(*start), true;
    return Close(sight);
  }
  // The rounds play by themselves.
  if (IsBattleShow(panel)) return false;
  if ((panel == "BattleWinPanel" || panel == "BattleFailPanel") && !battleTold_) {
    battleTold_ = true;
    output_ << "autoplay " << Clock() << " battle " << BattleId() << (panel == "BattleWinPanel" ? " won" : " lost")
            << "\n";
  }
  if (panel == "BattleWinPanel") {
    if (const Sight::Spot* ok = sight.Find("confirm", panel)) return Tap(*ok), true;
    return false;
  }
  if (panel == "BattleFailPanel") {
    if (const Sight::Spot* upgrade = sight.Find("upgrade", panel); upgrade && battleLosses_++ < 2) {
      return Tap(*upgrade), true;
    }
    if (const Sight::Spot* ok = sight.Find("confirm", panel)) return Tap(*ok), true;
    return false;
  }
  return false;
}

}  // namespace play
