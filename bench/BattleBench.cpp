#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "FullRestaurant.h"
#include "data/config/GameDataHelp.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/staff/StaffManager.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"

namespace {

using bench::FullRestaurant;
using SteadyClock = std::chrono::steady_clock;

// The street's last boss: six seats, and the longest show.
constexpr int kBattle = 16;
constexpr int kMostFrames = 60 * 120;

double BattleMsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// The best six of the roster, as the selection's one tap would seat them.
engine::List<int> SeatTheBest() {
  auto staff = StaffManager::Instance().GetStaffList(StaffJobType::None);
  std::ranges::sort(staff, [](const auto& a, const auto& b) { return a->Score() > b->Score(); });
  auto& model = Core::UI::GetModel<BattleSelectRoleModel>();
  model.SetData(GameDataHelp::Instance().GetStreetBattleConfigById(kBattle),
                static_cast<int>(EnumMonopolyBattleType::BossBattle), 0, {});
  model.selectStaffs.clear();
  engine::List<int> seats;
  for (int seat = 0; seat < BattleSelectRoleModel::kSeatCount && seat < staff.Count(); ++seat) {
    model.selectStaffs.push_back(staff[seat]);
    seats.push_back(staff[seat]->Id());
  }
  return seats;
}

bool ResultShows() {
  auto& panels = Korvel::UIManager::Instance();
  return panels.FindUI("BattleWinPanel") || panels.FindUI("BattleFailPanel");
}

// One whole battle over a full restaurant, drawing nothing: the stage's load (the flow's first states run inside
// Init: the rounds, the stage, every character) and then every frame of its three rounds until the result panel.
void WholeBattleOfAFullRestaurant(benchmark::State& state) {
  FullRestaurant restaurant;
  double loadMs = 0, framesMs = 0, worstFrameMs = 0, worstFrameAt = 0;
  int frames = 0;
  for (auto _ : state) {
    const engine::List<int> seats = SeatTheBest();
    const auto started = SteadyClock::now();
    ECS::Battle::BattleWorld::Init(seats, Core::UI::GetModel<BattleSelectRoleModel>().StreetBattleCfg);
    loadMs += BattleMsSince(started);
    for (int frame = 0; frame < kMostFrames && !ResultShows(); ++frame) {
      const auto before = SteadyClock::now();
      restaurant.Game().Step();
      const double took = BattleMsSince(before);
      framesMs += took;
      if (took > worstFrameMs) {
        worstFrameMs = took;
        worstFrameAt = frame / 60.0;
      }
      ++frames;
    }
    if (!ResultShows()) state.SkipWithError("the battle did not reach its result");
    ECS::Battle::BattleWorld::Instance()->Destroy();
    Korvel::UIManager::Instance().Hide("BattleWinPanel");
    Korvel::UIManager::Instance().Hide("BattleFailPanel");
    restaurant.Game().Step();
  }
  const auto battles = static_cast<double>(state.iterations());
  state.counters["loadMs"] = loadMs / battles;
  state.counters["framesPerBattle"] = frames / battles;
  state.counters["frameMs"] = frames ? framesMs / frames : 0;
  state.counters["worstFrameMs"] = worstFrameMs;
  state.counters["worstFrameAtSecond"] = worstFrameAt;
}
BENCHMARK(WholeBattleOfAFullRestaurant)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
