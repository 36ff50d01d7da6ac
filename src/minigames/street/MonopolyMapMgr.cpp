/*
 * Runs the player's progress over the street maps and hands it to the save. The map set as open is
 * the one whose stories, squares and ending are handled. A story's id is remembered when the story
 * is asked for, and the closing of the story panel uses that id to go on to the end panel or to a
 * figure's battle. A story that comes due under a reward or event card waits until the close event
 * and a short timer find no such card left. For a battle, GetStaffList must run first, since it
 * sets the seats per job within which InitStaffSelect picks the team.
 */
#include "minigames/street/MonopolyMapMgr.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/StoryRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/services/Format.h"
#include "framework/core/Game.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/timers/TimerManager.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyGlobal.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/StreetTypes.h"
#include "minigames/street/battle/MonopolyBattleModel.h"
#include "minigames/street/battle/MonopolyBattleStartPanel.h"
#include "minigames/street/board/MonopolyGrid.h"
#include "minigames/street/board/MonopolyRole.h"
#include "minigames/street/panels/MonopolyMapViews.h"
#include "online/analytics/Analytics.h"
#include "ui/story/PlotPanel.h"

using Korvel::LocalizationManager;

namespace {

constexpr std::string_view kRewardCard = "GetEverythingPanel";

// When Find gives no UIManager, a panel counts as not shown.
bool Shown(std::string_view panelName) {
  const auto ui = Korvel::UIManager::Find();
  return ui && ui->FindUI(panelName);
}

// The cards that a story coming due on the board waits for: a reward card, and a "?" event's card while its result
// shows what the answer paid.
constexpr std::array<std::string_view, 2> kAwaitedCards{kRewardCard, "EventPanel"};
bool IsAwaitedCard(std::string_view panelName) {
  return std::ranges::find(kAwaitedCards, panelName) != kAwaitedCards.end();
}
bool CardShown() { return std::ranges::any_of(kAwaitedCards, Shown); }
// A card that closes may bring the next one in the same moment, as an event's card brings its prize: the story looks
// again a frame later.
constexpr float kAfterCardSeconds = 0.01f;

constexpr int kBattleStartLayer = 11;
constexpr int kMapLockedByMapText = 9030;

bool IsConquerable(int type) {
  return type == static_cast<int>(MonopolyGrid::GridType::NeutralGrid) ||
         type == static_cast<int>(MonopolyGrid::GridType::OpponentGrid);
}

}  // namespace

// Fills the gaps before handing out the table: with 5 config rows and 3 records in the save, the 2
// missing ids get fresh records and the 3 old ones keep their progress. The filling is done on a
// copy, which is then set on the save, and the table is fetched again so that the caller's
// reference is to the one the save holds now.
MonopolyMapMgr::MapTable& MonopolyMapMgr::MonopolyMapDataMap() {
  auto& table = GameData::Instance().GetMonopolyMapDataMap();
  const auto& rows = GameDataHelp::Instance().GetAllMapConfig();
  if (table.Count() < rows.Count()) {
    MapTable filled = table;
    for (const auto& row : rows) {
      if (!filled.Contains(row->id)) filled[row->id] = engine::MakeShared<MonopolyMapData>(row->id);
    }
    GameData::Instance().SetMonopolyMapDataMap(filled);
  }
  return GameData::Instance().GetMonopolyMapDataMap();
}

engine::List<MonopolyMapMgr::MapPtr> MonopolyMapMgr::GetMonopolyMapDataMapList() {
  return MonopolyMapDataMap().Values();
}

MonopolyMapMgr::MapPtr MonopolyMapMgr::GetMonopolyMapData(int mapId) { return MonopolyMapDataMap().Get(mapId); }

bool MonopolyMapMgr::IsMapDataComplete(int mapId) {
  const auto data = GetMonopolyMapData(mapId);
  return data && data->IsComplete();
}

// Gives an empty string when the map has no record or its record has no config row.
std::string MonopolyMapMgr::GetMapDataName(int mapId) {
  const auto data = GetMonopolyMapData(mapId);
  const auto cfg = data ? data->MapCfg() : nullptr;
  return cfg ? LocalizationManager::GetString(cfg->name) : std::string();
}

