/*
 * Registers the talent panels and cells with the engine, each under a string equal to its class
 * name.
 */
#include "ui/growth/talents/TalentDetailPanel.h"
#include "ui/growth/talents/TalentPanel.h"

void RegisterUiGrowthTalents() {
  engine::Register<TalentCell>("TalentCell");
  engine::Register<TalentDetailPanel>("TalentDetailPanel");
  engine::Register<TalentGroupItem>("TalentGroupItem");
  engine::Register<TalentPanel>("TalentPanel");
}
