#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "Allocations.h"
#include "FullRestaurant.h"
#include "WindowFrames.h"
#include "data/save/GameData.h"
#include "data/save/GameDataEntity.h"
#include "engine/core/Content.h"
#include "engine/input/Input.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/services/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/panels/UIManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/roles/RoleManager.h"
#include "game/roles/staff/Staff.h"
#include "ui/home/HomePanel.h"

namespace {

using bench::FullRestaurant;
using benchmark::Counter;
using SteadyClock = std::chrono::steady_clock;

constexpr int kFramesPerSecond = play::Playthrough::kFramesPerSecond;
using bench::AwaitPixels;
using bench::BuildDrawLists;
using bench::kWindowHeight;
using bench::kWindowWidth;
using bench::SettleArt;
// Enough frames for every picture on the screen to be in the atlas.
constexpr int kWarmUpFrames = 2 * kFramesPerSecond;
// Enough for a panel's closing to have ended.
constexpr int kClosingFrames = kFramesPerSecond;

double SecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// The pixels that the triangles cover, counted as often as they are covered: what the rasteriser fills.
double CoveredPixels(const engine::DrawList& list) {
  const auto& vertices = list.Vertices();
  const auto& indices = list.Indices();
  double area = 0;
  for (const engine::DrawList::Batch& batch : list.Batches()) {
    for (int i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
      const engine::Vec2 a = vertices[batch.firstVertex + indices[i]].position;
      const engine::Vec2 b = vertices[batch.firstVertex + indices[i + 1]].position;
      const engine::Vec2 c = vertices[batch.firstVertex + indices[i + 2]].position;
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
  }
  return area;
}

// One game second, with no drawing at all: how much faster than real time the game can run.
void GameSecondOfAFullRestaurant(benchmark::State& state) {
  FullRestaurant restaurant;
  for (auto _ : state) restaurant.Game().Step(kFramesPerSecond);
  state.counters["timesRealTime"] = Counter(static_cast<double>(state.iterations()), Counter::kIsRate);
  state.counters["people"] = FullRestaurant::People();
}
BENCHMARK(GameSecondOfAFullRestaurant)->Unit(benchmark::kMillisecond)->UseRealTime();

// Gives every member of staff on the map `times - 1` clones at work, and lets guests come `times` as often.
void MultiplyTheCrowd(engine::List<engine::List<engine::Ref<Staff>>>& clones, int times = 2) {
  Restaurant& restaurant = Restaurant::Instance();
  restaurant.spawnInterval /= static_cast<float>(times);
  restaurant.minSpawnInterval /= static_cast<float>(times);
  engine::List<engine::Ref<Staff>> staff;
  for (const auto& role : RoleManager::Instance().Roles()) {
    if (const auto member = role.As<Staff>()) staff.push_back(member);
  }
  for (const engine::Ref<Staff>& member : staff) {
    RoleManager::Instance().OnAddPhantomList(clones.emplace_back(), times - 1, *member);
  }
}

// One game second without drawing, with the staff and the arrivals multiplied by the argument: how the logic's cost
// grows with the people on the map.
void GameSecondOfACrowd(benchmark::State& state) {
  FullRestaurant restaurant;
  engine::List<engine::List<engine::Ref<Staff>>> clones;
  MultiplyTheCrowd(clones, static_cast<int>(state.range(0)));
  restaurant.Game().Wait(FullRestaurant::kFillingSeconds);
  for (auto _ : state) restaurant.Game().Step(kFramesPerSecond);
  state.counters["timesRealTime"] = Counter(static_cast<double>(state.iterations()), Counter::kIsRate);
  state.counters["people"] = FullRestaurant::People();
}
BENCHMARK(GameSecondOfACrowd)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Logic, layout and draw lists of one frame; the rasteriser has nothing to do once the atlas is warm. With an argument
// of 2, twice the staff and twice the arrivals.
void FrameOfAFullRestaurant(benchmark::State& state) {
  FullRestaurant restaurant;
  engine::List<engine::List<engine::Ref<Staff>>> clones;
  if (state.range(0) == 2) {
    MultiplyTheCrowd(clones);
    restaurant.Game().Wait(FullRestaurant::kFillingSeconds);
  }
  engine::DrawList list;
  const auto frame = [&] {
    restaurant.Game().Step();
    BuildDrawLists(list);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  size_t mostBatches = 0;
  for (auto _ : state) {
    frame();
    mostBatches = std::max(mostBatches, list.Batches().size());
  }
  state.counters["drawCalls"] = static_cast<double>(mostBatches);
  state.counters["overdraw"] = CoveredPixels(list) / (kWindowWidth * kWindowHeight);
  state.counters["triangles"] = static_cast<double>(list.Indices().size() / 3);
  state.counters["people"] = FullRestaurant::People();
}
BENCHMARK(FrameOfAFullRestaurant)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Closes what the first login of a day opens over the home screen, such as the daily sign-in.
void CloseDailyPanels(play::Playthrough& game) {
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  for (const std::string& panel : panels.GetCurrentShowPanel()) {
    if (panel != "HomePanel") panels.Hide(panel);
  }
  game.Step(kClosingFrames);
}
void CloseDailyPanels(FullRestaurant& restaurant) { CloseDailyPanels(restaurant.Game()); }

// Frames shown in a real window, as fast as the display takes them. Needs a desktop, such as Xvfb. With an argument of
// 0, the restaurant at work under the home screen; with 1, as the first login of a day leaves it, with the daily
// sign-in over the world.
// With BISTRO_BENCH_PICTURES=FBDIR:OUTDIR, copies the X screen that Xvfb keeps in FBDIR (its -fbdir) into OUTDIR after
// every 40th frame up to the 240th, so that two builds' pictures of the same seeded run can be compared byte for byte
// (bench/window-pictures.sh). Only in a run long enough for all of them; the copies cost the run its timing.
class PictureCopies {
 public:
  static constexpr int kEvery = 40, kLast = 240;

  explicit PictureCopies(const benchmark::State& state) : run_(state.range(0)) {
    const char* setting = std::getenv("BISTRO_BENCH_PICTURES");
    const std::string_view folders = setting ? setting : "";
    if (folders.find(':') == std::string_view::npos || state.max_iterations < kLast) return;
    screen_ = std::filesystem::path(folders.substr(0, folders.find(':'))) / "Xvfb_screen0";
    out_ = folders.substr(folders.find(':') + 1);
  }

  void AfterFrame() {
    if (out_.empty() || ++frames_ % kEvery != 0 || frames_ > kLast) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // for the X server to show the frame
    std::filesystem::copy_file(screen_, out_ / fmt::format("window-{}-{:03}.xwd", run_, frames_),
                               std::filesystem::copy_options::overwrite_existing);
  }

 private:
  int64_t run_;
  std::filesystem::path screen_, out_;
  int frames_ = 0;
};

// The home screen with the day's pop-ups closed (0), and as the first login of a day leaves it, with the daily sign-in
// over the world (1).
void WindowFrameOfAFullRestaurant(benchmark::State& state) {
  FullRestaurant restaurant;
  if (state.range(0) == 0) CloseDailyPanels(restaurant);
  PictureCopies copies(state);
  bench::MeasureWindowFrames(state, restaurant.Game(), [&] { copies.AfterFrame(); });
}
BENCHMARK(WindowFrameOfAFullRestaurant)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Points all over the screen, the HUD's and the world's alike, in the order the hit tests below take them.
std::vector<engine::Vec2> PointsOverTheScreen() {
  constexpr int kAcross = 9, kDown = 16;
  std::vector<engine::Vec2> points;
  for (int row = 0; row < kDown; ++row) {
    for (int column = 0; column < kAcross; ++column) {
      points.push_back(
          {(column + 0.5f) * engine::Screen::kWidth / kAcross, (row + 0.5f) * engine::Screen::kHeight / kDown});
    }
  }
  return points;
}

// A full restaurant's home screen as a returning player finds it once the tables are busy again: the game started
// afresh on the save, so that nothing of the furnishing's own run is left over, such as the hundreds of puffs of smoke
// that its purchases leave in the scene's object cache.
class ReturningPlayer {
 public:
  ReturningPlayer() : game_(OptionsFor(data_)) {
    if (!bench::AwaitPlaying(game_)) throw engine::Error("the game did not get past its loading screen");
    game_.Wait(FullRestaurant::kFillingSeconds);
    CloseDailyPanels(game_);
  }

 private:
  static play::Options OptionsFor(const engine::TemporaryFolder& data) {
    FullRestaurant(data.Path()).Game().Quit();
    play::Options options;
    options.boot.dataFolder = data.Path();
    return options;
  }

  const engine::TemporaryFolder data_;
  play::Playthrough game_;
};

// What the finger meets on the busy home screen: one hit test, as a tap's press and release each make. Then, on the
// same screen, so that it is set up once: `dragStepUs`, the processor time of a step of a drag, the interface's
// handling of one move of a pressed pointer (with `dragAllocations` a step, for the handlers that hear it); and
// `searchUs`, the scripted player's search for everything that a tap would reach, each with a point where it does
// (`tappables`).
void TapOnAFullRestaurant(benchmark::State& state) {
  namespace EventSystem = engine::EventSystem;
  using engine::InputEvent;
  constexpr int kDragSteps = 2048, kSearches = 256;
  const ReturningPlayer player;
  const std::vector<engine::Vec2> points = PointsOverTheScreen();
  size_t next = 0;
  int hits = 0;
  bench::RunWithoutAllocating(state, static_cast<int>(points.size()),
                              [&] { hits += EventSystem::HitTest(points[next++ % points.size()]) ? 1 : 0; });
  state.counters["hitShare"] = static_cast<double>(hits) / static_cast<double>(std::max<size_t>(next, 1));
  state.counters["shown"] = static_cast<double>(engine::Canvas::AllItems().size());

  // Down on open ground in the middle of the world, then to and fro along the screen's middle row.
  const engine::Vec2 middle = engine::Screen::Size() / 2.0f;
  EventSystem::Handle({.kind = InputEvent::Kind::Press, .position = middle});
  const int64_t allocations = bench::AllocationCount();
  double start = bench::ThreadSeconds();
  for (int step = 0; step < kDragSteps; ++step) {
    const float along = static_cast<float>(step % 64) / 63;
    const engine::Vec2 at{engine::Screen::kWidth * (along < 0.5f ? 2 * along : 2 - 2 * along), middle.y};
    EventSystem::Handle({.kind = InputEvent::Kind::Move, .position = at});
  }
  state.counters["dragStepUs"] = 1e6 * (bench::ThreadSeconds() - start) / kDragSteps;
  state.counters["dragAllocations"] = static_cast<double>(bench::AllocationCount() - allocations) / kDragSteps;
  EventSystem::Handle({.kind = InputEvent::Kind::Release, .position = middle});

  size_t found = 0;
  start = bench::ThreadSeconds();
  for (int search = 0; search < kSearches; ++search) found = engine::UiQuery::Tappables().size();
  state.counters["searchUs"] = 1e6 * (bench::ThreadSeconds() - start) / kSearches;
  state.counters["tappables"] = static_cast<double>(found);
}
BENCHMARK(TapOnAFullRestaurant)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Showing a panel and the first frame with it, then again. The pictures that a run rasterises are kept in the data
// folder for the next: "firstMs" is the first opening in a run after one that opened the panel too, as a returning
// player meets it; "firstEverMs" is the first opening in a game that has never drawn it.
void OpenPanelIn(benchmark::State& state, const char* panel, const char* language) {
  const engine::TemporaryFolder data;
  engine::DrawList list;
  const auto open = [&](FullRestaurant& restaurant) {
    const auto start = SteadyClock::now();
    if (!Korvel::UIManager::Instance().Show(panel)) throw engine::Error(std::string(panel) + " is not a panel");
    restaurant.Game().Step();
    BuildDrawLists(list);
    // Its pictures are drawn on the atlas's threads; a display waits for them before showing the frame.
    AwaitPixels(list);
    return SecondsSince(start);
  };
  const auto close = [&](FullRestaurant& restaurant) {
    Korvel::UIManager::Instance().Hide(panel);
    restaurant.Game().Step(kClosingFrames);
  };
  const auto firstOpening = [&](FullRestaurant& restaurant) {
    SettleArt(list);
    const double seconds = open(restaurant);
    close(restaurant);
    return 1000 * seconds;
  };
  {
    FullRestaurant earlierRun(data.Path(), language);
    state.counters["firstEverMs"] = firstOpening(earlierRun);
    earlierRun.Game().Quit();
  }
  FullRestaurant restaurant(data.Path(), language);
  state.counters["firstMs"] = firstOpening(restaurant);
  for (auto _ : state) {
    state.SetIterationTime(open(restaurant));
    close(restaurant);
  }
}
void OpenPanel(benchmark::State& state, const char* panel) { OpenPanelIn(state, panel, "en"); }
BENCHMARK_CAPTURE(OpenPanel, Bag, "BagPanel")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPanel, Menu, "MenuPanel")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPanel, PlayerLevel, "PlayerLevelPanel")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPanel, Research, "ResearchPanel")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPanel, Setting, "SettingPanel")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPanel, Staff, "StaffPanel")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPanel, StaffRecruit, "StaffRecruitPanel")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPanel, Store, "StorePanel")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPanel, Task, "TaskPanel")->UseManualTime()->Unit(benchmark::kMillisecond);
// Japanese and Thai draw many more glyphs than English, from fonts that load once for the run.
BENCHMARK_CAPTURE(OpenPanelIn, Menu_ja, "MenuPanel", "ja")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPanelIn, Staff_ja, "StaffPanel", "ja")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPanelIn, Store_ja, "StorePanel", "ja")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPanelIn, Menu_th, "MenuPanel", "th")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPanelIn, Staff_th, "StaffPanel", "th")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPanelIn, Store_th, "StorePanel", "th")->UseManualTime()->Unit(benchmark::kMillisecond);