// The level is tested before the previous map, so a player who fails both is told about the level.
// An unlock_map of 0 or less means that no other map has to be complete first.
bool MonopolyMapMgr::IsUnlock(const Korvel::MapConfig& cfg, bool isShowTips) {
  if (LevelManager::Instance().PlayerLevel() < cfg.unlock_level) {
    if (isShowTips) Toast::Show(LevelManager::Instance().ShowLevelTipsStr(cfg.unlock_level));
    return false;
  }
  if (cfg.unlock_map <= 0) return true;
  if (IsMapDataComplete(cfg.unlock_map)) return true;
  if (isShowTips) {
    Toast::Show(engine::Format(LocalizationManager::GetString(kMapLockedByMapText), GetMapDataName(cfg.unlock_map)));
  }
  return false;
}

// An id without a config row counts as locked, and no toast is shown for it.
bool MonopolyMapMgr::IsUnlock(int mapId, bool isShowTips) {
  const auto cfg = GameDataHelp::Instance().GetMapConfigById(mapId);
  return cfg && IsUnlock(*cfg, isShowTips);
}

// Walks the maps in the order of their ids, with "previous" holding the last complete one passed.
// With map 1 complete and map 2 unlocked but unfinished, map 2 is entered; with 1 and 2 complete
// and 3 locked, the walk stops at 3 and enters 2. If the very first map is locked there is nothing
// to go back to and nothing is entered. The callback runs only after a map was entered.
void MonopolyMapMgr::OnGoNewMap(engine::Callback call) {
  engine::List<MapPtr> maps = GetMonopolyMapDataMapList();
  std::stable_sort(maps.begin(), maps.end(), [](const MapPtr& a, const MapPtr& b) { return a->CfgId() < b->CfgId(); });
  MapPtr previous;
  for (const MapPtr& map : maps) {
    const auto cfg = map->MapCfg();
    if (!cfg) continue;
    if (!IsUnlock(*cfg, false)) {
      if (!previous) return;
      MonopolyManager::Instance().Enter(previous);
      if (call) call();
      return;
    }
    if (!map->IsComplete()) {
      MonopolyManager::Instance().Enter(map);
      if (call) call();
      return;
    }
    previous = map;
  }
}

void MonopolyMapMgr::OnOpenMonopolyIdPanel(int mapId) {
  if (const auto data = GetMonopolyMapData(mapId)) MonopolyManager::Instance().Enter(data);
}

// The records are shared pointers that the other methods change in place, so the table handed over
// already carries those changes.
void MonopolyMapMgr::OnSave() { GameData::Instance().SetMonopolyMapDataMap(MonopolyMapDataMap()); }

// Can be called again at no cost: once the map is complete the first test returns, so the reward,
// the task count and the end event come once for a map. When the map has an end story, the end
// panel is left to OnStoryPanelClosed, which shows it after the story has been read.
void MonopolyMapMgr::CheckMapEnd() {
  const MapPtr open = _openMapData;
  if (!open || open->IsComplete() || !open->BossBattleEnd()) return;
  const auto cfg = open->MapCfg();
  // Has to come before the story: OnOpenEndStoryPanel opens nothing for a map that is not complete
  // yet.
  CompleteMap(*open);
  if (cfg && cfg->end_story > 0) {
    OnOpenEndStoryPanel();
  } else {
    Korvel::UIManager::Instance().Show<MonopolyMapEndPanel>();
  }
  if (cfg) PropsManager::Instance().ShowGetEverythingPanel(cfg->reward, /*isShowPanel=*/false, /*isAddReward=*/true);
  TaskUtil::Send(TaskType::CompleteIDMonopoly, std::to_string(open->CfgId()), 1);
  game::event().Send(MsgType::MonopolyMapEnd);
  OnSave();
}

void MonopolyMapMgr::CompleteMap(MonopolyMapData& map) {
  const bool wasComplete = map.IsComplete();
  // The mark is set before the rows are walked, because IsUnlock looks up this map's completion
  // for each map that waits for it. The earlier state was read above, so that completing a map a
  // second time announces no unlocks.
  map.SetComplete();
  if (wasComplete) return;
  for (const auto& row : GameDataHelp::Instance().GetAllMapConfig()) {
    if (row->unlock_map == map.CfgId() && IsUnlock(*row, /*isShowTips=*/false))
      game::event().Send(MsgType::StreetMapUnlock, row->id);
  }
}

// The list is cleared first, so with no open map the caller gets an empty list and not its old
// contents. Food ids without a config row are left out.
void MonopolyMapMgr::GetUnlockFoodConfig(engine::List<engine::Ptr<const Korvel::FoodConfig>>& list) {
  list.clear();
  const auto cfg = _openMapData ? _openMapData->MapCfg() : nullptr;
  if (!cfg) return;
  for (const int id : cfg->unlock_food) {
    if (const auto food = GameDataHelp::Instance().GetFoodConfigById(id)) list.push_back(food);
  }
}

