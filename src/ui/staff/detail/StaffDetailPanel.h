#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "ui/staff/detail/StaffDetailModel.h"

class StaffBaseInfoUI;
class StaffScoreAddUI;
class StaffUpLevelCell;

// All about one staff member, with the ways to make them better. Openers fill `StaffDetailModel` first.
class StaffDetailPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<StaffDetailPanel>& type);

  void OnShow(const std::any&) override;
  void OnHide() override { Model().OnReset(); }
  void RefreshUI();

  void OnLeft() { OnToggleStaff(index_ <= 0 ? staffs_.Count() - 1 : index_ - 1); }
  void OnRight() { OnToggleStaff(index_ + 1 < staffs_.Count() ? index_ + 1 : 0); }
  void SetStaffScoreUIShow();
  void OnOpenStaffStarPanel();
  // Leaves for the posts of the staff panel.
  void OnRecruit();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static StaffDetailModel& Model() { return GetModel<StaffDetailModel>(); }
  void SetStaffList();
  void OnToggleStaff(int index);
  void OnStaffGrown();

  engine::Ref<StaffBaseInfoUI> baseInfo;
  engine::Ref<StaffUpLevelCell> upLevel;
  engine::Ref<StaffScoreAddUI> scoreAdd;
  engine::Ref<engine::Node> arrows, starRedDot;
  StaffDetailModel::Staffs staffs_;
  int index_ = -1;
  bool hasJustGrown_ = false;
};
