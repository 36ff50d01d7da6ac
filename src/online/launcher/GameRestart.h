#pragma once

#include "engine/scene/Component.h"
#include "framework/core/boot/IFramework.h"

// Ends the game so that the player can start it afresh, as after a backup was restored.
class GameRestart : public Core::IFrameworkModule, public Core::IGameRestart {
 public:
  void Restart() override;
};

// Restarts within the process: it brings the launcher's scene back, and drops the main scene and the managers.
class RestartGameController : public engine::Component {
 public:
  static void Describe(engine::Type<RestartGameController>& type);
  // Found in the scenes, or made.
  static RestartGameController& Instance();

  bool IsRestarting() const { return restartingGame; }
  // Does nothing while a restart is under way.
  void RestartGame();
  void OnRestartGame() { RestartGame(); }

 protected:
  void Awake() override;

 private:
  engine::Routine Restart();

  bool restartingGame = false;
};