int MonopolyMapMgr::GetMyGridCount() { return _openMapData ? GetMyGridToIdCount(_openMapData->CfgId()) : 0; }

// Counts every square the player holds, whatever its type or first owner. The middle stories
// compare their thresholds with this number.
int MonopolyMapMgr::GetMyGridToIdCount(int mapId) {
  const auto data = GetMonopolyMapData(mapId);
  if (!data) return 0;
  int count = 0;
  for (const auto& grid : data->GetMonopolyGridDataList()) {
    if (grid->BelongType() == MonopolyBelongType::Player) ++count;
  }
  return count;
}

int MonopolyMapMgr::GetMonopolyMapDataMapCount() {
  int count = 0;
  for (const MapPtr& map : GetMonopolyMapDataMapList()) {
    const auto cfg = map->MapCfg();
    if (!cfg || !IsUnlock(*cfg, false)) continue;
    for (const auto& grid : map->GetMonopolyGridDataList()) {
      const auto row = grid->GridCfg();
      // Squares whose row has a belong of 1 are left out even though the player holds them, as are
      // squares of a type that IsConquerable refuses.
      if (row && row->belong != 1 && grid->BelongType() == MonopolyBelongType::Player && IsConquerable(grid->Type())) {
        ++count;
      }
    }
  }
  return count;
}

// --- Stories ---

bool MonopolyMapMgr::IsPlayStory() {
  const auto cfg = _openMapData ? _openMapData->MapCfg() : nullptr;
  return cfg && _openMapData->IsFirst() && cfg->start_story > 0;
}

void MonopolyMapMgr::OnOpenStartStoryPanel() {
  if (!_openMapData || !_openMapData->IsFirst()) return;
  Analytics::game_monopoly(_openMapData->CfgId());
  // The story is asked for before the first-open state is changed, because IsPlayStory reads that
  // state; the other way round, no start story would play. The state is set for a map without a
  // start story too, so the analytics event is sent on the first opening alone.
  if (IsPlayStory()) OnOpenStoryPanel(_openMapData->MapCfg()->start_story);
  _openMapData->SetFirstOpenState();
  OnSave();
}

void MonopolyMapMgr::OnOpenStoryPanel(int storyId) {
  Korvel::RowList<Korvel::StoryConfig> rows;
  GameDataHelp::Instance().GetStoryConfigsBySubId(storyId, rows);
  if (rows.Count() == 0) {
    // A story without rows is treated as one already read, so that what follows it, the end panel
    // or a figure's battle, still comes. The id must be set before the call, since
    // OnStoryPanelClosed takes it from the field and does nothing on 0.
    _playingStoryId = storyId;
    OnStoryPanelClosed();
    return;
  }
  _playingStoryId = storyId;
  // The model is filled even when the story has to wait, so ShowStoryAfterCard needs only to show
  // the panel.
  Core::UI::GetModel<PlotPanelModel>().SetData(std::move(rows), /*showsSpeed=*/false);
  // The story's box asks for a tap anywhere: under a reward card the tap would close the card instead, so the story
  // comes once the card is gone, alone on the screen.
  _storyWaitsForCard = CardShown();
  if (!_storyWaitsForCard) Korvel::UIManager::Instance().Show<PlotPanel>();
}

void MonopolyMapMgr::OnCreate() { game::event().Add(this, MsgType::ClosePanel, {this, &MonopolyMapMgr::OnClosePanel}); }

void MonopolyMapMgr::OnClosePanel(std::string panelName) {
  // Three things must hold before the timer is started: a story is waiting, the panel that closed
  // is one of the awaited cards, and no other awaited card is still up. With two cards open, the
  // closing of the first changes nothing and that of the second starts the timer.
  if (!_storyWaitsForCard || !IsAwaitedCard(panelName) || CardShown()) return;
  game::timer().Once(this, kAfterCardSeconds, {this, &MonopolyMapMgr::ShowStoryAfterCard});
}

