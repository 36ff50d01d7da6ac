#pragma once

#include <algorithm>

#include "data/save/SavedTypes.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

namespace Korvel {
struct MapConfig;
struct StreetBattleConfig;
struct StreetConfig;
struct StreetRandomConfig;
}  // namespace Korvel

enum class MonopolyBelongType { None, Player, Opponent };

// The rules these records carry live with the street's model (minigames/street/MonopolyMapData.cpp); the fields are
// what the save keeps. Configuration rows are looked up again by id after loading.

// An enemy that stands on a square.
struct MonopolyEnemyRole {
  static void Describe(engine::Type<MonopolyEnemyRole>& type);

  MonopolyEnemyRole() = default;
  // An enemy of that StreetRandomConfig row; a money-taker (type 2) starts with the row's first `param`.
  explicit MonopolyEnemyRole(int randomCfgId);

  int RoleId() const { return roleId; }
  int Gold() const { return gold; }
  void SetGold(int amount) { gold -= amount; }
  int CreatType() const { return creatType; }
  engine::Ptr<const Korvel::StreetRandomConfig> StreetRandomCfg() const;
  // EnumMonopolyRoleType value; 0 without a row.
  int Type() const;
  bool IsMove() const;

  int roleId = 0;
  int gold = 0;
  int creatType = 0;  // the random pool that it came from, or 99 for an opening figure
};

// One square of a street map.
struct MonopolyGridData {
  static void Describe(engine::Type<MonopolyGridData>& type);

  MonopolyGridData() = default;
  MonopolyGridData(int streetCfgId, int mapId);

  // The owner follows the configuration again.
  void Init();
  engine::Ptr<const Korvel::StreetConfig> GridCfg() const;
  // MonopolyGrid::GridType value: the first of StreetConfig.type.
  int Type() const;
  int GridId() const;
  MonopolyBelongType BelongType() const { return _belongType; }
  int MapId() const { return _mapId; }
  int CurBuyCount() const { return _curBuyCount; }
  int MaxBuyCount() const { return 1; }
  int WinCount() const { return _winCount; }
  int RandomCount() const { return _randomCount; }
  void SetRandomCount(int count) { _randomCount = count; }
  bool IsBattleWin() const { return _isBattleWin; }
  int MaxWinCount() const;
  // The battle that the square offers next: entry WinCount of `param1`, the last once all are won; 0 without any.
  int BattleId() const;
  engine::Ptr<const Korvel::StreetBattleConfig> StreetBattleConfig() const;
  engine::List<engine::Shared<MonopolyEnemyRole>>& RoleIdList() { return _roleIdList; }
  // The enemy that acts, or null.
  engine::Shared<MonopolyEnemyRole> FirstRole() const;
  void SetRoleId(engine::Shared<MonopolyEnemyRole> enemy);
  // What the square's enemy does when the token stops here; flat pairs item id, amount.
  const engine::List<int>& SetGridRandomReward(engine::Callback call);
  // A won battle on the square: counts it (up to MaxWinCount) and saves.
  void AtkWin();
  void OnRestBattleWinState() { _isBattleWin = false; }
  void OnEventGridEnd();
  void BuyGrid() {}

  int _cfgId = 0;
  MonopolyBelongType _belongType{};
  int _curBuyCount = 0;
  int _mapId = 0;
  int _winCount = 0;
  int _randomCount = 0;
  bool _isBattleWin = false;
  engine::List<engine::Shared<MonopolyEnemyRole>> _roleIdList;

 private:
  engine::List<int> _rewardList;
};

// The player's progress on one street map.
struct MonopolyMapData {
  static void Describe(engine::Type<MonopolyMapData>& type);

  using GridPtr = engine::Shared<MonopolyGridData>;

  MonopolyMapData() = default;
  explicit MonopolyMapData(int mapCfgId);

  engine::Ptr<const Korvel::MapConfig> MapCfg() const;
  int CfgId() const { return _cfgId; }
  // The squares by grid id, completed from the table and with owners as configured.
  engine::OrderedMap<int, GridPtr>& GridDataMap();
  GridPtr GetMonopolyGridData(int gridId);
  engine::List<GridPtr> GetMonopolyGridDataList();
  int GetGridCount();

  // The score, lowered to MaxScore when set higher.
  int Score() const { return _score; }
  void SetScore(int value);
  // The last boss's threshold; 0 with fewer than two entries.
  int MaxScore() const;
  bool IsComplete() const { return _isComplete; }
  bool IsFirst() const { return _isFirst; }
  int RoleIndex() const { return _roleIndex; }
  void SetRoleIndex(int index) { _roleIndex = index; }
  // The squares that the token's walk has still to go, its die spent: a walk cut off by the game's end goes on, and
  // pays its squares, at the next visit.
  int WalkSteps() const { return _walkSteps; }
  void SetWalkSteps(int steps) { _walkSteps = std::max(steps, 0); }
  int StoryIndex() const { return _storyIndex; }
  void SetStoryIndex(int index) { _storyIndex = index; }

  // --- The boss ladder ---
  int BossIndex() const { return _bossIndex; }
  bool BossBattleEnd() const;
  // The boss whose threshold the score has reached.
  bool IsBattle() const;
  int CurBattleBossId() const;
  // After a won boss battle: the next boss, the map's end check, the task report, the save.
  void OnBossBattleWin();
  void SetComplete();
  void SetFirstOpenState();

  // --- Dice and rewards ---
  bool IsInitDiceCount() const;
  // The next fixed opening die, counted and saved; 0 once all are used.
  int GetFixedDice();
  const engine::List<int>& GetExtraBonusReward();
  void AddReward(int itemId, int amount);
  // What a pothole took comes off the tally again, down to nothing.
  void TakeReward(int itemId, int amount);
  const engine::List<int>& GetRewardList();

  // --- Enemies ---
  void SetRandomRole(int position);
  void RemoveBattleNpc();
  void OnGetBoxRewards(int gridId, int count);

  bool _isComplete = false;
  int _cfgId = 0;
  engine::OrderedMap<int, GridPtr> _gridDataMap;
  bool _isFirst = true;
  int _roleIndex = 0;  // where the token stands
  int _walkSteps = 0;
  int _storyIndex = 0;
  IntMap _extraBonusMap;
  IntMap _rewardMap;
  int _rollDiceCount = 0;
  int _bossIndex = 0;
  int _score = 0;

 private:
  void CreatMonsterToType(int creatType, int quota, const engine::List<int>& weights, int position);
  engine::Shared<MonopolyEnemyRole> GetEnemyRole(const engine::List<int>& weights);

  engine::List<int> _extraBonusReward;
  engine::List<int> _rewardList;
};

// An event that the player met on the board.
struct MonopolyEventRecord {
  static void Describe(engine::Type<MonopolyEventRecord>& type);

  int cfgId = 0;
  std::string time;
  IntList rewards;
};
