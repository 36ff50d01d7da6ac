#include "data/config/GameDataHelp.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/core/Error.h"
#include "framework/core/Game.h"
#include "framework/core/ecs/Entity_ECS.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/staff/StaffManager.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/Roles.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "play/Commands.h"
#include "play/Playthrough.h"
#include "play/Runner.h"

namespace play {

namespace {

constexpr float kCloseShare = 0.95f;  // of the rivals' power that a close team has

engine::Ptr<const Korvel::StreetBattleConfig> BattleRow(const Step& step) {
  const int id = std::stoi(step.Word(0));
  const auto row = GameDataHelp::Instance().GetStreetBattleConfigById(id);
  if (!row) throw engine::Error("there is no street battle " + step.Word(0));
  return row;
}

// The best staff member of each job, in the order the head-to-head pairs meet: cook, kitchen hand, cashier, washer,
// waiter, usher; 0 for a job that nobody has.
engine::List<int> BestOfEachJob() {
  engine::List<int> team;
  for (const auto job : {StaffJobType::Chef, StaffJobType::KitchenHelper, StaffJobType::Cashier, StaffJobType::Washer,
                         StaffJobType::Waiter, StaffJobType::Greeter}) {
    int best = 0, bestScore = -1;
    for (const auto& staff : StaffManager::Instance().GetStaffList(job)) {
      if (staff && staff->Score() > bestScore) {
        best = staff->Id();
        bestScore = staff->Score();
      }
    }
    team.push_back(best);
  }
  return team;
}

void StartDuel(Playthrough& playthrough, const Step& step, bool close) {
  const auto row = BattleRow(step);
  auto& model = Core::UI::GetModel<BattleSelectRoleModel>();
  model.SetData(row, static_cast<int>(EnumMonopolyBattleType::BossBattle), 0, {});
  const engine::List<int> team = BestOfEachJob();
  model.selectStaffs.clear();
  for (const int id : team) model.selectStaffs.push_back(id > 0 ? StaffManager::Instance().GetStaffData(id) : nullptr);
  model.StimulateBoost = 0;
  ECS::Battle::BattleWorld::InitHeadToHead(team, row);
  if (close) {
    ECS::Battle::BattleData& data = ECS::Battle::BattleWorld::Instance()->context()->data;
    data.enemyScore = data.myScore / kCloseShare;
    for (const auto& rival : data.Enemies) {
      rival->Get<ECS::Battle::RoleComponent>()->data.attack = data.enemyScore / data.Enemies.Count();
    }
  }
  playthrough.Wait(0.5f);
}

}  // namespace

void DefineBattleCommands(Runner& runner) {
  // Opens the staff selection of a street battle as a boss battle of the open map, as the boss ladder does.
  runner.Define("battle ID", [](Playthrough& playthrough, const Step& step) {
    Battle::OpenBattle(BattleRow(step)->id, static_cast<int>(EnumMonopolyBattleType::BossBattle), 0);
    playthrough.Wait(0.5f);
  });
  // Opens the older line-up of a street battle, which no street battle opens: the row's job seats and the staff who
  // may take them. Its start goes into the battle with the street's saved team.
  runner.Define("battle ID old", [](Playthrough& playthrough, const Step& step) {
    Core::UI::GetModel<BattleSelectRoleModel>().SetData(BattleRow(step),
                                                        static_cast<int>(EnumMonopolyBattleType::BossBattle), 0, {});
    Korvel::UIManager::Instance().Show("BattleSelectRolePanel");
    playthrough.Wait(0.5f);
  });
  // Finishes a street map as beating its last boss does, which opens its branch store.
  runner.Define("street-complete MAP", [](Playthrough& playthrough, const Step& step) {
    const auto map = MonopolyMapMgr::Instance().GetMonopolyMapData(std::stoi(step.Word(0)));
    if (!map) throw engine::Error("there is no street map " + step.Word(0));
    MonopolyMapMgr::Instance().CompleteMap(*map);
    MonopolyMapMgr::Instance().OnSave();
    game::event().Send(MsgType::MonopolyMapEnd);
    playthrough.Step();
  });
  // Starts the head-to-head battle of a street battle row, which no street square opens, with the best staff member
  // of each job. With `close`, the rivals' power lies just above the team's, so that the quick-time event opens.
  runner.Define("duel ID", [](Playthrough& playthrough, const Step& step) { StartDuel(playthrough, step, false); });
  runner.Define("duel ID close",
                [](Playthrough& playthrough, const Step& step) { StartDuel(playthrough, step, true); });
}

}  // namespace play