void MonopolyMapMgr::ShowStoryAfterCard() {
  // Looks again because a new card may have come up since the timer was started. In that case the
  // waiting flag stays set, and the closing of that card starts the timer once more.
  if (!_storyWaitsForCard || CardShown()) return;
  _storyWaitsForCard = false;
  // Every panel hidden at once (the board left) takes the story with it, as it would take a story on the screen.
  if (!_openMapData || !Shown("MonopolyPanel")) {
    // With the id back at 0, a later OnStoryPanelClosed finds no story to go on from.
    _playingStoryId = 0;
    return;
  }
  Korvel::UIManager::Instance().Show<PlotPanel>();
}

void MonopolyMapMgr::OnStoryPanelClosed() {
  // The id is taken and cleared in one step, so a second close does nothing, and a story opened
  // from the steps below can set its own id without losing it here.
  const int story = std::exchange(_playingStoryId, 0);
  if (!_openMapData || story == 0) return;
  const auto cfg = _openMapData->MapCfg();
  if (cfg && story == cfg->end_story) {
    Korvel::UIManager::Instance().Show<MonopolyMapEndPanel>();
    return;
  }
  // A figure's battle that opened with its story starts once the story is read.
  if (Core::UI::GetModel<MonopolyBattleModel>().BattleType == static_cast<int>(EnumMonopolyBattleType::RoleBattle)) {
    ShowBattleStartPanel();
  }
}

void MonopolyMapMgr::OnOpenEndStoryPanel() {
  const auto cfg = _openMapData ? _openMapData->MapCfg() : nullptr;
  // Completion is asked for as well, so calling this on an unfinished map shows no ending.
  if (cfg && cfg->end_story > 0 && _openMapData->IsComplete()) OnOpenStoryPanel(cfg->end_story);
}

void MonopolyMapMgr::OnOpenGridStoryPanel() {
  const auto cfg = _openMapData ? _openMapData->MapCfg() : nullptr;
  if (!cfg) return;
  const int i = _openMapData->StoryIndex();
  const auto& stories = cfg->middle_story;
  // The middle stories lie in pairs, the squares needed and then the story id, and StoryIndex
  // counts the pairs already told. With {3, 501, 6, 502} and an index of 1, story 502 opens once
  // the player holds 6 squares; the index then becomes 2, and 2 * 2 + 1 = 5 is past the 4 entries,
  // so no more follow. If several thresholds are passed at once, the later stories wait for later
  // calls.
  if (i * 2 + 1 >= stories.Count() || GetMyGridCount() < stories[i * 2]) return;
  OnOpenStoryPanel(stories[i * 2 + 1]);
  _openMapData->SetStoryIndex(i + 1);
  OnSave();
}

void MonopolyMapMgr::OnGridOwnershipChange(engine::Shared<MonopolyGridData> /*grid*/) {
  OnOpenGridStoryPanel();
  // The manager, its controller and the role are each tested, so the story step above also works
  // when no board game is running.
  const auto street = MonopolyManager::Find();
  const auto controller = street ? street->GameController() : nullptr;
  if (controller && controller->Role()) controller->Role()->RemoveGridEvent();
}

void MonopolyMapMgr::OnEventGridEnd() {
  if (!_openMapData) return;
  // The square is looked up under the role's index plus one: a role at index 0 stands on square 1.
  const auto grid = _openMapData->GetMonopolyGridData(_openMapData->RoleIndex() + 1);
  if (grid && grid->BelongType() != MonopolyBelongType::Player) {
    OnSave();
    OnGridOwnershipChange(grid);
  }
}

// --- Figure battles ---

bool MonopolyMapMgr::IsNpcBattleMaxCount() {
  // Reaching the limit is enough: with a limit of 5, the fifth battle counted makes this true.
  return GameData::MonopolyData()->GetNpcEveryDayBattleCount() >=
         MonopolyGlobal::Instance().NpcEveryDayBattleMaxCount();
}

void MonopolyMapMgr::CheckNpcBattleCount() {
  // The count is updated before it is compared, so the limit is judged on the new value and the
  // battle figures leave the open map in the same call.
  GameData::MonopolyData()->SetNpcEveryDayBattleCount();
  if (IsNpcBattleMaxCount() && _openMapData) {
    _openMapData->RemoveBattleNpc();
    OnSave();
  }
}

