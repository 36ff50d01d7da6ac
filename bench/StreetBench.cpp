// The street, the market and the battles, over the full restaurant that these benchmarks share: the first time each
// screen comes in a run, a roll of the die with the token's walk, and whole battles.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "FullRestaurant.h"
#include "WindowFrames.h"
#include "data/config/GameDataHelp.h"
#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "minigames/market/MarketPanel.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/board/MonopolyRole.h"
#include "play/Commands.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// The street's last boss: six seats, and the longest show.
constexpr int kBattle = 16;
constexpr int kMostBattleFrames = 60 * 120;
// Longer than any walk of the token, or any screen takes to come.
constexpr int kMostFrames = 60 * 30;
constexpr int kSettlingFrames = 60;
// What stands on the board while it waits for a roll; anything else is what a square opened.
const std::set<std::string> kBoardPanels = {"MonopolyPanel", "HudsPanel", "HudPanel", "Toast", "GuiPanel"};

double MsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

Korvel::UIManager& Panels() { return Korvel::UIManager::Instance(); }

MonopolyGameController& Board() { return *MonopolyManager::Instance().GameController(); }

bool OnTheBoard() { return static_cast<bool>(Panels().FindUI("MonopolyPanel")); }

void TapOn(play::Playthrough& game, std::string_view name) {
  if (const auto point = play::FindTapPoint(name)) game.Tap(*point);
}

// The map's title card goes by itself, and its story turns by taps: a back key would leave the street.
const std::set<std::string> kStoryPanels = {"MonopolyStartPanel", "PlotPanel"};

// By the back key, as a player closes a panel, so that whatever opened it hears that it closed. False when nothing but
// the story covers the board.
bool CloseWhatCoversTheBoard() {
  for (const std::string& panel : Panels().GetCurrentShowPanel()) {
    if (!kBoardPanels.contains(panel) && !kStoryPanels.contains(panel)) {
      engine::Input::PressKey(engine::Key::Back);
      return true;
    }
  }
  return false;
}

// The work of a screen's coming: `enter`, the frames until it shows (one at least), and the picture of the last, with
// the pixels of the art it asks for, as a display waits for them; not the art that the atlas draws ahead meanwhile,
// which no frame waits for. A window would also wait out each frame's sixtieth of a second. Gives the milliseconds it
// took, and the processor time of all threads meanwhile: the painters' work too, which a busy machine can delay.
struct Coming {
  double ms, allThreadsMs;
};
Coming UntilPictured(play::Playthrough& game, const std::function<void()>& enter, const std::function<bool()>& shown) {
  engine::DrawList list;
  const auto start = SteadyClock::now();
  const double processorStart = bench::ProcessSeconds();
  enter();
  int frames = 0;
  do {
    game.Step();
  } while (!shown() && ++frames < kMostFrames);
  if (!shown()) throw engine::Error("the screen did not come");
  bench::BuildDrawLists(list);
  bench::AwaitPixels(list);
  return {MsSince(start), 1000 * (bench::ProcessSeconds() - processorStart)};
}

void EnterTheStreet() { MonopolyManager::Instance().Enter(MonopolyMapMgr::Instance().GetMonopolyMapData(1)); }

// Whatever the board's coming or the last square opened is answered or closed, until the board takes a roll again and
// its button can be tapped. False if it never does.
bool SettleTheBoard(play::Playthrough& game) {
  for (int frame = 0; frame < kMostFrames; frame += 10) {
    if (Board().IsDice() && play::FindTapPoint("MonopolyPanel/roll")) return true;
    if (!CloseWhatCoversTheBoard() && Panels().FindUI("PlotPanel")) TapOn(game, "PlotPanel/page");
    game.Step(10);
  }
  return false;
}

