#pragma once

#include "framework/ui/panels/BaseUI.h"

class StaffListPanel;
class StaffManagementPanel;
class StaffRecruitPanel;
class TabController;

// The tabs of the staff panel, in their order.
enum class StaffPanelType : int { Staff, Recruit, Assign };

// Everything about staff, on three tabs: the team, recruiting and the posts.
class StaffPanel : public Korvel::BaseUI {
 public:
  using PanelType = StaffPanelType;

  static void Describe(engine::Type<StaffPanel>& type);
  static void Open(PanelType tab);

  // Takes an optional `PanelType`.
  void OnShow(const std::any& tab) override;
  void OnHide() override;
  void SwitchPanel(PanelType panelType);
  void OnTagSelected();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<TabController> JobTabs() const;
  // Selects the tab that was selected last, as though the player had never left it.
  void TurnBack();

  engine::Ref<TabController> tabs;
  engine::Ref<StaffListPanel> listPage;
  engine::Ref<StaffRecruitPanel> recruitPage;
  engine::Ref<StaffManagementPanel> assignPage;
  int lastTab_ = 0;
  bool wasShown_ = false;
  bool isTurningBack_ = false;
};
