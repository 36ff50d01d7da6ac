/*
 * Measures the player's progress for a condition kind and compares it with a target; an
 * open-feature condition is answered by the two feature managers without being measured.
 */
#include "ui/gifts/ConditionUtil.h"

#include "game/progress/features/FuncManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/levels/LevelManager.h"
#include "minigames/street/MonopolyMapMgr.h"

namespace {

enum ConditionKind { kPlayerLevel = 1, kStaffScore = 2, kStreetSquares = 3, kFeatureOpen = 4 };

}  // namespace

bool ConditionUtil::IsReach(int conditionType, int targetValue) {
  if (conditionType == kFeatureOpen) {
    return FunctionMgr::Instance().IsOpen(targetValue) || FuncManager::Instance().IsOpen(targetValue);
  }
  // Kind 1 with target 10 holds from level 10 on. An unknown kind measures 0, so it is reached
  // only with a target of 0 or less.
  return GetValue(conditionType, targetValue) >= targetValue;
}

int ConditionUtil::GetValue(int conditionType, int /*targetValue*/) {
  switch (conditionType) {
    case kPlayerLevel: return LevelManager::Instance().PlayerLevel();
    case kStaffScore: return GetWorkerPower();
    case kStreetSquares: return GetAreaCount();
    default: return 0;
  }
}

int ConditionUtil::GetWorkerPower() { return LevelManager::Instance().GetLevelScore(ScoreType::Staff); }

int ConditionUtil::GetAreaCount() { return MonopolyMapMgr::Instance().GetMonopolyMapDataMapCount(); }
