#pragma once

#include "framework/ui/panels/UIBind.h"

class CheckList;
class StaffDetailModel;
class StaffLabelUIBind;
class StaffSkillDetailUIBind;

// The lower part of the staff details: the skills, and the price of the next level or of hiring from fragments.
class StaffUpLevelCell : public UIBind {
 public:
  static void Describe(engine::Type<StaffUpLevelCell>& type);

  void OnShow();
  void UpLevel();
  // Hires for fragments; without enough of them nothing happens.
  void OnRecruitStaff();

 private:
  static StaffDetailModel& Model();
  void ShowStaffData();
  void ShowSkills();

  engine::Ref<CheckList> costList, skillList, specialSkillList;
  engine::Ref<engine::Node> newGiftNode, composeNode, upLevelNode, redDot, maxNode, notMaxNode, upLevelButton;
  engine::Ref<StaffSkillDetailUIBind> skillBubble;
  engine::List<engine::Ref<StaffLabelUIBind>> labels;
};
