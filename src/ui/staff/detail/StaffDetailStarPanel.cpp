/*
 * Shows what a staff member's present star gives, what the next one costs and gives, and passes on
 * the request to raise it. The three classes read one shared StaffDetailModel, so none of them is
 * told whom to show. StaffDetailStarUIBind handles the price and the button for both the full
 * panel and the smaller cell. The panel redraws when the star event arrives, the cell when its
 * node is enabled and after its own button.
 */
#include "ui/staff/detail/StaffDetailStarPanel.h"

#include "data/config/GameDataHelp.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/reddot/RedDotChecker.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "game/managers/staff/StaffSkillMgr.h"
#include "ui/staff/detail/StaffBaseInfoUI.h"
#include "ui/staff/detail/StaffDetailModel.h"
#include "ui/staff/detail/StaffSkillViews.h"

namespace {

using StarRow = engine::Ptr<const Korvel::StaffStarConfig>;

StaffDetailModel& Model() { return Core::UI::GetModel<StaffDetailModel>(); }

// Goes by the config row's id, since the model's StaffId may be that of a record.
StarRow RowOfStar(int star) { return GameDataHelp::Instance().GetStaffStarCfg(Model().Row().id, star); }

void ShowBonus(engine::Label& label, StarRow star) {
  // The attribute counts in ten-thousandths with 10000 as the neutral value: 10500 gives 500 /
  // 100, shown as 5.00%. Without a row the label keeps its text.
  constexpr int kNoBonus = 10000;
  if (star) label.SetText(engine::Format("{0:f2}%", static_cast<float>(star->attr - kNoBonus) / 100));
}

// Only the first skill of the row counts. Null stands for a star without one, and the cell then
// stays empty.
engine::Shared<StaffSkill> SkillOf(StarRow star) {
  return star && !star->skill.empty() ? StaffSkillMgr::CreateSkill(star->skill[0]) : nullptr;
}

}  // namespace

void StaffDetailStarUIBind::Describe(engine::Type<StaffDetailStarUIBind>& type) {
  type.Required("costList", &StaffDetailStarUIBind::costList)
      .Required("maxNode", &StaffDetailStarUIBind::maxNode)
      .Required("notMaxNode", &StaffDetailStarUIBind::notMaxNode)
      .Field("redDot", &StaffDetailStarUIBind::redDot);
}

void StaffDetailStarUIBind::ShowStaffData() {
  const auto staff = Model().Record();
  GetNode().SetActive(staff && Model().IsOwnView());
  // The node is active only if there is a record, so this also guards each use of staff below.
  if (!GetNode().IsActiveSelf()) return;
  maxNode->SetActive(staff->IsMaxStar());
  notMaxNode->SetActive(!staff->IsMaxStar());
  if (const auto star = staff->StaffStarCfg()) costList->Show2(star->cost);
  if (redDot) redDot->SetActive(!staff->IsMaxStar() && RedDotChecker::IsStaffUpStar(staff->Id()));
}

void StaffDetailStarUIBind::OnUpStar() {
  if (const auto staff = Model().Record()) staff->UpStar();
}

void StaffDetailStarPanel::Describe(engine::Type<StaffDetailStarPanel>& type) {
  type.Base<BaseUI>()
      .Required("starUp", &StaffDetailStarPanel::starUp)
      .Required("starBar", &StaffDetailStarPanel::starBar)
      .Required("attributeText", &StaffDetailStarPanel::attributeText)
      .Required("skillList", &StaffDetailStarPanel::skillList)
      .Action("OnUpStar", &StaffDetailStarPanel::OnUpStar);
}

void StaffDetailStarPanel::OnEnable() {
  game::event().Add(this, MsgType::StaffUpStar, {this, &StaffDetailStarPanel::OnRefreshUI});
}

void StaffDetailStarPanel::OnDisable() { game::event().RemoveAll(this); }

void StaffDetailStarPanel::OnRefreshUI() {
  const auto staff = Model().Record();
  // The record comes first because the model's star is only a copy, brought up to date by another
  // listener of the same event. This way the order of the listeners does not matter.
  const int star = staff ? staff->Star() : Model().Star;
  starUp->ShowStaffData();
  ShowBonus(*attributeText, RowOfStar(star));
  StaffDetailSkillCell2::Fill(*skillList, StaffSkillMgr::GetStaffStarSkillList(Model().Row().id, star));
  starBar->SetValue(static_cast<float>(star) / StaffBaseInfoUI::kMaxStars);
}

void StaffUpStarCell::Describe(engine::Type<StaffUpStarCell>& type) {
  type.Required("starUp", &StaffUpStarCell::starUp)
      .Required("attributeText", &StaffUpStarCell::attributeText)
      .Required("nextAttributeText", &StaffUpStarCell::nextAttributeText)
      .Required("skillCell", &StaffUpStarCell::skillCell)
      .Required("nextSkillCell", &StaffUpStarCell::nextSkillCell)
      .Required("skillBubble", &StaffUpStarCell::skillBubble)
      .Action("OnUpStar", &StaffUpStarCell::OnUpStar);
}

void StaffUpStarCell::OnShow() {
  const int star = Model().Star;
  const bool isMax = star >= GameDataHelp::Instance().GetMaxStarByStaffId(Model().Row().id);
  const StarRow present = RowOfStar(star);
  // At the top star there is no next row to ask for, so both bonus texts show the present one.
  // With a maximum of 5, star 4 looks up row 5 and star 5 reuses its own.
  const StarRow next = isMax ? present : RowOfStar(star + 1);
  const StaffDetailSkillCell2::OnTap explain{skillBubble.Get(), &StaffSkillDetailUIBind::OnShowSkillTips};

  // A bubble left open would go on explaining a skill that the cells may no longer show.
  skillBubble->Close();
  starUp->ShowStaffData();
  ShowBonus(*attributeText, present);
  ShowBonus(*nextAttributeText, next);
  // The indices 0 and 1 are how the bubble tells the two cells apart.
  skillCell->OnShow2(SkillOf(present), 0, explain);
  nextSkillCell->GetNode().SetActive(!isMax);
  if (!isMax) nextSkillCell->OnShow2(SkillOf(next), 1, explain);
}

void StaffUpStarCell::OnHide() {
  // Clearing a cell lets go of its skill and of the delegate that points at the bubble.
  for (const auto& cell : {skillCell, nextSkillCell}) {
    if (cell) cell->OnClear();
  }
}

void StaffUpStarCell::OnUpStar() {
  starUp->OnUpStar();
  OnShow();
}
