/*
 * Answers for the developer's switches and carries out the debug actions that go with them. Log
 * and LogError are static and look the switch up through Instance at each call, so they work
 * without a component in the scene and then write nothing.
 */
#include "framework/core/debug/GameDebug.h"

#include "data/save/GameData.h"
#include "data/save/GameDataUploadServer.h"
#include "engine/core/Log.h"
#include "framework/core/boot/GameModule.h"
#include "game/progress/features/FuncManager.h"
#include "game/progress/features/FunctionMgr.h"

void GameDebug::Describe(engine::Type<GameDebug>& type) {
  type.Base<engine::Component>()
      .Field("testAccount", &GameDebug::testAccount)
      .Field("isCloseGuide", &GameDebug::isCloseGuide)
      .Field("canGM", &GameDebug::canGM)
      .Field("isShowLog", &GameDebug::isShowLog)
      .Field("isOpenAllFunc", &GameDebug::isOpenAllFunc)
      .Field("isRestoreNetData", &GameDebug::isRestoreNetData)
      .Action("SaveGameData", &GameDebug::SaveGameData)
      .Action("UploadServerData", &GameDebug::UploadServerData)
      .Action("ClearTestAccount", &GameDebug::ClearTestAccount);
}

// Without a component in the scene, a default object kept for the run stands in, with its switches
// false. It is a separate object: a switch set on it does not carry over to a component found
// later.
GameDebug& GameDebug::Instance() { return Find() ? *Find() : engine::PerRun<GameDebug>(); }

void GameDebug::Log(std::string_view text) {
  if (Instance().isShowLog) engine::Log::Write(engine::LogKind::Debug, text);
}

void GameDebug::LogError(std::string_view text) {
  if (Instance().isShowLog) engine::Log::Write(engine::LogKind::Error, text);
}

void GameDebug::OnGameStart() {
  if (!isOpenAllFunc) return;
  FunctionMgr::Instance().OpenAllFunction();
  FuncManager::Instance().OpenAllByGm();
}

void GameDebug::SaveGameData() { GameData::Instance().SaveAll(/*isUpload=*/false); }

void GameDebug::UploadServerData() {
  Core::GameModule::Get<GameDataUploadServer>()->TryUploadData(/*force=*/true, /*verifyLevel=*/true);
}
