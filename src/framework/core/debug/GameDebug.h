#pragma once

#include "framework/core/singletons/SingletonComponent.h"

// The developer's switches, set in the scene. Where no scene places them, they are all off.
class GameDebug : public SingletonComponent<GameDebug> {
 public:
  static void Describe(engine::Type<GameDebug>& type);
  static GameDebug& Instance();

  // Traces of the game's flow, written as debug lines only while isShowLog is set.
  static void Log(std::string_view text);
  // Written only while isShowLog is set.
  static void LogError(std::string_view text);

  void OnGameStart();
  void SaveGameData();
  void UploadServerData();
  void ClearTestAccount() { testAccount.clear(); }

  std::string testAccount;
  bool isCloseGuide = false;  // no guides and no story tasks
  bool canGM = false;
  bool isShowLog = false;
  bool isOpenAllFunc = false;
  bool isRestoreNetData = false;
};
