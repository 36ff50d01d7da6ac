#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "engine/core/Error.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/battle/MonopolyBattleModel.h"
#include "play/Commands.h"
#include "play/Playthrough.h"
#include "play/Runner.h"

namespace play {

void DefineStreetContestCommands(Runner& runner) {
  // Opens the start panel of a race against a figure of the street with battle ID, as a figure's square would.
  runner.Define("race ID", [](Playthrough& playthrough, const Step& step) {
    const auto row = GameDataHelp::Instance().GetStreetBattleConfigById(std::stoi(step.Word(0)));
    if (!row) throw engine::Error("there is no street battle " + step.Word(0));
    Core::UI::GetModel<MonopolyBattleModel>().SetData(row, static_cast<int>(EnumMonopolyBattleType::RoleBattle), 0, {});
    MonopolyMapMgr::Instance().ShowBattleStartPanel();
    playthrough.Wait(0.5f);
  });
}

}  // namespace play
