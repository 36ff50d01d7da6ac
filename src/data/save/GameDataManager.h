#pragma once

#include "framework/core/singletons/ComponentSingleton.h"

// Timers for saving at set intervals. The frame does not run them: `GameData` has a save counter of its own.
class GameDataManager : public Korvel::ComponentManagerBase<GameDataManager> {
 public:
  enum class ControlType { None, LoggingIn, Downloading, Uploading, Deleting };

  static void Describe(engine::Type<GameDataManager>& type);

  ControlType ConType() const { return conType; }
  void CheckLocalSave(float deltaTime);
  void CheckNetSave(float deltaTime);

 private:
  bool isAutoSaveLocal = false;
  float localSaveInterval = 0;
  bool isAutoSaveNet = false;
  float netSaveInterval = 0;
  bool isDebug = false;
  float local_t = 0;
  float net_t = 0;
  ControlType conType = ControlType::None;
};
