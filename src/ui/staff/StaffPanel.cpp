/*
 * Fills the pages of a tabbed panel as its tabs change. Selecting a tab raises an event that ends
 * in OnTagSelected, which shows the page for the selected index and remembers that index.
 * SwitchPanel, OnShow and the recruit event merely select tabs and rely on that event. A tab whose
 * feature is still closed is refused, and the selection returns to the one remembered.
 */
#include "ui/staff/StaffPanel.h"

#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/controls/TabController.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "ui/staff/StaffListPanel.h"
#include "ui/staff/posts/StaffManagementPanel.h"
#include "ui/staff/recruit/StaffRecruitPanel.h"

void StaffPanel::Describe(engine::Type<StaffPanel>& type) {
  type.Base<BaseUI>()
      .Required("tabs", &StaffPanel::tabs)
      .Required("listPage", &StaffPanel::listPage)
      .Required("recruitPage", &StaffPanel::recruitPage)
      .Required("assignPage", &StaffPanel::assignPage);
}

void StaffPanel::Open(PanelType tab) { Korvel::UIManager::Instance().Show<StaffPanel>({.param = tab}); }

// The job tabs are linked to the first tab's item, and the tag selected there is what the list
// page is shown with.
engine::Ref<TabController> StaffPanel::JobTabs() const {
  return tabs->TabItems()[static_cast<int>(PanelType::Staff)]->LinkedTab();
}

void StaffPanel::OnEnable() {
  game::event().Add(this, MsgType::StaffEmploy, {this, &StaffPanel::OnTagSelected});
  game::event().Add(this, MsgType::StaffDetailRecruit, {this, &StaffPanel::SwitchPanel});
}

void StaffPanel::OnDisable() { game::event().RemoveAll(this); }

void StaffPanel::OnShow(const std::any& tab) {
  const bool isFirst = !std::exchange(wasShown_, true);
  if (isFirst) {
    // Only now are the pages ready for a selection.
    tabs->onSelectedEvent.Add({this, &StaffPanel::OnTagSelected});
    JobTabs()->onSelectedEvent.Add({this, &StaffPanel::OnTagSelected});
  }
  if (tab.has_value()) {
    // Example: Assign is asked for while closed. OnTagSelected turns back to tab 0, so
    // SelectedIndex is 0 and not 2, and page 0 gets filled by hand.
    const auto wanted = std::any_cast<PanelType>(tab);
    SwitchPanel(wanted);
    // Turned back from a locked tab: the page it stays on is filled all the same.
    if (tabs->SelectedIndex() != static_cast<int>(wanted)) OnTagSelected();
  } else if (isFirst) {
    OnTagSelected();
  } else {
    SwitchPanel(PanelType::Staff);
  }
}

void StaffPanel::OnHide() { game::event().Send(MsgType::OpenRecruitGift); }

void StaffPanel::SwitchPanel(PanelType panelType) {
  const int index = static_cast<int>(panelType);
  tabs->Selected(index);
  if (const auto linked = tabs->TabItems()[index]->LinkedTab()) linked->Selected(0);
}

void StaffPanel::TurnBack() {
  // The page the player stayed on is left as it was: showing it anew would, for one, cut short a draw.
  isTurningBack_ = true;
  tabs->Selected(lastTab_);
  isTurningBack_ = false;
}

void StaffPanel::OnTagSelected() {
  if (isTurningBack_) return;
  const int index = tabs->SelectedIndex();
  switch (static_cast<PanelType>(index)) {
    case PanelType::Staff: listPage->OnShow(JobTabs()->SelectedItemTag()); break;
    case PanelType::Recruit: recruitPage->OnShow({}); break;
    case PanelType::Assign:
      if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Assign, /*isShowTips=*/true)) {
        return TurnBack();
      }
      assignPage->OnShow();
      break;
  }
  // Reached only once a page has been shown, so a refused tab is never what TurnBack returns to.
  lastTab_ = index;
}
