// The rules of the street's map records: the score and its cap, the boss ladder, the fixed opening dice, the extra
// bonus rolls and the placement of enemies.
#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/services/Random.h"
#include "framework/core/Game.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/UtilTool.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/StreetTypes.h"
#include "minigames/street/board/MonopolyGrid.h"
#include "minigames/street/branch/BranchStoreMgr.h"

namespace {

void SaveMaps() { MonopolyMapMgr::Instance().OnSave(); }

// The reference is empty while no manager or board controller exists. Callers test it, so the map
// records can change without a board and only the board calls are skipped.
engine::Ref<MonopolyGameController> BoardController() {
  const auto manager = MonopolyManager::Find();
  return manager ? manager->GameController() : engine::Ref<MonopolyGameController>();
}

}  // namespace

// --- MonopolyEnemyRole ---

MonopolyEnemyRole::MonopolyEnemyRole(int randomCfgId) : roleId(randomCfgId) {
  // The lookup works here because `roleId` is already set by the initializer list. `gold` keeps
  // its default for other types and for an empty `param`.
  const auto cfg = StreetRandomCfg();
  if (cfg && cfg->type == static_cast<int>(EnumMonopolyRoleType::Mischief) && cfg->param.Count() > 0) {
    gold = cfg->param[0];
  }
}

engine::Ptr<const Korvel::StreetRandomConfig> MonopolyEnemyRole::StreetRandomCfg() const {
  return GameDataHelp::Instance().GetStreetRandomConfigById(roleId);
}

int MonopolyEnemyRole::Type() const {
  const auto cfg = StreetRandomCfg();
  return cfg ? cfg->type : 0;
}

bool MonopolyEnemyRole::IsMove() const {
  const auto cfg = StreetRandomCfg();
  return cfg && cfg->role_move > 0;
}

// --- MonopolyGridData ---

MonopolyGridData::MonopolyGridData(int streetCfgId, int mapId) : _cfgId(streetCfgId), _mapId(mapId) {
  if (const auto cfg = GridCfg()) _belongType = static_cast<MonopolyBelongType>(cfg->belong);
}

// GridDataMap runs this on every access, so the belonging follows the config row and not whatever
// the record held before.
void MonopolyGridData::Init() {
  if (const auto cfg = GridCfg()) _belongType = static_cast<MonopolyBelongType>(cfg->belong);
}

engine::Ptr<const Korvel::StreetConfig> MonopolyGridData::GridCfg() const {
  return GameDataHelp::Instance().GetStreetCfgById(_cfgId);
}

int MonopolyGridData::Type() const {
  const auto cfg = GridCfg();
  return cfg && cfg->type.Count() > 0 ? cfg->type[0] : 0;
}

// The grid's number within its map, used as the key of the map's grids. It is distinct from
// `_cfgId`, the id of the config row.
int MonopolyGridData::GridId() const {
  const auto cfg = GridCfg();
  return cfg ? cfg->sub_id : 0;
}

int MonopolyGridData::MaxWinCount() const {
  const auto cfg = GridCfg();
  return cfg ? cfg->param1.Count() : 0;
}

// Each win moves on to the next id in `param1`, and the last id repeats. With {11, 12, 13}, 0 wins
// give 11, 2 wins give 13 and 3 wins still give 13. An empty list gives 0.
int MonopolyGridData::BattleId() const {
  const auto cfg = GridCfg();
  if (!cfg || cfg->param1.Count() == 0) return 0;
  return _winCount < cfg->param1.Count() ? cfg->param1[std::max(0, _winCount)] : cfg->param1.back();
}

engine::Ptr<const Korvel::StreetBattleConfig> MonopolyGridData::StreetBattleConfig() const {
  return GameDataHelp::Instance().GetStreetBattleConfigById(BattleId());
}

engine::Shared<MonopolyEnemyRole> MonopolyGridData::FirstRole() const {
  return _roleIdList.Count() > 0 ? _roleIdList[0] : nullptr;
}

