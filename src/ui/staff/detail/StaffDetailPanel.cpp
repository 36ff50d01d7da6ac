/*
 * Runs the detail screen of one staff member, whose identity, level and star live in a shared
 * StaffDetailModel. Paging and growth both write the new state to the model through TurnTo and
 * then call RefreshUI, which redraws from the model alone. The list to page through is copied
 * once, when the panel is shown.
 */
#include "ui/staff/detail/StaffDetailPanel.h"

#include "data/config/rows/StaffRows.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/reddot/RedDotChecker.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/staff/StaffManager.h"
#include "ui/staff/StaffPanel.h"
#include "ui/staff/detail/StaffBaseInfoUI.h"
#include "ui/staff/detail/StaffDetailStarPanel.h"
#include "ui/staff/detail/StaffUpLevelCell.h"
#include "ui/staff/detail/StaffValueViews.h"
#include "ui/staff/posts/StaffManagementPanel.h"

void StaffDetailPanel::Describe(engine::Type<StaffDetailPanel>& type) {
  type.Base<BaseUI>()
      .Required("baseInfo", &StaffDetailPanel::baseInfo)
      .Required("upLevel", &StaffDetailPanel::upLevel)
      .Required("scoreAdd", &StaffDetailPanel::scoreAdd)
      .Required("arrows", &StaffDetailPanel::arrows)
      .Required("starRedDot", &StaffDetailPanel::starRedDot)
      .Action("OnLeft", &StaffDetailPanel::OnLeft)
      .Action("OnRight", &StaffDetailPanel::OnRight)
      .Action("SetStaffScoreUIShow", &StaffDetailPanel::SetStaffScoreUIShow)
      .Action("OnOpenStaffStarPanel", &StaffDetailPanel::OnOpenStaffStarPanel)
      .Action("OnRecruit", &StaffDetailPanel::OnRecruit);
}

void StaffDetailPanel::OnEnable() {
  game::event().Add(this, MsgType::StaffUpLevel, {this, &StaffDetailPanel::OnStaffGrown});
  game::event().Add(this, MsgType::StaffUpStar, {this, &StaffDetailPanel::OnStaffGrown});
  game::event().Add(this, MsgType::StaffCompound, {this, &StaffDetailPanel::RefreshUI});
}

void StaffDetailPanel::OnDisable() { game::event().RemoveAll(this); }

void StaffDetailPanel::OnShow(const std::any&) {
  RefreshUI();
  arrows->SetActive(Model().IsOwnView());
  SetStaffList();
}

void StaffDetailPanel::RefreshUI() {
  // The flag is read and cleared in one step, so the gains show for a single refresh and not again
  // on the next page turn.
  baseInfo->OnShow(Model(), std::exchange(hasJustGrown_, false));
  const auto staff = Model().IsOwnView() ? Model().Record() : nullptr;
  starRedDot->SetActive(staff && RedDotChecker::IsStaffUpStar(staff->Id()));
  upLevel->OnShow();
  // Every refresh folds the score details away, so they do not stay open across a page turn.
  scoreAdd->GetNode().SetActive(false);
  scoreAdd->OnShow(Model().Score(), Model().Row().battle_scor_add);
}

void StaffDetailPanel::SetStaffList() {
  // With the nulls gone, the search below and OnToggleStaff can dereference each entry unchecked.
  staffs_ = Model().StaffDatas.Where([](const auto& staff) { return staff != nullptr; });
  index_ = staffs_.IndexOf(staffs_.Find([](const auto& staff) { return staff->Id() == Model().StaffId; }));
}

void StaffDetailPanel::OnToggleStaff(int index) {
  // With an empty list OnLeft passes -1 and OnRight passes 0, and neither may be used as an index.
  if (staffs_.empty()) return;
  index_ = index;
  // The entry of somebody who has been hired since the panel opened is only their stand-in.
  const auto hired = StaffManager::Instance().GetStaffData(staffs_[index]->Id());
  Model().TurnTo(hired ? *hired : *staffs_[index]);
  RefreshUI();
}

void StaffDetailPanel::OnStaffGrown() {
  const auto staff = Model().Record();
  if (!staff) return;
  // The model holds its own copies of level and star, so they must be taken from the record again
  // before the redraw.
  Model().TurnTo(*staff);
  // Must be set before RefreshUI, which consumes it.
  hasJustGrown_ = true;
  RefreshUI();
}

void StaffDetailPanel::SetStaffScoreUIShow() { scoreAdd->GetNode().SetActive(!scoreAdd->GetNode().IsActiveSelf()); }

// Needs no parameter: the star panel reads the same model.
void StaffDetailPanel::OnOpenStaffStarPanel() { Korvel::UIManager::Instance().Show<StaffDetailStarPanel>(); }

void StaffDetailPanel::OnRecruit() {
  // The posts open for this member of staff: at a post of their job, with the posts they can take marked.
  StaffManagementPanel::OpenFor(Model().StaffId);
  // StaffPanel listens for this and passes the value to SwitchPanel, so OpenFor has to come first.
  game::event().Send(MsgType::StaffDetailRecruit, StaffPanelType::Assign);
  Hide();
}