void MonopolyMapMgr::OnOpenBattleRole(engine::Shared<MonopolyEnemyRole> enemy, int gridId, engine::Callback call) {
  const auto figure = enemy ? enemy->StreetRandomCfg() : nullptr;
  if (!figure || figure->param.Count() == 0) return;
  // The figure's first parameter is the id of its battle row; a figure without parameters or with
  // an unknown battle opens nothing.
  const auto battle = GameDataHelp::Instance().GetStreetBattleConfigById(figure->param[0]);
  if (!battle) return;
  // The model must be filled before the story opens, because OnStoryPanelClosed reads the battle
  // type from it to decide whether the start panel follows. A talk story without rows goes through
  // the same path at once, so the battle still starts.
  Core::UI::GetModel<MonopolyBattleModel>().SetData(battle, static_cast<int>(EnumMonopolyBattleType::RoleBattle),
                                                    gridId, call);
  if (battle->talk.Count() > 0) {
    OnOpenStoryPanel(battle->talk[0]);
    return;
  }
  ShowBattleStartPanel();
}

void MonopolyMapMgr::ShowBattleStartPanel() {
  Korvel::UIManager::Instance().Show<MonopolyBattleStartPanel>({.layer = kBattleStartLayer});
}

// --- The battle team ---

const IntList& MonopolyMapMgr::StaffIds() const { return GameData::MonopolyData()->StaffIds(); }

void MonopolyMapMgr::SetStaffIds(IntList ids) { GameData::MonopolyData()->SetBattleStaffSelect(std::move(ids)); }

// Rebuilds the seats per job and their total, on which the picking and limit methods below rely.
// The slots {1, 2, 3, 1} give job 1 two seats and job 3 one, so _maxStaffNum is 3. A job named
// twice keeps its first seats and adds nothing to the total, and a last entry without a partner is
// ignored.
engine::List<engine::Shared<StaffData>> MonopolyMapMgr::GetStaffList(const engine::List<int>& jobSlots) {
  _jobDic.clear();
  _maxStaffNum = 0;
  engine::List<int> jobs;
  for (int i = 0; i + 1 < jobSlots.Count(); i += 2) {
    if (!_jobDic.TryAdd(jobSlots[i], jobSlots[i + 1])) continue;
    jobs.push_back(jobSlots[i]);
    _maxStaffNum += jobSlots[i + 1];
  }
  engine::List<engine::Shared<StaffData>> list;
  for (const int job : jobs) {
    for (const auto& staff : StaffManager::Instance().GetStaffList(static_cast<StaffJobType>(job))) {
      list.push_back(staff);
    }
  }
  // The sort is stable, so staff with equal scores stay in the order of the job slots.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->Score() > b->Score(); });
  return list;
}

void MonopolyMapMgr::InitStaffSelect(const engine::List<engine::Shared<StaffData>>& candidates) {
  _selectedDic.clear();
  // The saved team stays picked as far as it fits this battle: those of its staff who are candidates, within their
  // job's seats, counted with their job. The rest of it (another battle's seats, an empty seat) is no pick here.
  IntList ids;
  // The new team is gathered in a local list, because StaffIds refers to the saved team that is
  // being walked; it is replaced only when the picking is done.
  for (const int id : StaffIds()) {
    const auto found = std::ranges::find_if(candidates, [id](const auto& staff) { return staff && staff->Id() == id; });
    if (found == candidates.end() || ids.Contains(id)) continue;
    IntList& chosen = _selectedDic[(*found)->JobType()];
    if (chosen.Count() >= _jobDic.Get(static_cast<int>((*found)->JobType()), 0)) continue;
    chosen.push_back(id);
    ids.push_back(id);
  }
  if (ids.Count() >= candidates.Count() || ids.Count() >= _maxStaffNum) {
    SetStaffIds(std::move(ids));
    return;
  }
  // The free seats are filled in the order of the candidates, best first when they come from
  // GetStaffList. Say job A has 2 seats and job B 1, the saved team is {7}, and the candidates are
  // 9, 8 and 7 of job A, then 5 of job B: 9 takes the second A seat, 8 finds the job full, 7 is
  // already in, and 5 takes the B seat, which gives {7, 9, 5}.
  for (const auto& staff : candidates) {
    if (!staff || ids.Contains(staff->Id())) continue;
    const StaffJobType job = staff->JobType();
    IntList& chosen = _selectedDic[job];
    if (chosen.Count() >= _jobDic.Get(static_cast<int>(job), 0)) continue;
    chosen.push_back(staff->Id());
    ids.push_back(staff->Id());
    if (ids.Count() >= _maxStaffNum) break;
  }
  SetStaffIds(std::move(ids));
}