void MonopolyGridData::SetRoleId(engine::Shared<MonopolyEnemyRole> enemy) { _roleIdList.push_back(std::move(enemy)); }

// Resolves the first enemy on the grid into a flat list of item id, amount, item id, amount. The
// result refers to a member that the next call clears, so copy it if it must last. Types without a
// branch here leave the enemy in place and the list empty, but still run `call`.
const engine::List<int>& MonopolyGridData::SetGridRandomReward(engine::Callback call) {
  _rewardList.clear();
  const auto enemy = FirstRole();
  if (!enemy) {
    if (call) call();
    return _rewardList;
  }
  const auto cfg = enemy->StreetRandomCfg();
  const int type = cfg ? cfg->type : 0;
  const auto controller = BoardController();
  if (type == static_cast<int>(EnumMonopolyRoleType::ItemPercentChange)) {
    const auto open = MonopolyMapMgr::Instance().OpenMapData();
    const auto mapCfg = open ? open->MapCfg() : nullptr;
    if (mapCfg && cfg->param.Count() > 0) {
      // `param[0]` is a share in ten-thousandths of the coins held, and the result is truncated:
      // 2555 held at 1000 gives 255.5, so 255.
      const int held = PropsManager::Instance().GetPropsCount(mapCfg->coin);
      // The product is taken in 64 bits: a large holding would overflow an int.
      const int amount = static_cast<int>(static_cast<float>(int64_t{held} * cfg->param[0]) / 10000.0f);
      _rewardList.push_back(mapCfg->coin);
      _rewardList.push_back(amount);
    }
    _roleIdList.Remove(enemy);
    if (controller) controller->RecycleMonopolyPlayerItem(GridId());
    _roleIdList.clear();
  } else if (type == static_cast<int>(EnumMonopolyRoleType::Battle)) {
    // Control passes to the battle: the enemy stays on the grid, the list is empty and `call` is
    // not run on this path.
    MonopolyMapMgr::Instance().OnOpenBattleRole(enemy, GridId());
    return _rewardList;
  } else if (type == static_cast<int>(EnumMonopolyRoleType::Item)) {
    if (controller) controller->RecycleMonopolyPlayerItem(GridId());
    _roleIdList.clear();
    for (const int value : cfg->param) _rewardList.push_back(value);
  }
  if (call) call();
  return _rewardList;
}

void MonopolyGridData::AtkWin() {
  _isBattleWin = true;
  // The count may reach MaxWinCount, one past the last index of `param1`; BattleId handles that
  // value by repeating the last entry.
  if (_winCount < MaxWinCount()) ++_winCount;
  SaveMaps();
}

void MonopolyGridData::OnEventGridEnd() { SaveMaps(); }

// --- MonopolyMapData ---

MonopolyMapData::MonopolyMapData(int mapCfgId) : _cfgId(mapCfgId) {}

engine::Ptr<const Korvel::MapConfig> MonopolyMapData::MapCfg() const {
  return GameDataHelp::Instance().GetMapConfigById(_cfgId);
}

// Brings the records in line with the config on each call: missing grids are created, existing
// ones keep their progress. If two rows share a `sub_id`, the first one creates the grid and the
// later one reuses it. Each call scans all street rows, so fetch once before a loop.
engine::OrderedMap<int, MonopolyMapData::GridPtr>& MonopolyMapData::GridDataMap() {
  for (const auto& row : GameDataHelp::Instance().GetAllStreetCfg()) {
    if (row->map != _cfgId) continue;
    GridPtr& grid = _gridDataMap[row->sub_id];
    if (!grid) grid = engine::MakeShared<MonopolyGridData>(row->id, _cfgId);
    grid->Init();
  }
  return _gridDataMap;
}

MonopolyMapData::GridPtr MonopolyMapData::GetMonopolyGridData(int gridId) { return GridDataMap().Get(gridId); }

