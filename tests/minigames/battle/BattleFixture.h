#pragma once

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "framework/core/TypeNames.h"
#include "framework/core/ecs/EntityManager.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/staff/StaffManager.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/Behaviours.h"
#include "minigames/battle/Roles.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "support/GameTest.h"
#include "support/Tables.h"

// Staff of every job: chef 107, kitchen hand 106, cashier 103, washer 105, waiter 101, usher 104.
inline constexpr int kChef = 107, kHand = 106, kCashier = 103, kWasher = 105, kWaiter = 101, kUsher = 104;

// The real game with a few staff hired, and battles whose rival scores the test sets: battle 1 is easy to win, battle
// 2 cannot be won, battle 3 is a tie in every round for the line-up of `Seats()` at level 1 without a boost. In the
// head-to-head flow the rivals of battles 1 and 3 have no power, and those of battle 2 share 6000.
class BattleTest : public GameTest {
 protected:
  void Prepare() override {
    ProvideTable<Korvel::StreetBattleConfig>(
        "id,name,score,new_score,monster,staff,reward\n"
        "1,2190101,0,1|1|1,606|605|602|604|601|603,6|2|2|2|1|2,2|7\n"
        "2,2190102,6000,99999|1|1,606|605|602|604|601|603,6|2|2|2|1|2,2|7\n"
        "3,2190103,0,50|58|44,606|605|602|604|601|603,6|2|2|2|1|2,2|7\n"
        "4,2190102,6005,99999|1|1,606|605|602|604|601|603,6|2|2|2|1|2,2|7");
  }
  void SetUp() override {
    GameTest::SetUp();
    for (const int id : {kChef, kHand, kCashier, kWasher, kWaiter, kUsher})
      StaffManager::Instance().AddOneStaffData(id);
  }

  static engine::List<int> Seats() { return {kChef, kHand, kCashier, kWasher, kWaiter, kUsher}; }
  static BattleSelectRoleModel& Selection() { return Korvel::BaseUI::GetModel<BattleSelectRoleModel>(); }

  // Seats the staff as the selection panel would, and starts the battle as its start button does.
  void Start(int battleId, engine::List<int> seats = Seats(), float boost = 0,
             EnumMonopolyBattleType type = EnumMonopolyBattleType::BossBattle) {
    auto& model = Selection();
    model.SetData(GameDataHelp::Instance().GetStreetBattleConfigById(battleId), static_cast<int>(type), 0, {});
    model.selectStaffs.clear();
    for (const int id : seats)
      model.selectStaffs.push_back(id > 0 ? StaffManager::Instance().GetStaffData(id) : nullptr);
    model.StimulateBoost = boost;
    ECS::Battle::BattleWorld::Init(seats, model.StreetBattleCfg);
  }

  static ECS::Battle::BattleWorld& World() { return *ECS::Battle::BattleWorld::Instance(); }
  static ECS::Battle::BattleRoundListData& Rounds() { return *World().data.Get<ECS::Battle::BattleRoundListData>(); }
  static ECS::Battle::RoleComponent& Role(const ECS::Battle::RoleEntity& entity) {
    return *entity->Get<ECS::Battle::RoleComponent>();
  }
  static std::string CurrentState() {
    const auto flow = World().context() ? World().context()->state() : nullptr;
    return flow && flow->CurrentState ? Core::ShortTypeName(typeid(*flow->CurrentState)) : "";
  }
  static bool Showing(const char* panel) { return Korvel::UIManager::Instance().FindUI(panel) != nullptr; }
};
