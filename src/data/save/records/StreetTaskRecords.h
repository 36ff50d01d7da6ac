#pragma once

#include "data/save/SavedTypes.h"

// The opponent of the street's contest.
struct StreetEnemyData {
  static void Describe(engine::Type<StreetEnemyData>& type);

  int _enemyId = 0;
  int _enemyRewardNum = 0;
  int _enemyRewardCount = 0;  // scoring intervals counted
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
  // The contest of the window that ended is still to be decided: its result waits its turn on the screen, and its
  // counts stay as they ended until then.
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
