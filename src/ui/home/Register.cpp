#include "ui/home/GameHudBar.h"
#include "ui/home/HomePanel.h"
#include "ui/home/LevelPanels.h"
#include "ui/home/OfflinePanel.h"

using engine::Register;

void RegisterUiHome() {
  Register<FunctionCheck>("FunctionCheck");
  Register<GameHudBar>("GameHudBar");
  Register<HomePanel>("HomePanel");
  Register<OfflineHud>("OfflineHud");
  Register<OfflinePanel>("OfflinePanel");
  Register<PlayerLevelPanel>("PlayerLevelPanel");
  Register<PlayerLevelupPanel>("PlayerLevelupPanel");
  Register<ScoreCell>("ScoreCell");
}
