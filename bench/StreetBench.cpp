#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>

#include "FullRestaurant.h"
#include "engine/core/Error.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/board/MonopolyRole.h"
#include "play/Commands.h"

namespace {

using bench::FullRestaurant;
using SteadyClock = std::chrono::steady_clock;

constexpr int kMostRollFrames = 60 * 30;
// What stands on the board while it waits for a roll; anything else is what a square opened.
const std::set<std::string> kBoardPanels = {"MonopolyPanel", "HudsPanel", "HudPanel", "Toast"};

double RollMsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

MonopolyGameController& Board() { return *MonopolyManager::Instance().GameController(); }

void TapOn(play::Playthrough& game, std::string_view name) {
  if (const auto point = play::FindTapPoint(name)) game.Tap(*point);
}

void CloseWhatCoversTheBoard() {
  for (const std::string& panel : Korvel::UIManager::Instance().GetCurrentShowPanel()) {
    if (!kBoardPanels.contains(panel)) Korvel::UIManager::Instance().Hide(panel);
  }
}

// Whatever the last square opened is answered or closed, until the board takes a roll again and its button can be
// tapped. False if it never does.
bool SettleTheSquare(play::Playthrough& game) {
  for (int frame = 0; frame < kMostRollFrames; frame += 10) {
    if (Board().IsDice() && play::FindTapPoint("MonopolyPanel/roll")) return true;
    if (play::FindTapPoint("leaveRival/rollOn")) {
      TapOn(game, "leaveRival/rollOn");
      continue;
    }
    CloseWhatCoversTheBoard();
    game.Step(10);
  }
  return false;
}

// Map 1 of the street, as the home screen's button enters it, past its title card and its story.
void EnterStreet(play::Playthrough& game) {
  MonopolyManager::Instance().Enter(MonopolyMapMgr::Instance().GetMonopolyMapData(1));
  game.Step(60);
  if (!SettleTheSquare(game)) throw engine::Error("the street did not take a roll");
}

// One roll on the street over a full restaurant, drawing nothing: every frame after the tap on the roll button, through
// the die in the air and the token's walk, until it stands on its square. What the square then opens is answered
// off the clock. `frameMs` is the work of a frame on average, `worstFrameMs` the longest one.
void StreetRollWithItsWalk(benchmark::State& state) {
  FullRestaurant restaurant;
  play::Playthrough& game = restaurant.Game();
  EnterStreet(game);
  double framesMs = 0, worstFrameMs = 0;
  int frames = 0;
  for (auto _ : state) {
    if (PropsManager::Instance().GetPropsCount(PropsManager::ItemId::Dice) < 1) {
      PropsManager::Instance().AddProps(PropsManager::ItemId::Dice, 10);
    }
    TapOn(game, "MonopolyPanel/roll");
    bool walked = false;
    for (int frame = 0; frame < kMostRollFrames; ++frame) {
      const auto before = SteadyClock::now();
      game.Step();
      const double took = RollMsSince(before);
      framesMs += took;
      worstFrameMs = std::max(worstFrameMs, took);
      ++frames;
      const MonopolyRole& token = *Board().Role();
      walked |= token.IsMove();
      if (walked && !token.IsMove() && token.StepCount() == 0) break;
    }
    if (!walked) state.SkipWithError("the token did not walk");
    if (!SettleTheSquare(game)) state.SkipWithError("the board did not take a roll again");
  }
  const auto rolls = static_cast<double>(state.iterations());
  state.counters["framesPerRoll"] = frames / rolls;
  state.counters["frameMs"] = frames ? framesMs / frames : 0;
  state.counters["worstFrameMs"] = worstFrameMs;
}
BENCHMARK(StreetRollWithItsWalk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