engine::List<MonopolyMapData::GridPtr> MonopolyMapData::GetMonopolyGridDataList() { return GridDataMap().Values(); }

int MonopolyMapData::GetGridCount() { return GridDataMap().Count(); }

// Only the upper end is limited. With no boss pair configured MaxScore is 0, so the score cannot
// rise above 0. The caller has to save.
void MonopolyMapData::SetScore(int value) { _score = std::min(value, MaxScore()); }

// `boss_battle` is a flat list of pairs, score threshold then boss id. {100, 7, 250, 8} has two
// pairs, so index 2 gives 250; a trailing odd entry is ignored.
int MonopolyMapData::MaxScore() const {
  const auto cfg = MapCfg();
  if (!cfg || cfg->boss_battle.Count() < 2) return 0;
  // The threshold of the last whole pair.
  const int pairs = cfg->boss_battle.Count() / 2;
  return cfg->boss_battle[(pairs - 1) * 2];
}

// `_bossIndex` is an offset into the flat list and moves by 2. With four entries, 0 and 2 still
// have a boss and 4 is the end.
bool MonopolyMapData::BossBattleEnd() const {
  const auto cfg = MapCfg();
  if (!cfg) return false;
  return _bossIndex + 1 >= cfg->boss_battle.Count();
}

bool MonopolyMapData::IsBattle() const {
  const auto cfg = MapCfg();
  if (!cfg || BossBattleEnd()) return false;
  // The index is in range only because BossBattleEnd was ruled out above.
  return _score >= cfg->boss_battle[_bossIndex];
}

int MonopolyMapData::CurBattleBossId() const {
  const auto cfg = MapCfg();
  if (!cfg || cfg->boss_battle.Count() < 2) return 0;
  // Once the ladder is finished, the first boss's id is returned.
  return BossBattleEnd() ? cfg->boss_battle[1] : cfg->boss_battle[_bossIndex + 1];
}

void MonopolyMapData::OnBossBattleWin() {
  // Advanced first, so that CheckMapEnd sees this boss as already beaten.
  _bossIndex += 2;
  MonopolyMapMgr::Instance().CheckMapEnd();
  TaskUtil::Send(TaskType::MonopolyIdBossBattleCount, std::to_string(_cfgId), 1);
  SaveMaps();
}

void MonopolyMapData::SetComplete() {
  // Set before the calls below, so anything they read from this record already shows the map as
  // complete.
  _isComplete = true;
  BranchStoreMgr::Instance().OnBranchUpLevel();
  TaskUtil::Send(TaskType::StreetCompleteId, std::to_string(_cfgId), 1);
  FacilityManager::Instance().CheckUnlockAllWork();
}

void MonopolyMapData::SetFirstOpenState() {
  // Must run while `_isFirst` is still true, since SetRandomRole places the fixed enemies only
  // then.
  SetRandomRole(0);
  _isFirst = false;
  // Map 1 has no predecessor. It is the previous map's `coin_reset` that clears this map's score.
  if (_cfgId >= 2) {
    const auto previous = GameDataHelp::Instance().GetMapConfigById(_cfgId - 1);
    if (previous && previous->coin_reset > 0) SetScore(0);
  }
}

bool MonopolyMapData::IsInitDiceCount() const {
  const auto cfg = MapCfg();
  return cfg && _rollDiceCount < cfg->dice_fix.Count();
}

// Uses up one entry per call: {3, 5} yields 3, then 5, then 0, which means that no fixed roll is
// left.
int MonopolyMapData::GetFixedDice() {
  if (!IsInitDiceCount()) return 0;
  const int dice = MapCfg()->dice_fix[_rollDiceCount];
  ++_rollDiceCount;
  SaveMaps();
  return dice;
}

