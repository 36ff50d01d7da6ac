/*
 * Registers the commission screens' panels and cells with the engine by name. Each string repeats
 * the class name exactly, so renaming a class means deciding whether its registered name may
 * change as well.
 */
#include "ui/commission/CommissionCell.h"
#include "ui/commission/CommissionDetailPanel.h"
#include "ui/commission/CommissionPanel.h"
#include "ui/commission/CommissionPrivilegePanel.h"

void RegisterUiCommission() {
  engine::Register<CommissionCell>("CommissionCell");
  engine::Register<CommissionDetailPanel>("CommissionDetailPanel");
  engine::Register<CommissionPanel>("CommissionPanel");
  engine::Register<CommissionPrivilegeItem>("CommissionPrivilegeItem");
  engine::Register<CommissionPrivilegePanel>("CommissionPrivilegePanel");
  engine::Register<CommissionStaffCell>("CommissionStaffCell");
  engine::Register<CommissionTaskStaffIconCell>("CommissionTaskStaffIconCell");
}
