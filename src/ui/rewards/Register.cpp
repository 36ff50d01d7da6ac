/*
 * Hands the fly cell and the reward pop-up's classes to the engine, by name.
 */
#include "ui/rewards/FlyCell.h"
#include "ui/rewards/GetEverythingPanel.h"

using engine::Register;

void RegisterUiRewards() {
  Register<FlyCell>("FlyCell");
  Register<GetEverythingItem>("GetEverythingItem");
  Register<GetEverythingPanel>("GetEverythingPanel");
}
