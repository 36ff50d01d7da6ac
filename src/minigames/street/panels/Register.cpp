/*
 * Ties the street screen's panel and cell classes to string names, one call to the engine's
 * Register template for each class. Each string repeats its class name exactly, so renaming a
 * class means deciding whether its string changes too.
 */
#include "minigames/street/panels/InvestPanel.h"
#include "minigames/street/panels/MonopolyMapPanel.h"
#include "minigames/street/panels/MonopolyMapViews.h"
#include "minigames/street/panels/MonopolyTaskViews.h"
#include "minigames/street/panels/StreetBuffViews.h"

using engine::Register;

// The entries stand in alphabetical order. A class added here also needs its header above:
// StreetBuffViews.h, for one, supplies three of them.
void RegisterMinigamesStreetPanels() {
  Register<BuffDetailPanel>("BuffDetailPanel");
  Register<InvestAttrCell>("InvestAttrCell");
  Register<InvestCell>("InvestCell");
  Register<InvestPanel>("InvestPanel");
  Register<MonopolyDishesUI>("MonopolyDishesUI");
  Register<MonopolyFoodCell>("MonopolyFoodCell");
  Register<MonopolyJobUI>("MonopolyJobUI");
  Register<MonopolyMapCheckCell>("MonopolyMapCheckCell");
  Register<MonopolyMapCityCell>("MonopolyMapCityCell");
  Register<MonopolyMapEndPanel>("MonopolyMapEndPanel");
  Register<MonopolyMapPanel>("MonopolyMapPanel");
  Register<MonopolyPassPanel>("MonopolyPassPanel");
  Register<MonopolyStartPanel>("MonopolyStartPanel");
  Register<MonopolyStartTipsUI>("MonopolyStartTipsUI");
  Register<MonopolyTaskCell>("MonopolyTaskCell");
  Register<MonopolyTaskIconCell>("MonopolyTaskIconCell");
  Register<MonopolyTaskPanel>("MonopolyTaskPanel");
  Register<StreetBuffIconCell>("StreetBuffIconCell");
  Register<StreetBuffListView>("StreetBuffListView");
  Register<StreetLevelCell>("StreetLevelCell");
}