// The first opening ever of every panel that opens without an argument, one after another in a full restaurant: before
// each, the atlas and the art kept in the data folder start afresh and the home screen is drawn again, as in a game
// that has never shown that panel. Gives each panel's time in milliseconds, and prints the slowest. Not in the short
// run: it opens a hundred panels.
void FirstOpeningOfEveryPanel(benchmark::State& state) {
  namespace fs = std::filesystem;
  const engine::TemporaryFolder data;
  FullRestaurant restaurant(data.Path());
  CloseDailyPanels(restaurant);
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  engine::Atlas& atlas = engine::Atlas::Instance();
  const fs::path keptArt = data.Path() / "cache" / "art";
  engine::DrawList list;
  // Where an opening's milliseconds go: showing the panel, the game frame, the draw lists and waiting for its pictures;
  // and the processor time it took, of the game's thread and of all threads, which the machine's load blurs less.
  struct Opening {
    double ms, show, step, lists, waiting, gameThread, allThreads;
    std::string panel;
  };
  std::vector<Opening> openings;
  for (auto _ : state) {
    openings.clear();
    for (const fs::path& file : engine::Content::Files("templates")) {
      const std::string panel = file.stem().string();
      if (!panel.ends_with("Panel") || panel == "HomePanel") continue;
      atlas.Finish();
      atlas.Forget();
      if (fs::exists(keptArt)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(keptArt)) fs::remove(entry.path());
      }
      SettleArt(list);
      try {
        const auto start = SteadyClock::now();
        const double threadStart = bench::ThreadSeconds(), processStart = bench::ProcessSeconds();
        if (!panels.Show(panel)) continue;
        const double show = SecondsSince(start);
        restaurant.Game().Step();
        const double step = SecondsSince(start);
        BuildDrawLists(list);
        const double lists = SecondsSince(start);
        AwaitPixels(list);
        const double ms = SecondsSince(start);
        openings.push_back({1000 * ms, 1000 * show, 1000 * (step - show), 1000 * (lists - step), 1000 * (ms - lists),
                            1000 * (bench::ThreadSeconds() - threadStart),
                            1000 * (bench::ProcessSeconds() - processStart), panel});
      } catch (const std::exception& error) {
        fmt::print(stderr, "{} does not open by itself: {}\n", panel, error.what());
      }
      for (const std::string& showing : panels.GetCurrentShowPanel()) {
        if (showing != "HomePanel") panels.Hide(showing);
      }
      atlas.Finish();
      restaurant.Game().Step(kClosingFrames);
      if (!panels.FindUI<HomePanel>()) return state.SkipWithError((panel + " left the home screen").c_str());
    }
  }
  std::ranges::sort(openings, std::greater{}, &Opening::ms);
  for (const Opening& opening : openings) state.counters[opening.panel] = opening.ms;
  state.counters["panels"] = static_cast<double>(openings.size());
  const auto print = [&](const char* order) {
    fmt::print(stderr, "by {}:\n    ms   show   step  lists   art  game thread  all threads  panel\n", order);
    for (size_t i = 0; i < std::min<size_t>(openings.size(), 10); ++i) {
      const Opening& o = openings[i];
      fmt::print(stderr, "{:6.1f} {:6.1f} {:6.1f} {:6.1f} {:5.1f} {:12.1f} {:12.1f}  {}\n", o.ms, o.show, o.step,
                 o.lists, o.waiting, o.gameThread, o.allThreads, o.panel);
    }
  };
  print("time");
  std::ranges::sort(openings, std::greater{}, &Opening::gameThread);
  print("the game thread's processor time");
  state.counters["mostGameThreadMs"] = openings.empty() ? 0 : openings.front().gameThread;
}
BENCHMARK(FirstOpeningOfEveryPanel)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// One write of every section of a full restaurant's save.
void SaveWritePass(benchmark::State& state) {
  FullRestaurant restaurant;
  GameData& save = GameData::Instance();
  for (auto _ : state) {
    for (const auto& section : save.Tables()) section->SetDirty();
    save.SaveAll(/*isUpload=*/false);
  }
}
BENCHMARK(SaveWritePass)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A returning player: from starting the game on a full restaurant's save until the home screen takes taps. A window
// shows a frame no sooner than its sixtieth of a second, so "windowMs" counts each frame at least that long.
void LaunchOfAReturningPlayer(benchmark::State& state) {
  const engine::TemporaryFolder data;
  FullRestaurant(data.Path()).Game().Quit();
  for (auto _ : state) {
    play::Options options;
    options.boot.dataFolder = data.Path();
    options.clock = "2026-01-05T12:00:00Z";
    play::Playthrough game(options);
    const auto start = SteadyClock::now();
    double window = 0;
    game.Start();
    window += SecondsSince(start);
    const auto answers = [] { return bench::IsPlaying() && Korvel::UIManager::Instance().FindUI<HomePanel>(); };
    while (!answers()) {
      const auto frameStart = SteadyClock::now();
      game.Step();
      window += std::max(SecondsSince(frameStart), 1.0 / kFramesPerSecond);
    }
    state.SetIterationTime(SecondsSince(start));
    state.counters["windowMs"] = 1000 * window;
    game.Quit();
  }
}
BENCHMARK(LaunchOfAReturningPlayer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Resident memory without drawing, once the restaurant is full and after its first and its eighth hour.
void EightHoursOfAFullRestaurant(benchmark::State& state) {
  constexpr int kHours = 8;
  for (auto _ : state) {
    FullRestaurant restaurant;
    state.counters["fullMiB"] = bench::ResidentMiB();
    for (int hour = 1; hour <= kHours; ++hour) {
      restaurant.Game().Wait(3600);
      if (hour == 1) state.counters["firstHourMiB"] = bench::ResidentMiB();
    }
    state.counters["eighthHourMiB"] = bench::ResidentMiB();
  }
}
BENCHMARK(EightHoursOfAFullRestaurant)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
