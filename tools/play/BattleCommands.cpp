#include "data/config/GameDataHelp.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/core/Error.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "minigames/street/MonopolyMapMgr.h"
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
  // Finishes a street map as beating its last boss does, which opens its branch store.
  runner.Define("street-complete MAP", [](Playthrough& playthrough, const Step& step) {
    const auto map = MonopolyMapMgr::Instance().GetMonopolyMapData(std::stoi(step.Word(0)));
    if (!map) throw engine::Error("there is no street map " + step.Word(0));
    map->SetComplete();
    MonopolyMapMgr::Instance().OnSave();
    game::event().Send(MsgType::MonopolyMapEnd);
    playthrough.Step();
  });
}

}  // namespace play
