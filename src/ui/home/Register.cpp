/*
 * Registers the home screen's components with the engine, each under a string that matches its
 * class name. One header may supply several of them, as LevelPanels.h does for the score cell and
 * the three level panels.
 */
#include "ui/home/CustomerEventButton.h"
#include "ui/home/GameHudBar.h"
#include "ui/home/HomePanel.h"
#include "ui/home/LevelPanels.h"
#include "ui/home/OfflinePanel.h"
#include "ui/home/ResearchDot.h"
#include "ui/home/SceneLoadingPanel.h"
#include "ui/home/SettingPanel.h"
#include "ui/home/SideDock.h"
#include "ui/home/SideFold.h"
#include "ui/home/SteadyColumn.h"
#include "ui/home/TaskRedDot.h"
#include "ui/home/WindowSides.h"

using engine::Register;

// The compiler does not compare a string with its type: renaming a class leaves the old name
// registered until the string here changes too.
void RegisterUiHome() {
  Register<CustomerEventButton>("CustomerEventButton");
  Register<FunctionCheck>("FunctionCheck");
  Register<GameHudBar>("GameHudBar");
  Register<HomePanel>("HomePanel");
  Register<OfflineHud>("OfflineHud");
  Register<OfflinePanel>("OfflinePanel");
  Register<PlayerLevelDetailPanel>("PlayerLevelDetailPanel");
  Register<PlayerLevelPanel>("PlayerLevelPanel");
  Register<PlayerLevelupPanel>("PlayerLevelupPanel");
  Register<NamePanel>("NamePanel");
  Register<ResearchDot>("ResearchDot");
  Register<SceneLoadingPanel>("SceneLoadingPanel");
  Register<ScoreCell>("ScoreCell");
  Register<SettingPanel>("SettingPanel");
  Register<SideDock>("SideDock");
  Register<SideFold>("SideFold");
  Register<SteadyColumn>("SteadyColumn");
  Register<TaskRedDot>("TaskRedDot");
  Register<WindowSides>("WindowSides");
}
