/*
 * Registers the component types of the bonds screens with the engine, each under a string equal to
 * its class name, so a renamed class needs both halves of its line changed.
 */
#include "ui/growth/bonds/BondsPanel.h"
#include "ui/growth/bonds/BondsStaffDetailPanel.h"

void RegisterUiGrowthBonds() {
  engine::Register<AttributeCell>("AttributeCell");
  engine::Register<BondsFacility>("BondsFacility");
  engine::Register<BondsEntryCell>("BondsEntryCell");
  engine::Register<BondsFood>("BondsFood");
  engine::Register<BondsPanel>("BondsPanel");
  engine::Register<BondsRoleCell>("BondsRoleCell");
  engine::Register<BondsStaff>("BondsStaff");
  engine::Register<BondsStaffCell>("BondsStaffCell");
  engine::Register<BondsStaffDetailCell>("BondsStaffDetailCell");
  engine::Register<BondsStaffDetailPanel>("BondsStaffDetailPanel");
}