// Takes the candidates as they come, without looking at the seats, and keeps their positions: a
// null or repeated candidate leaves a 0 in its place. Staff 5, null and 5 again become {5, 0, 0},
// with 5 counted once for its job.
void MonopolyMapMgr::InitStaffSelectNew(const engine::List<engine::Shared<StaffData>>& candidates) {
  _selectedDic.clear();
  IntList ids;
  for (const auto& staff : candidates) {
    if (!staff || ids.Contains(staff->Id())) {
      ids.push_back(0);
      continue;
    }
    _selectedDic[staff->JobType()].push_back(staff->Id());
    ids.push_back(staff->Id());
  }
  SetStaffIds(std::move(ids));
}

engine::List<int> MonopolyMapMgr::GetJobTypeList() const { return _jobDic.Keys(); }

int MonopolyMapMgr::GetStaffJobNum(StaffJobType job) const {
  const IntList* chosen = _selectedDic.Find(job);
  return chosen ? chosen->Count() : 0;
}

int MonopolyMapMgr::GetMaxJobNum(StaffJobType job) const { return _jobDic.Get(static_cast<int>(job), 0); }

// The limit of the whole team comes first: once it is full, no job takes anyone, even one with
// free seats of its own.
bool MonopolyMapMgr::IsMaxStaff(StaffJobType job) const {
  if (StaffIds().Count() >= _maxStaffNum) return true;
  const IntList* chosen = _selectedDic.Find(job);
  if (!chosen) return false;
  return chosen->Count() >= GetMaxJobNum(job);
}

// Positions count from 1, so the first of the team gives 1.
int MonopolyMapMgr::GetStaffIndex(int staffId) const { return StaffIds().IndexOf(staffId) + 1; }

// Adds without testing any limit, so the caller has to ask IsMaxStaff beforehand. The saved team
// and the picks by job are changed together, since the limits read both.
void MonopolyMapMgr::AddStaffSelected(int staffId, StaffJobType job) {
  IntList ids = StaffIds();
  if (ids.Contains(staffId)) return;
  ids.push_back(staffId);
  IntList& chosen = _selectedDic[job];
  if (!chosen.Contains(staffId)) chosen.push_back(staffId);
  SetStaffIds(std::move(ids));
}

// Takes the id out of both the saved team and its job's picks, so the job passed in has to be the
// one it was added under; otherwise the job would still count it.
void MonopolyMapMgr::RemoveStaffSelected(int staffId, StaffJobType job) {
  IntList ids = StaffIds();
  if (ids.Count() == 0) return;
  ids.Remove(staffId);
  if (IntList* chosen = _selectedDic.Find(job)) chosen->Remove(staffId);
  SetStaffIds(std::move(ids));
}

bool MonopolyMapMgr::IsSelectedStaff(int staffId) const { return StaffIds().Contains(staffId); }

// Adds the scores of the battle's dishes, raised by the picked chefs, to the scores of the whole
// team, so a chef counts both ways. Ids without data, such as the 0 of an empty seat if no staff
// has it, add nothing.
int MonopolyMapMgr::GetMyScore(const Korvel::StreetBattleConfig& cfg) {
  int score = 0;
  for (const int foodId : cfg.food) {
    if (const auto food = FoodManager::Instance().GetFoodData(foodId)) {
      score += GetStaffFoodScore(static_cast<int>(food->SubType()), static_cast<float>(food->Score()));
    }
  }
  for (const int staffId : StaffIds()) {
    if (const auto staff = StaffManager::Instance().GetStaffData(staffId)) score += staff->Score();
  }
  return score;
}

// The chefs' shares are summed first and applied once, so they add up and do not multiply each
// other. With a sum of 0.75, a dish of 200 gives (0.75 + 1) * 200 = 350, and fractions are cut
// off. Without chefs the dish keeps its own score.
int MonopolyMapMgr::GetStaffFoodScore(int foodSubType, float foodScore) {
  const IntList* chefs = _selectedDic.Find(StaffJobType::Chef);
  if (!chefs) return static_cast<int>(foodScore);
  float sum = 0;
  for (const int chefId : *chefs) {
    const auto chef = StaffManager::Instance().GetStaffData(chefId);
    if (!chef) continue;
    sum += StaffManager::GetFoodScore(static_cast<FoodSubType>(foodSubType), 1, chef->StaffId(), chef->Level(), 0);
  }
  return static_cast<int>((sum + 1) * foodScore);
}

int MonopolyMapMgr::GetEnemyScore(const Korvel::StreetBattleConfig& cfg) const { return cfg.score; }
