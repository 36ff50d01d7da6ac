/*
 * Holds the configured values and passes them to the engine, all at once on waking and one by one
 * through the setters. Each setter writes the field and the engine together, so the getters agree
 * with what was last handed over.
 */
#include "framework/core/boot/GameSetting.h"

#include "engine/core/Application.h"

namespace Core {

using engine::Application::GetSettings;

void GameSetting::Describe(engine::Type<GameSetting>& type) {
  // The described names differ from the members' names, so a member can be renamed without
  // touching the described one.
  type.Base<engine::Component>()
      .Field("frameRate", &GameSetting::m_FrameRate)
      .Field("gameSpeed", &GameSetting::m_GameSpeed)
      .Field("runInBackground", &GameSetting::m_RunInBackground)
      .Field("neverSleep", &GameSetting::m_NeverSleep);
}

void GameSetting::OnAwake() {
  SetFrameRate(m_FrameRate);
  engine::Time::SetScale(m_GameSpeed);
  SetRunInBackground(m_RunInBackground);
  SetNeverSleep(m_NeverSleep);
}

void GameSetting::SetFrameRate(int framesPerSecond) { GetSettings().targetFrameRate = m_FrameRate = framesPerSecond; }

void GameSetting::SetGameSpeed(float speed) {
  // The clamp turns -2 into 0, which IsGamePaused then reports as paused.
  m_GameSpeed = std::max(speed, 0.0f);
  engine::Time::SetScale(m_GameSpeed);
}

void GameSetting::SetRunInBackground(bool run) { GetSettings().runInBackground = m_RunInBackground = run; }

void GameSetting::SetNeverSleep(bool neverSleep) { GetSettings().neverSleep = m_NeverSleep = neverSleep; }

}  // namespace Core