// `extra_bonus` holds groups of four: chance out of 10000, the two values paid out as a reward
// pair, and how many times it may pay. Each group rolls on its own, so one call can pay several
// groups or none.
const engine::List<int>& MonopolyMapData::GetExtraBonusReward() {
  _extraBonusReward.clear();
  const auto cfg = MapCfg();
  if (!cfg || cfg->extra_bonus.Count() < 4) return _extraBonusReward;
  const auto& bonus = cfg->extra_bonus;
  const int groups = bonus.Count() / 4;
  // The limits are copied from the config only while the map is empty; from then on the remaining
  // counts are what matters.
  if (_extraBonusMap.Count() == 0) {
    for (int g = 0; g < groups; ++g) _extraBonusMap[g] = bonus[g * 4 + 3];
  }
  bool changed = false;
  for (int g = 0; g < groups; ++g) {
    const int r = engine::Random::Range(0, 10000);
    int& left = _extraBonusMap[g];
    // A chance of 2500 pays on a roll of 2499 but not on 2500. A remaining count of 0 is used up,
    // while a negative one never runs out because it is not decremented.
    if (r < bonus[g * 4] && left != 0) {
      _extraBonusReward.push_back(bonus[g * 4 + 1]);
      _extraBonusReward.push_back(bonus[g * 4 + 2]);
      if (left > 0) {
        --left;
        changed = true;
      }
    }
  }
  if (changed) SaveMaps();
  return _extraBonusReward;
}

void MonopolyMapData::AddReward(int itemId, int amount) {
  _rewardMap[itemId] = _rewardMap.Get(itemId, 0) + amount;
  SaveMaps();
}

// Holding 5, taking 3 leaves 2, and taking 5 or more removes the entry, so no zero or negative
// remainder is stored.
void MonopolyMapData::TakeReward(int itemId, int amount) {
  const int held = _rewardMap.Get(itemId, 0);
  if (held <= 0 || amount <= 0) return;
  if (held > amount) {
    _rewardMap[itemId] = held - amount;
  } else {
    _rewardMap.Remove(itemId);
  }
  SaveMaps();
}

const engine::List<int>& MonopolyMapData::GetRewardList() {
  _rewardList.clear();
  for (const auto& [itemId, amount] : _rewardMap) {
    _rewardList.push_back(itemId);
    _rewardList.push_back(amount);
  }
  return _rewardList;
}

// `position` counts from 0 and grid ids from 1, so the grid kept free by the random pools is
// `position + 1`. Fixed enemies go first and the pools then fill the grids left empty.
void MonopolyMapData::SetRandomRole(int position) {
  const auto cfg = MapCfg();
  if (!cfg) return;
  if (_isFirst) {
    const auto& fixed = cfg->npc_fix;
    // Pairs of role id and grid id. Occupied grids are skipped, so a repeated call does not stack
    // a second enemy.
    for (int i = 0; i + 1 < fixed.Count(); i += 2) {
      const auto grid = GetMonopolyGridData(fixed[i + 1]);
      if (!grid || fixed[i] <= 0 || grid->RoleIdList().Count() > 0) continue;
      auto enemy = engine::MakeShared<MonopolyEnemyRole>(fixed[i]);
      enemy->creatType = kCreatTypeFixed;
      grid->SetRoleId(enemy);
      game::event().Send(MsgType::MonopolyRandomRole, _cfgId, grid->GridId(), enemy);
    }
    SaveMaps();
  }
  CreatMonsterToType(kCreatTypeFirstPool, cfg->random, cfg->random_weight, position);
  CreatMonsterToType(kCreatTypeSecondPool, cfg->random2, cfg->random_weight2, position);
}

