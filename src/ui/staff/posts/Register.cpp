/*
 * Registers the components of the posts page and of the panel that picks staff for a post, each
 * under its class name.
 */
#include "ui/staff/posts/StaffManagementCell.h"
#include "ui/staff/posts/StaffManagementPanel.h"
#include "ui/staff/posts/StaffWorkPanel.h"

void RegisterUiStaffPosts() {
  engine::Register<StaffAreaCell>("StaffAreaCell");
  engine::Register<StaffManagementCell>("StaffManagementCell");
  engine::Register<StaffManagementPanel>("StaffManagementPanel");
  engine::Register<StaffWorkCell>("StaffWorkCell");
  engine::Register<StaffWorkPanel>("StaffWorkPanel");
}
