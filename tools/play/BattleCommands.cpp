#include "data/config/GameDataHelp.h"
#include "engine/core/Error.h"
#include "game/managers/staff/StaffManager.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "play/Commands.h"
#include "play/Playthrough.h"
#include "play/Runner.h"

namespace play {

namespace {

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

}  // namespace

void DefineBattleCommands(Runner& runner) {
  // Opens the staff selection of a street battle as a boss battle of the open map, as the boss ladder does.
  runner.Define("battle ID", [](Playthrough& playthrough, const Step& step) {
    Battle::OpenBattle(BattleRow(step)->id, static_cast<int>(EnumMonopolyBattleType::BossBattle), 0);
    playthrough.Wait(0.5f);
  });
  // Starts the head-to-head battle of a street battle row, which no street square opens, with the best staff member
  // of each job.
  runner.Define("duel ID", [](Playthrough& playthrough, const Step& step) {
    const auto row = BattleRow(step);
    auto& model = Core::UI::GetModel<BattleSelectRoleModel>();
    model.SetData(row, static_cast<int>(EnumMonopolyBattleType::BossBattle), 0, {});
    const engine::List<int> team = BestOfEachJob();
    model.selectStaffs.clear();
    for (const int id : team) model.selectStaffs.push_back(id > 0 ? StaffManager::Instance().GetStaffData(id) : nullptr);
    model.StimulateBoost = 0;
    ECS::Battle::BattleWorld::InitHeadToHead(team, row);
    playthrough.Wait(0.5f);
  });
}

}  // namespace play
