#pragma once

#include "framework/ui/panels/BaseUI.h"

class CheckList;
class StaffDetailSkillCell2;
class StaffSkillDetailUIBind;
namespace Korvel {
class StarLevelSlider;
}

// The price of the next star of the staff member in `StaffDetailModel`, and the button that pays it.
class StaffDetailStarUIBind : public UIBind {
 public:
  static void Describe(engine::Type<StaffDetailStarUIBind>& type);

  // Shows only for one of the player's own staff.
  void ShowStaffData();
  void OnUpStar();

 private:
  engine::Ref<CheckList> costList;
  engine::Ref<engine::Node> maxNode, notMaxNode, redDot;
};

// A staff member's stars: what the present one gives, and the way to the next.
class StaffDetailStarPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<StaffDetailStarPanel>& type);

  void OnShow(const std::any&) override { OnRefreshUI(); }
  void OnRefreshUI();
  void OnUpStar() { starUp->OnUpStar(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<StaffDetailStarUIBind> starUp;
  engine::Ref<Korvel::StarLevelSlider> starBar;
  engine::Ref<engine::Label> attributeText;
  engine::Ref<CheckList> skillList;
};

// The present star beside the next one. It fills itself whenever its node is shown.
class StaffUpStarCell : public UIBind {
 public:
  static void Describe(engine::Type<StaffUpStarCell>& type);

  void OnShow();
  void OnHide();
  void OnUpStar();

 protected:
  void OnEnable() override { OnShow(); }
  void OnDisable() override { OnHide(); }

 private:
  engine::Ref<StaffDetailStarUIBind> starUp;
  engine::Ref<engine::Label> attributeText, nextAttributeText;
  engine::Ref<StaffDetailSkillCell2> skillCell, nextSkillCell;
  engine::Ref<StaffSkillDetailUIBind> skillBubble;
};
