#pragma once

#include "framework/core/Game.h"
#include "framework/core/boot/IFrameworkComponent.h"

namespace Core {

// Hands the frame rate, the game speed and the background and sleep settings to the engine.
class GameSetting : public IFrameworkComponent {
 public:
  static void Describe(engine::Type<GameSetting>& type);

  int FrameRate() const { return m_FrameRate; }
  void SetFrameRate(int framesPerSecond);

  float GameSpeed() const { return m_GameSpeed; }
  // A negative speed counts as 0.
  void SetGameSpeed(float speed);
  bool IsGamePaused() const { return m_GameSpeed <= 0; }
  bool IsNormalGameSpeed() const { return m_GameSpeed == 1; }

  bool RunInBackground() const { return m_RunInBackground; }
  void SetRunInBackground(bool run);
  bool NeverSleep() const { return m_NeverSleep; }
  void SetNeverSleep(bool neverSleep);

 protected:
  void OnAwake() override;

 private:
  int m_FrameRate = 30;
  float m_GameSpeed = 1;
  bool m_RunInBackground = true;
  bool m_NeverSleep = true;
};

}  // namespace Core
