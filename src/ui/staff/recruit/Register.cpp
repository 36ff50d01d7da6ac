/*
 * Registers the three recruitment UI types with the engine, each under a string equal to its class
 * name.
 */
#include "ui/staff/recruit/StaffNoticePanel.h"
#include "ui/staff/recruit/StaffPreviewPanel.h"
#include "ui/staff/recruit/StaffRecruitPanel.h"

void RegisterUiStaffRecruit() {
  engine::Register<StaffNoticePanel>("StaffNoticePanel");
  engine::Register<StaffPreviewPanel>("StaffPreviewPanel");
  engine::Register<StaffRecruitPanel>("StaffRecruitPanel");
}