// Tops one pool up to its quota: with a quota of 5 and 3 grids already held by `creatType`, at
// most 2 enemies are added. Pools are told apart by the `creatType` of a grid's first role.
void MonopolyMapData::CreatMonsterToType(int creatType, int quota, const engine::List<int>& weights, int position) {
  int held = 0;
  std::vector<GridPtr> candidates;
  for (const GridPtr& grid : GetMonopolyGridDataList()) {
    const auto first = grid->FirstRole();
    if (first && first->creatType == creatType) {
      ++held;
      continue;
    }
    if (grid->GridId() == 1 || grid->BelongType() == MonopolyBelongType::Opponent ||
        grid->Type() == static_cast<int>(MonopolyGrid::GridType::RandomEvent)) {
      continue;
    }
    candidates.push_back(grid);
  }
  if (candidates.empty()) return;
  UtilTool::Sort(candidates);
  int left = quota - held;
  if (left < 1) return;
  for (const GridPtr& grid : candidates) {
    // Grids held by the other pool or by fixed enemies do reach the candidates and are turned away
    // here.
    if (grid->GridId() == 1 || grid->GridId() == position + 1 || grid->RoleIdList().Count() > 0) continue;
    if (auto enemy = GetEnemyRole(weights)) {
      enemy->creatType = creatType;
      grid->SetRoleId(enemy);
      game::event().Send(MsgType::MonopolyRandomRole, _cfgId, grid->GridId(), enemy);
    }
    // An attempt counts even when GetEnemyRole returned nothing.
    if (--left <= 0) return;
  }
  SaveMaps();
}

// Weighted draw over pairs of role id and weight. With weights 20, 30 and 50, a roll of 35 passes
// the first sum (20) and stops at the second (50). Null means no entry was eligible.
engine::Shared<MonopolyEnemyRole> MonopolyMapData::GetEnemyRole(const engine::List<int>& weights) {
  engine::List<int> ids;
  engine::List<int> roleWeights;
  const bool battleFull = MonopolyMapMgr::Instance().IsNpcBattleMaxCount();
  for (int i = 0; i + 1 < weights.Count(); i += 2) {
    const auto cfg = GameDataHelp::Instance().GetStreetRandomConfigById(weights[i]);
    if (!cfg) continue;
    // Dropped before the total is taken, so the remaining roles share the whole range in
    // proportion to their weights.
    if (battleFull && cfg->type == static_cast<int>(EnumMonopolyRoleType::Battle)) continue;
    ids.push_back(weights[i]);
    roleWeights.push_back(weights[i + 1]);
  }
  if (ids.Count() == 0) return nullptr;
  int total = 0;
  for (const int weight : roleWeights) total += weight;
  // The lower bound of 1 keeps the range from being empty when all weights are 0; the first id is
  // then picked.
  const int r = engine::Random::Range(0, std::max(total, 1));
  int sum = 0;
  int picked = ids[0];
  for (int i = 0; i < ids.Count(); ++i) {
    sum += roleWeights[i];
    if (sum > r) {
      picked = ids[i];
      break;
    }
  }
  return engine::MakeShared<MonopolyEnemyRole>(picked);
}

// Judges a grid by its first role but clears its whole list. The records are cleared even when no
// board exists.
void MonopolyMapData::RemoveBattleNpc() {
  const auto controller = BoardController();
  for (const GridPtr& grid : GetMonopolyGridDataList()) {
    const auto first = grid->FirstRole();
    if (!first || first->Type() != static_cast<int>(EnumMonopolyRoleType::Battle)) continue;
    if (controller) controller->RecycleMonopolyPlayerItem(grid->GridId());
    grid->RoleIdList().clear();
  }
}

void MonopolyMapData::OnGetBoxRewards(int gridId, int count) {
  std::vector<GridPtr> candidates;
  for (const GridPtr& grid : GetMonopolyGridDataList()) {
    if (grid->GridId() == gridId || grid->Type() == static_cast<int>(MonopolyGrid::GridType::TrapGrid)) continue;
    candidates.push_back(grid);
  }
  UtilTool::Sort(candidates);
  const auto controller = BoardController();
  // A count above the number of eligible grids is cut down, so no grid is rewarded twice in one
  // call.
  const int taken = std::min<int>(count, static_cast<int>(candidates.size()));
  for (int i = 0; i < taken; ++i) {
    if (controller) controller->GiveBoxReward(candidates[i]->GridId());
  }
}
