#pragma once

#include "data/save/SavedTypes.h"

// The opponent of the street's contest.
struct StreetEnemyData {
  static void Describe(engine::Type<StreetEnemyData>& type);

  int _enemyId = 0;
  int _enemyRewardNum = 0;
  int _enemyRewardCount = 0;  // scoring intervals counted
};

// A race decided as its window ended, kept until its result has shown: how it stood, and what a win pays. The result
// pays what is kept here, however late it shows, and only while it is kept.
struct StreetContestResult {
  static void Describe(engine::Type<StreetContestResult>& type);

  bool won = false;
  int enemyId = 0;  // the rival of that race
  int mine = 0;     // both counts as the window ended
  int theirs = 0;
  engine::List<int> prizes;  // item id, amount pairs: the rival's prizes, paid on a win
  int64_t endTime = 0;       // when its window ended
};

// One task of the street. Times are Unix seconds.
struct MonopolyTaskData {
  static void Describe(engine::Type<MonopolyTaskData>& type);

  int getRewardNum = 0;
  int _enemyId = 0;
  int _pvpRewardNum = 0;
  bool _isRewardGetOver = false;
  engine::Shared<StreetEnemyData> _streetEnemyData;
  int64_t StartTime = 0;
  int64_t EndTime = 0;
  int64_t _getRewardTime = 0;
  int cfgId = 0;
  int taskLevel = 0;
  // Races decided and not yet told, oldest first; each result pays as it shows.
  engine::List<engine::Shared<StreetContestResult>> _contestResults;
  // Older saves marked a race that had ended as due and decided it only when its result showed. Such a race is decided
  // once, as the save loads, on the counts it holds.
  bool _contestDue = false;
};

// A buff that the street has granted.
struct StreetBuffData {
  static void Describe(engine::Type<StreetBuffData>& type);

  int _cfgId = 0;
  int64_t startTime = 0;
  float _time = 0;  // seconds of life left
  bool _isUse = false;
  float _cdTime = 0;
};
