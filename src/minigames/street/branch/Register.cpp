/*
 * Registers the components and panels of the street's branch stores, each under a string equal to
 * its class name.
 */
#include "minigames/street/branch/BranchStoreButton.h"
#include "minigames/street/branch/MonopolyFendianPanel.h"
#include "minigames/street/branch/MonopolyStaffFPanel.h"
#include "minigames/street/branch/MonopolyStaffPanel.h"
#include "minigames/street/branch/MonopolyStaffWorkView.h"

using engine::Register;

// The entries are kept in alphabetical order. The view models MonopolyStaffFModel and
// MonopolyStaffWorkModel are not among them: they hold plain data, have no Describe, and are
// fetched by type, as GetModel<MonopolyStaffWorkModel>() does.
void RegisterMinigamesStreetBranch() {
  Register<BranchPanel>("BranchPanel");
  Register<BranchStoreButton>("BranchStoreButton");
  Register<BranchStoreRewardHud>("BranchStoreRewardHud");
  Register<MonopolyBranchAreaCell>("MonopolyBranchAreaCell");
  Register<MonopolyBranchStaffStateCell>("MonopolyBranchStaffStateCell");
  Register<MonopolyFendianPanel>("MonopolyFendianPanel");
  Register<MonopolyFendianPanelUIBind>("MonopolyFendianPanelUIBind");
  Register<MonopolyStaffCell>("MonopolyStaffCell");
  Register<MonopolyStaffFAreaCell>("MonopolyStaffFAreaCell");
  Register<MonopolyStaffFPanel>("MonopolyStaffFPanel");
  Register<MonopolyStaffFPanelUIBind>("MonopolyStaffFPanelUIBind");
  Register<MonopolyStaffPanel>("MonopolyStaffPanel");
  Register<MonopolyStaffWorkCell>("MonopolyStaffWorkCell");
  Register<MonopolyStaffWorkPanel>("MonopolyStaffWorkPanel");
  Register<MonopolyStaffWorkView>("MonopolyStaffWorkView");
}
