// The commands that look at the player's progress, or reach ahead of it.

#include <fmt/core.h>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/BranchStoreData.h"
#include "data/save/records/PropsData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/records/StreetTaskRecords.h"
#include "engine/core/Time.h"
#include "engine/render/RichText.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "framework/core/Game.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/world/GameWorld.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/StreetTypes.h"
#include "minigames/street/board/MonopolyCardMgr.h"
#include "minigames/street/branch/BranchStoreMgr.h"
#include "play/Commands.h"
#include "play/FullRestaurant.h"
#include "play/NodeNames.h"
#include "play/Purchases.h"
#include "play/Runner.h"
#include "ui/story/PlotPanel.h"

namespace play {
namespace {

using Json = nlohmann::ordered_json;

void RequirePlaying() {
  if (game::state() != GameState::Playing) throw engine::Error("the game has not got past the login yet");
}

// The street map that is open, or else the last one the player has been on, as it stands in the save.
std::pair<int, int> StreetMapAndScore() {
  if (const auto open = MonopolyMapMgr::Instance().OpenMapData()) return {open->CfgId(), open->Score()};
  std::pair<int, int> last{0, 0};
  for (const auto& [id, map] : GameData::Instance().GetMonopolyMapDataMap()) {
    if (map && !map->IsFirst()) last = {map->CfgId(), map->Score()};
  }
  return last;
}

// The bosses beaten on the open street map, else on the last one visited: the map keeps its place in the flat boss
// list, two entries (score, battle id) to a boss.
int StreetMapBosses() {
  if (const auto open = MonopolyMapMgr::Instance().OpenMapData()) return open->BossIndex() / 2;
  int last = 0;
  for (const auto& [id, map] : GameData::Instance().GetMonopolyMapDataMap()) {
    if (map && !map->IsFirst()) last = map->BossIndex() / 2;
  }
  return last;
}

// The token's square on the open street map, else on the last one visited: its place along the ring.
int StreetSquare() {
  if (const auto open = MonopolyMapMgr::Instance().OpenMapData()) return open->RoleIndex();
  int last = 0;
  for (const auto& [id, map] : GameData::Instance().GetMonopolyMapDataMap()) {
    if (map && !map->IsFirst()) last = map->RoleIndex();
  }
  return last;
}

// The street card played for the next roll or stop (its item id, 0 for none), and the cards held.
int StreetCardInPlay() { return std::max(MonopolyCardMgr::Instance().UseCardItemId(), 0); }

// The point of the last roll on the board that is open; 0 with none open or before its first roll.
int StreetLastRoll() {
  const auto street = MonopolyManager::Find();
  const auto controller = street ? street->GameController() : nullptr;
  return controller && MonopolyMapMgr::Instance().OpenMapData() ? controller->LastPoint() : 0;
}

int StreetCardsHeld() {
  int held = 0;
  for (const auto& card : MonopolyCardMgr::Instance().GetCardList()) held += card ? card->num : 0;
  return held;
}

// Staff posted to the branch stores, over all of them.
int BranchStaffPosted() {
  int posted = 0;
  for (const auto& store : BranchStoreMgr::Instance().GetBranchStoreDataList()) {
    posted += store->WorkStaffIds().Where([](int id) { return id > 0; }).Count();
  }
  return posted;
}

// The player's balloons in the street's balloon race, 0 before it opens. Read from the save, so that a look does not
// load the street's tasks before the game does.
int RacePoints() {
  const auto tasks = GameData::Instance().GetMonopolyTaskDatas();
  if (!tasks) return 0;
  for (const auto& task : *tasks) {
    const auto row = task ? GameDataHelp::Instance().GetStreetTaskConfigById(task->cfgId) : nullptr;
    if (row && row->type == static_cast<int>(MonopolyTaskType::ActivityTask)) return task->_pvpRewardNum;
  }
  return 0;
}

// Visible labels with a word of three or more Latin letters: on a screen in Chinese, Japanese, Korean or Thai, English
// that was left behind. Colour tags are markup, not words on the screen.
int LatinWordsShown() {
  int labels = 0;
  for (const auto& visible : engine::UiQuery::Labels()) {
    const engine::RichText shown(visible.label->Text());
    int run = 0;
    for (const char c : shown.Plain()) {
      run = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? run + 1 : 0;
      if (run == 3) {
        ++labels;
        break;
      }
    }
  }
  return labels;
}

Json ReadState() {
  RequirePlaying();

  GameData& save = GameData::Instance();
  const auto task = TaskManager::Instance().curStoryTaskData;
  return {
      {"level", save.GetPlayerLevel()},
      {"gold", save.GetGold()},
      {"diamonds", save.GetDiamond()},
      {"unpaid", save.GetUnaccountedGold()},
      {"unowned", UnownedPurchases()},
      {"purchases", save.GetGoldPaidFor().Count()},
      {"bills", GameWorld::Instance().BillsPaid()},
      {"staff", StaffManager::Instance().GetAllWorkStaffNum()},
      {"dishes", FoodManager::Instance().GetFoodDataList().Count()},
      {"task", task ? task->ID : 0},
      {"dice", PropsManager::Instance().GetPropsCount(PropsManager::ItemId::Dice)},
      {"street_level", save.GetMonopolyStreetLevel()},
      {"street_map", StreetMapAndScore().first},
      {"map_score", StreetMapAndScore().second},
      {"map_bosses", StreetMapBosses()},
      {"street_square", StreetSquare()},
      {"street_roll", StreetLastRoll()},
      {"street_card", StreetCardInPlay()},
      {"street_cards", StreetCardsHeld()},
      {"branch_staff", BranchStaffPosted()},
      {"branch_cash", BranchStoreMgr::Instance().PendingCash()},
      {"branch_full", BranchStoreMgr::Instance().IsMaxReward()},
      {"race_points", RacePoints()},
      {"power", MarketPower()},
      {"marketLevel", save.GetMarketLevel()},
      {"marketGoods", MarketGoodsOnBoard()},
      {"panels", std::vector<std::string>(Korvel::UIManager::Instance().GetCurrentShowPanel())},
      {"language", static_cast<int>(Korvel::LocalizationManager::Instance().Current())},
      {"latin_words", LatinWordsShown()},
      {"seconds", engine::ToInt(engine::Time::Now())},
      {"frames", engine::Time::FrameCount()},
  };
}

// What `expect` compares of a state value: a number as it is, a list by its length.
double Measure(const Json& value) { return value.is_array() ? value.size() : value.get<double>(); }

bool Compare(double actual, const std::string& op, double wanted) {
  if (op == "==") return actual == wanted;
  if (op == ">=") return actual >= wanted;
  if (op == "<=") return actual <= wanted;
  throw engine::Error("'" + op + "' is none of ==, >= and <=");
}

// The state at the last `keep`, which `expect KEY OP kept` compares with, also across a restart.
Json& KeptState() {
  static Json kept;
  return kept;
}

void Expect(Playthrough&, const Step& step) {
  const std::string& key = step.Word(0);
  double wanted = 0;
  if (step.Word(2) == "kept") {
    const Json& kept = KeptState();
    if (!kept.contains(key)) throw engine::Error("no 'keep' has kept '" + key + "'");
    wanted = Measure(kept[key]);
  } else {
    wanted = step.Number(2);
  }
  if (!StateHolds(key, step.Word(1), wanted)) {
    throw engine::Error(fmt::format("{} is {}, not {} {}", key, ReadState()[key].dump(), step.Word(1), wanted));
  }
}

void ShowPanel(Playthrough& playthrough, const Step& step) {
  if (!Korvel::UIManager::Instance().Show(step.Word(0))) throw engine::Error(step.Word(0) + " is not a panel");
  playthrough.Wait(0.5f);
}

// Reads the story on the screen to its end as a reader does: a tap a page, once the page is written out and a tap turns
// it.
void Read(Playthrough& playthrough, const Step&) {
  constexpr float kLongestRead = 60;
  const auto story = [] { return !FindShown("PlotPanel").empty(); };
  if (!story()) throw engine::Error("no story is being told");
  for (const double until = playthrough.Seconds() + kLongestRead; story();) {
    if (playthrough.Seconds() > until)
      throw engine::Error(fmt::format("the story is not over after {} s", kLongestRead));
    const auto page = FindTapPoint("PlotPanel/page");
    const auto panel = Korvel::UIManager::Instance().FindUI<PlotPanel>();
    if (page && panel && panel->TurnsOnTap()) {
      playthrough.Tap(*page);
    } else {
      playthrough.Step();
    }
  }
}

}  // namespace

std::string StateLine() { return ReadState().dump(); }

bool IsPlaying() { return game::state() == GameState::Playing; }

bool StateHolds(const std::string& key, const std::string& op, double wanted) {
  const Json state = ReadState();
  if (!state.contains(key)) throw engine::Error("the state has no '" + key + "'");
  return Compare(Measure(state[key]), op, wanted);
}

void DefineGameCommands(Runner& runner) {
  runner.Define("state", [&runner](Playthrough&, const Step&) { runner.Output() << StateLine() << '\n'; });
  runner.Define("expect KEY OP VALUE", Expect);
  runner.Define("keep", [](Playthrough&, const Step&) { KeptState() = ReadState(); });
  runner.Define("show PANEL", ShowPanel);
  runner.Define("read", Read);
  runner.Define("furnish", [](Playthrough& playthrough, const Step&) {
    RequirePlaying();
    FurnishEverything();
    playthrough.Step();
  });
}

}  // namespace play
