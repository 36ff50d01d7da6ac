#pragma once

#include "data/config/rows/StaffRows.h"
#include "framework/ui/panels/BaseUI.h"
#include "ui/widgets/CheckList.h"

class StaffSkill;

// How every screen shows a skill. All of its widgets are optional.
class StaffSkillFace : public UIBind {
 public:
  static void Describe(engine::Type<StaffSkillFace>& type);

  void Show(const Korvel::StaffSkillConfig& skill, bool isLocked = false);

 private:
  engine::Ref<engine::Image> background, icon;
  engine::Ref<engine::Label> nameText, levelText, descriptionText;
};

// The skill that a star gives. Its owner decides what a tap does.
class StaffDetailSkillCell2 : public CheckListItem {
 public:
  using OnTap = engine::Delegate<void(const StaffSkill& skill, int index, CheckListItem& cell)>;

  static void Describe(engine::Type<StaffDetailSkillCell2>& type);
  static void Fill(CheckList& list, const engine::List<engine::Shared<StaffSkill>>& skills, const OnTap& onTap = {});

  using CheckListItem::OnShow2;
  // A null skill leaves the cell empty.
  void OnShow2(engine::Shared<StaffSkill> skill, int index, OnTap onTap);
  void OnOpenSkillTips();
  void OnClear() { OnShow2(nullptr, 0, {}); }

 private:
  engine::Ref<StaffSkillFace> face;
  engine::Shared<StaffSkill> skill_;
  int index_ = 0;
  OnTap onTap_;
};

// The bubble that explains the skill that was tapped.
class StaffSkillDetailUIBind : public UIBind {
 public:
  static void Describe(engine::Type<StaffSkillDetailUIBind>& type);

  // Opens in line with the cell; a second tap on the same skill closes it.
  void OnShowSkillTips(const StaffSkill& skill, int index, CheckListItem& cell);
  void Close();

 private:
  engine::Ref<StaffSkillFace> face;
  int openIndex_ = -1;
};

// Shows how a staff member's special skill improves with their level.
class SkillDetailPanel : public Korvel::BaseUI {
 public:
  // The panel's parameter.
  struct Subject {
    engine::Ptr<const Korvel::StaffConfig> staff;
    engine::Ptr<const Korvel::StaffSkillConfig> skill;
    int level = 0;
  };

  static void Describe(engine::Type<SkillDetailPanel>& type);

  void OnShow(const std::any& subject) override;

 private:
  engine::Ref<StaffSkillFace> face;
  engine::Ref<engine::Node> maxNode, notMaxNode;
  engine::Ref<engine::Label> nextLevelText, nextDescriptionText;
};

// The special skill, which grows with the level. A tap opens its details.
class StaffDetailSkillCell : public CheckListItem {
 public:
  static void Describe(engine::Type<StaffDetailSkillCell>& type);

  void OnStaffSkillShow(int skillId, const Korvel::StaffConfig& staffConfig, int staffLevel) override;
  void OnOpenSkillTips();

 private:
  engine::Ref<StaffSkillFace> face;
  SkillDetailPanel::Subject subject_;
};
