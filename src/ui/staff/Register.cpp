/*
 * Registers the staff panels, their cells and the shared face by name, so that each can be created
 * from that name.
 */
#include "ui/staff/StaffCell.h"
#include "ui/staff/StaffFace.h"
#include "ui/staff/StaffListPanel.h"
#include "ui/staff/StaffPanel.h"

void RegisterUiStaff() {
  engine::Register<StaffCell>("StaffCell");
  engine::Register<StaffFace>("StaffFace");
  engine::Register<StaffJobTagCell>("StaffJobTagCell");
  engine::Register<StaffListPanel>("StaffListPanel");
  engine::Register<StaffPanel>("StaffPanel");
}
