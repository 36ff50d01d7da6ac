#include "data/save/GameDataManager.h"

#include "data/save/GameData.h"
#include "engine/core/Log.h"

namespace {

bool RunsOut(float& time, float interval, float deltaTime) {
  const bool isDue = time >= interval;
  time = isDue ? 0 : time + deltaTime;
  return isDue;
}

}  // namespace

void GameDataManager::Describe(engine::Type<GameDataManager>& type) {
  type.Field("isAutoSaveLocal", &GameDataManager::isAutoSaveLocal)
      .Field("localSaveInterval", &GameDataManager::localSaveInterval)
      .Field("isAutoSaveNet", &GameDataManager::isAutoSaveNet)
      .Field("netSaveInterval", &GameDataManager::netSaveInterval)
      .Field("isDebug", &GameDataManager::isDebug);
}

void GameDataManager::CheckLocalSave(float deltaTime) {
  if (!isAutoSaveLocal || !RunsOut(local_t, localSaveInterval, deltaTime)) return;
  GameData::Instance().SaveAll(true);
  if (isDebug) engine::Log::Error("Auto SaveGameData");
}

void GameDataManager::CheckNetSave(float deltaTime) {
  if (isAutoSaveNet && RunsOut(net_t, netSaveInterval, deltaTime) && isDebug) engine::Log::Error("Auto SaveNetData");
}
