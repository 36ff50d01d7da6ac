#include <algorithm>
#include <array>
#include <set>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;

// The jobs that each round's rivals must have, in the order of the `monster` column: the cooking round's chef and
// kitchen hand, the efficiency round's cashier and washer, the experience round's waiter and usher.
constexpr std::array kRivalJobs{6, 5, 2, 4, 1, 3};

void CheckBattleRows(Checker& check) {
  const auto battles = check.Table<StreetBattleConfig>();
  battles["name"].Text();
  battles["picture"].Optional().Sprite();
  battles["monster"].Length(6).Row<StaffConfig>();
  battles["new_score"].Length(3).AtLeast(1);
  // The head-to-head rivals share the row's score seat by seat: without it they have no power at all.
  battles["score"].AtLeast(1);
  battles["staff"].Length(6).Tuples(2).Part(0).Row<JobConfig>();
  battles["staff"].Tuples(2).Part(1).Between(1, 2);
  battles["reward"].ItemPairs();
  battles["talk"].Text();
  battles.HasIdRange(1, 16);

  const auto staff = check.Table<StaffConfig>();
  battles.Expect("monster",
                 "should name a chef, a kitchen hand, a cashier, a washer, a waiter and an usher, in that order",
                 [&](const StreetBattleConfig& battle) {
                   for (size_t i = 0; i < kRivalJobs.size() && i < battle.monster.size(); ++i) {
                     const auto rival = staff.Find(battle.monster[i]);
                     if (!rival || rival->job != kRivalJobs[i]) return false;
                   }
                   return battle.monster.size() == kRivalJobs.size();
                 });
  // A rival is one of the street's people, never one of the player's staff: of type 3, which nothing hires.
  constexpr int kRivalType = 3;
  battles.Expect("monster", "should name rivals of type 3", [&](const StreetBattleConfig& battle) {
    return std::ranges::all_of(battle.monster, [&](int id) {
      const auto rival = staff.Find(id);
      return rival && rival->type == kRivalType;
    });
  });
  const auto lotteries = check.Table<LotteryConfig>().All();
  battles.Expect("monster", "should name rivals whom no recruit can draw", [&](const StreetBattleConfig& battle) {
    return std::ranges::none_of(battle.monster, [&](int id) {
      return std::ranges::any_of(lotteries, [&](auto* draw) { return draw->staffid == id; });
    });
  });
}

int Total(const engine::List<int>& scores) {
  int total = 0;
  for (const int score : scores) total += score;
  return total;
}

// The street's ladder asks something of each boss that it did not of the one before, and the first street's way to
// its first boss, its rivals' squares and that boss, seats one a round: three staff, as a restaurant of the street's
// level has them.
void CheckBattleLadder(Checker& check) {
  const auto battles = check.Table<StreetBattleConfig>();
  const auto maps = check.Table<MapConfig>();
  maps.Expect("boss_battle", "should ask more of each boss in all than of the one before", [&](const MapConfig& map) {
    int before = 0;
    for (int i = 1; i < map.boss_battle.Count(); i += 2) {
      const auto boss = battles.Find(map.boss_battle[i]);
      if (!boss) continue;  // the map's rules name a missing row
      const int total = Total(boss->new_score);
      if (total <= before) return false;
      before = total;
    }
    return true;
  });

  std::set<int> beforeFirstBoss;
  for (const MapConfig* map : maps.All()) {
    if (map->unlock_map != 0 || map->boss_battle.Count() < 2) continue;
    beforeFirstBoss.insert(map->boss_battle[1]);
    for (const StreetConfig* square : check.Table<StreetConfig>().All()) {
      if (square->map == map->id && square->belong == 2) {
        beforeFirstBoss.insert(square->param1.begin(), square->param1.end());
      }
    }
  }
  battles.Where([&](const StreetBattleConfig& battle) { return beforeFirstBoss.contains(battle.id); })
      .Expect("staff", "should seat one a round: the first street's rivals and first boss come with three staff",
              [](const StreetBattleConfig& battle) {
                for (int i = 1; i < battle.staff.Count(); i += 2) {
                  if (battle.staff[i] != 1) return false;
                }
                return true;
              });
}

void CheckBattleStage(Checker& check) {
  for (const char* name :
       {"BattleMain", "CookingArena", "EfficiencyArena", "ExperienceArena", "P_Effect_Buff_battle_win",
        "P_Effect_Buff_battle_Lose", "P_Effect_Battle_Pro", "P_Effect_Kinche_BaoChao_01", "P_Effect_QieCai_01",
        "P_Effect_Washing_01", "P_Effect_CleanSmoke_01", "P_Effect_BuildSmoke_01"}) {
    check.FixedNames("the cooking battle", {name}).Template();
  }
  check.FixedNames("the battle's animations", {"idle", "cheer", "lost", "bill", "cook", "cut", "wash", "clean", "move"})
      .Each("should be an animation of the figures",
            [&](const Cells::Value& name) { return check.FigureNames("Animation", "name").contains(name.text); });
}

}  // namespace

void CheckBattle(Checker& check) {
  CheckBattleRows(check);
  CheckBattleLadder(check);
  CheckBattleStage(check);
}

}  // namespace content