void GoHome(play::Playthrough& game) {
  if (!SettleTheBoard(game)) throw engine::Error("the street's board stayed covered");
  TapOn(game, "MonopolyPanel/top/back");
  game.Step(kSettlingFrames);
  if (OnTheBoard()) throw engine::Error("the street's back button did not lead home");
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

void StartTheBattle(const engine::List<int>& seats) {
  ECS::Battle::BattleWorld::Init(seats, Core::UI::GetModel<BattleSelectRoleModel>().StreetBattleCfg);
}

bool ResultShows() { return Panels().FindUI("BattleWinPanel") || Panels().FindUI("BattleFailPanel"); }

void EndTheBattle(play::Playthrough& game) {
  ECS::Battle::BattleWorld::Instance()->Destroy();
  Panels().Hide("BattleWinPanel");
  Panels().Hide("BattleFailPanel");
  game.Step();
}

// The street's board (its scene loads then), the market and a battle, each entered the first time in the run from the
// restaurant at work, until the first picture of it is made: `streetMs`, `marketMs`, `battleMs`, and the processor time
// of all threads meanwhile in `streetAllThreadsMs` and so on. The data folder is a new one, so their art is drawn anew,
// as for a player who has never seen them.
void FirstEntriesOfAFullRestaurant(benchmark::State& state) {
  play::Playthrough& game = bench::SharedRestaurant().Game();
  if (MonopolyManager::Instance().IsLoadedScene()) return state.SkipWithError("the street was entered before");
  const auto count = [&](const std::string& screen, Coming coming) {
    state.counters[screen + "Ms"] = coming.ms;
    state.counters[screen + "AllThreadsMs"] = coming.allThreadsMs;
  };
  // The home screen as a player leaves it for the street: drawn a while, with its art and the art drawn ahead done.
  engine::DrawList home;
  bench::SettleArt(home);
  for (auto _ : state) {
    count("street", UntilPictured(game, EnterTheStreet, OnTheBoard));
    GoHome(game);
    count("market", UntilPictured(
                        game, [] { Panels().Show<MarketPanel>(); },
                        [] { return static_cast<bool>(Panels().FindUI<MarketPanel>()); }));
    Panels().Hide("MarketPanel");
    game.Step(kSettlingFrames);
    const engine::List<int> seats = SeatTheBest();
    count("battle", UntilPictured(
                        game, [&] { StartTheBattle(seats); }, [] { return true; }));
    EndTheBattle(game);
  }
}
BENCHMARK(FirstEntriesOfAFullRestaurant)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The street's board in a real window, over the shared restaurant; see MeasureWindowFrames.
void WindowFrameOnTheStreet(benchmark::State& state) {
  play::Playthrough& game = bench::SharedRestaurant().Game();
  if (!OnTheBoard()) {
    EnterTheStreet();
    game.Step(kSettlingFrames);
  }
  if (!SettleTheBoard(game)) return state.SkipWithError("the board did not settle");
  bench::MeasureWindowFrames(state, game);
}
BENCHMARK(WindowFrameOnTheStreet)->Unit(benchmark::kMillisecond)->UseRealTime();

// The roll as the player makes it: the tap on the button and, when the board asks whether to leave a rival's square
// unchallenged, the answer. False when the die did not leave the cup, as when a prompt came up at that moment.
bool Roll(play::Playthrough& game) {
  TapOn(game, "MonopolyPanel/roll");
  if (play::FindTapPoint("leaveRival/rollOn")) TapOn(game, "leaveRival/rollOn");
  return !Board().IsDice();
}

// One roll of the die on map 1, drawing nothing: every frame from the tap on the roll button, through the die in the
// air and the token's walk, until it stands on its square. What the square then opens is answered off the clock.
// `frameMs` is the work of a frame on average, `worstFrameMs` the longest one.
void StreetRollWithItsWalk(benchmark::State& state) {
  play::Playthrough& game = bench::SharedRestaurant().Game();
  if (!OnTheBoard()) {
    EnterTheStreet();
    game.Step(kSettlingFrames);
  }
  double framesMs = 0, worstFrameMs = 0;
  int frames = 0;
  for (auto _ : state) {
    if (PropsManager::Instance().GetPropsCount(PropsManager::ItemId::Dice) < 1) {
      PropsManager::Instance().AddProps(PropsManager::ItemId::Dice, 10);
    }
    double rollMs = 0;
    bool rolled = false;
    for (int tries = 0; tries < 3 && !rolled; ++tries) {
      if (!SettleTheBoard(game)) return state.SkipWithError("the board did not take a roll");
      const auto before = SteadyClock::now();
      rolled = Roll(game);
      rollMs = MsSince(before);
    }
    if (!rolled) return state.SkipWithError("the die did not leave the cup");
    bool walked = false;
    for (int frame = 0; frame < kMostFrames; ++frame) {
      const auto start = SteadyClock::now();
      game.Step();
      const double took = MsSince(start);
      rollMs += took;
      worstFrameMs = std::max(worstFrameMs, took);
      ++frames;
      const MonopolyRole& token = *Board().Role();
      walked |= token.IsMove();
      if (walked && !token.IsMove() && token.StepCount() == 0) break;
    }
    if (!walked) return state.SkipWithError("the token did not walk");
    framesMs += rollMs;
    state.SetIterationTime(rollMs / 1000);
  }
  const auto rolls = static_cast<double>(state.iterations());
  state.counters["framesPerRoll"] = frames / rolls;
  state.counters["frameMs"] = frames ? framesMs / frames : 0;
  state.counters["worstFrameMs"] = worstFrameMs;
}
BENCHMARK(StreetRollWithItsWalk)->UseManualTime()->Unit(benchmark::kMillisecond);

// One whole battle over the restaurant, drawing nothing: the stage's load (the flow's first states run inside Init:
// the rounds, the stage, every character) and then every frame of its three rounds until the result panel.
void WholeBattleOfAFullRestaurant(benchmark::State& state) {
  play::Playthrough& game = bench::SharedRestaurant().Game();
  if (OnTheBoard()) GoHome(game);
  double loadMs = 0, framesMs = 0, worstFrameMs = 0, worstFrameAt = 0;
  int frames = 0;
  for (auto _ : state) {
    const engine::List<int> seats = SeatTheBest();
    const auto started = SteadyClock::now();
    StartTheBattle(seats);
    loadMs += MsSince(started);
    for (int frame = 0; frame < kMostBattleFrames && !ResultShows(); ++frame) {
      const auto before = SteadyClock::now();
      game.Step();
      const double took = MsSince(before);
      framesMs += took;
      if (took > worstFrameMs) {
        worstFrameMs = took;
        worstFrameAt = frame / 60.0;
      }
      ++frames;
    }
    if (!ResultShows()) state.SkipWithError("the battle did not reach its result");
    EndTheBattle(game);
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
