/*
 * Registers the component types of the staff detail screens with the engine, each under a string
 * equal to its class name, in one call that has to run before anything looks these types up by
 * name.
 */
#include "ui/staff/detail/StaffBaseInfoUI.h"
#include "ui/staff/detail/StaffDetailPanel.h"
#include "ui/staff/detail/StaffDetailStarPanel.h"
#include "ui/staff/detail/StaffSkillViews.h"
#include "ui/staff/detail/StaffUpLevelCell.h"
#include "ui/staff/detail/StaffValueViews.h"

void RegisterUiStaffDetail() {
  // The compiler does not tie the string to the type, so renaming a class leaves its registered
  // name as it was.
  engine::Register<SkillDetailPanel>("SkillDetailPanel");
  engine::Register<StaffBaseInfoUI>("StaffBaseInfoUI");
  engine::Register<StaffDetailAttributeCell>("StaffDetailAttributeCell");
  engine::Register<StaffDetailAttributeUI>("StaffDetailAttributeUI");
  engine::Register<StaffDetailPanel>("StaffDetailPanel");
  engine::Register<StaffDetailSkillCell>("StaffDetailSkillCell");
  engine::Register<StaffDetailSkillCell2>("StaffDetailSkillCell2");
  engine::Register<StaffDetailStarPanel>("StaffDetailStarPanel");
  engine::Register<StaffDetailStarUIBind>("StaffDetailStarUIBind");
  engine::Register<StaffLabelUIBind>("StaffLabelUIBind");
  engine::Register<StaffScoreAddCell>("StaffScoreAddCell");
  engine::Register<StaffScoreAddUI>("StaffScoreAddUI");
  engine::Register<StaffSkillDetailUIBind>("StaffSkillDetailUIBind");
  engine::Register<StaffSkillFace>("StaffSkillFace");
  engine::Register<StaffUpLevelCell>("StaffUpLevelCell");
  engine::Register<StaffUpStarCell>("StaffUpStarCell");
}
