// How the autoplayer fights the street's cooking battles: it seats the best team in one tap and starts, watches the
// rounds at the pace they come, takes the win, and after a loss goes from the fail panel to train its staff.

#include <fmt/core.h>

#include <ostream>
#include <string>

#include "data/config/rows/BattleRows.h"
#include "framework/ui/panels/IViewModel.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "play/Autoplay.h"

namespace play {

namespace {

bool IsBattleShow(std::string_view panel) { return panel == "BattleVSPanel" || panel == "BattlePanel"; }

// Tapped once a battle: the line-up panel opens on the team saved from the last battle, whose seats may not be this
// one's.
constexpr std::string_view kOneTap = "battle/oneTap";

int BattleId() {
  const auto& row = Core::UI::GetModel<BattleSelectRoleModel>().StreetBattleCfg;
  return row ? row->id : 0;
}

// Each round's scores, ours against theirs, while the battle's world stands: what a loss lacked.
std::string RoundScores() {
  const auto world = ECS::Battle::BattleWorld::Instance();
  const auto rounds = world ? world->data.Get<ECS::Battle::BattleRoundListData>() : nullptr;
  if (!rounds) return "";
  std::string text;
  for (const auto& round : rounds->rounds) {
    text += fmt::format("{}{}-{}", text.empty() ? " (rounds " : " ", static_cast<int>(round.myScore),
                        static_cast<int>(round.enemyScore));
  }
  return text.empty() ? text : text + ")";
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
    if (tried_.insert(std::string(kOneTap)).second) {
      if (const Sight::Spot* fill = sight.Find("oneTap", panel)) return Tap(*fill), true;
    }
    if (const Sight::Spot* start = sight.Find("start", panel)) return Tap(*start), true;
    return Close(sight);
  }
  // The rounds play by themselves.
  if (IsBattleShow(panel)) return false;
  if ((panel == "BattleWinPanel" || panel == "BattleFailPanel") && !battleTold_) {
    battleTold_ = true;
    // The next battle of the same visit seats its own team: one that opens a seat this one left shut would otherwise
    // fight with it empty.
    tried_.erase(std::string(kOneTap));
    const bool won = panel == "BattleWinPanel";
    output_ << "autoplay " << Clock() << " battle " << BattleId() << (won ? " won" : " lost") << RoundScores() << "\n";
    NoteStreetBattle(BattleId(), won);
  }
  if (panel == "BattleWinPanel") {
    if (const Sight::Spot* ok = sight.Find("confirm", panel)) return Tap(*ok), true;
    return false;
  }
  if (panel == "BattleFailPanel") {
    ++battleLosses_;
    // Off to the staff, to train them for the next try: the staff errand from its start.
    if (const Sight::Spot* upgrade = sight.Find("upgrade", panel)) {
      isStreetTraining_ = true;
      errandTurns_ = 0;
      BeginDetailWalk();
      return Tap(*upgrade), true;
    }
    if (const Sight::Spot* ok = sight.Find("confirm", panel)) return Tap(*ok), true;
    return false;
  }
  return false;
}

}  // namespace play
