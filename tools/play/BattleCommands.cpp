#include "data/config/GameDataHelp.h"
#include "engine/core/Error.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "play/Commands.h"
#include "play/Playthrough.h"
#include "play/Runner.h"

namespace play {

void DefineBattleCommands(Runner& runner) {
  // Opens the staff selection of a street battle as a boss battle of the open map, as the boss ladder does.
  runner.Define("battle ID", [](Playthrough& playthrough, const Step& step) {
    const int id = std::stoi(step.Word(0));
    if (!GameDataHelp::Instance().GetStreetBattleConfigById(id))
      throw engine::Error("there is no street battle " + step.Word(0));
    Battle::OpenBattle(id, static_cast<int>(EnumMonopolyBattleType::BossBattle), 0);
    playthrough.Wait(0.5f);
  });
}

}  // namespace play
