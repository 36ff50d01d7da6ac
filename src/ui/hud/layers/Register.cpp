/*
 * Registers the HUD layer's components with the engine by class name.
 */
#include "ui/hud/layers/HudsPanel.h"

void RegisterUiHudLayers() {
  engine::Register<ChatHudUI>("ChatHudUI");
  engine::Register<HudsPanel>("HudsPanel");
  engine::Register<TestHud>("TestHud");
}
