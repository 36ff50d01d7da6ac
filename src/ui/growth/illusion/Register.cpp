/*
 * Registers the component types of the skin sets with the engine, each under a string equal to its
 * class name.
 */
#include "ui/growth/illusion/IllusionPanel.h"

void RegisterUiGrowthIllusion() {
  engine::Register<IllusionAttrInfoCell>("IllusionAttrInfoCell");
  engine::Register<IllusionAttrInfoPanel>("IllusionAttrInfoPanel");
  engine::Register<IllusionCell>("IllusionCell");
  engine::Register<IllusionItem>("IllusionItem");
  engine::Register<IllusionPanel>("IllusionPanel");
  engine::Register<StoreIllsionCell>("StoreIllsionCell");
}
