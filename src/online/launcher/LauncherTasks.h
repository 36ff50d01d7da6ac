#pragma once

#include "online/launcher/Launcher.h"

class LoadingPanel;
namespace WebApi {
struct CheckResponse;
}

// Unloads a main scene that a restart has left behind.
class UnloadMain : public Launcher::Task {
 public:
  engine::Routine Execute() override;
};

// Waits for a restart to settle.
class RegisterSDK : public Launcher::Task {
 public:
  engine::Routine Execute() override;
};

// Makes sure that the game's tables are the ones it was shipped with. When one is damaged the game says so, and goes
// no further than its loading screen.
class DataCheck : public Launcher::Task {
 public:
  static void Describe(engine::Type<DataCheck>& type);
  engine::Routine Execute() override;

 private:
  void OnClick(const std::string& message);

  engine::Ref<LoadingPanel> panel;
};

// Asks the web service whether this version may be played, and offers a retry until it answers.
class VersionCheck : public Launcher::Task {
 public:
  static void Describe(engine::Type<VersionCheck>& type);
  engine::Routine Execute() override;

 private:
  void ShowOutcome(const WebApi::CheckResponse& answer);
  void OnClick(const std::string& message);

  engine::Ref<LoadingPanel> panel;
  bool waitAgree = false;
};

// Waits for the game clock to become valid, and offers a retry whenever its request has failed.
class TimeCheck : public Launcher::Task {
 public:
  static void Describe(engine::Type<TimeCheck>& type);
  engine::Routine Execute() override;

 private:
  void OnClick(const std::string& message);

  engine::Ref<LoadingPanel> panel;
  bool waiting = false;
};

// Fetches the remote configuration. When that fails, the defaults stay.
class RemoteCfgCheck : public Launcher::Task {
 public:
  engine::Routine Execute() override;
};

// Loads the main scene behind the loading screen, and waits for its login to reach the home panel.
class LauncherGame : public Launcher::Task {
 public:
  static void Describe(engine::Type<LauncherGame>& type);
  static void SetMainSceneLoadFinish();
  engine::Routine Execute() override;

 private:
  float delayTime = 1;  // how long the loading screen outstays the login
  engine::Ref<LoadingPanel> loadingPanel;
};
