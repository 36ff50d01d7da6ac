#pragma once

#include "data/save/SavedTypes.h"

enum class MonopolyBelongType { None, Player, Opponent };

// An enemy that stands on a square.
struct MonopolyEnemyRole {
  static void Describe(engine::Type<MonopolyEnemyRole>& type);

  int roleId = 0;
  int gold = 0;
  int creatType = 0;  // the random pool that it came from, or 99 for an opening figure
};

// One square of a street map.
struct MonopolyGridData {
  static void Describe(engine::Type<MonopolyGridData>& type);

  int _cfgId = 0;
  MonopolyBelongType _belongType{};
  int _curBuyCount = 0;
  int _mapId = 0;
  int _winCount = 0;
  int _randomCount = 0;
  bool _isBattleWin = false;
  engine::List<engine::Shared<MonopolyEnemyRole>> _roleIdList;
};

// The player's progress on one street map.
struct MonopolyMapData {
  static void Describe(engine::Type<MonopolyMapData>& type);

  bool _isComplete = false;
  int _cfgId = 0;
  engine::OrderedMap<int, engine::Shared<MonopolyGridData>> _gridDataMap;
  bool _isFirst = true;
  int _roleIndex = 0;  // where the token stands
  int _storyIndex = 0;
  IntMap _extraBonusMap;
  IntMap _rewardMap;
  int _rollDiceCount = 0;
  int _bossIndex = 0;
  int _score = 0;
};

// An event that the player met on the board.
struct MonopolyEventRecord {
  static void Describe(engine::Type<MonopolyEventRecord>& type);

  int cfgId = 0;
  std::string time;
  IntList rewards;
};
