/*
 * Shows a staff member in a grid cell, and a job marking with a bubble that a tap opens or closes.
 * SetData only stores values, and RefreshUI draws them, looking up the hired record by id to
 * choose between the two faces. The stored level, star and list are not drawn; OnDetail passes
 * them to the detail model before it opens the panel.
 */
#include "ui/staff/StaffCell.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StaffRows.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texts.h"
#include "framework/reddot/RedDotChecker.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "ui/staff/StaffFace.h"
#include "ui/staff/detail/StaffDetailPanel.h"

void StaffCell::Describe(engine::Type<StaffCell>& type) {
  type.Required("ownedFace", &StaffCell::ownedFace)
      .Required("unownedFace", &StaffCell::unownedFace)
      .Required("redDot", &StaffCell::redDot)
      .Field("progressBar", &StaffCell::progressBar)
      .Field("progressText", &StaffCell::progressText)
      .Field("detailButton", &StaffCell::detailButton)
      .Action("OnDetail", &StaffCell::OnDetail);
}

void StaffCell::SetData(int staffId) {
  row_ = GameDataHelp::Instance().GetStaffConfigById(staffId);
  staffId_ = staffId;
  // Level 1 and star 0 are the starting values that the details show for somebody not hired. The
  // list is cleared so that a reused cell does not keep the one it had.
  level_ = 1;
  star_ = 0;
  list_.clear();
}

void StaffCell::SetData(engine::Shared<StaffData> staff, Staffs list) {
  row_ = staff->StaffConfig();
  staffId_ = staff->Id();
  level_ = staff->Level();
  star_ = staff->Star();
  list_ = std::move(list);
  wantsGuide_ = true;
}

void StaffCell::UpdateData(engine::Shared<StaffData> staff) {
  // The empty list replaces the earlier one, so details opened after this receive no list to page
  // through.
  SetData(staff, {});
  RefreshUI();
}

void StaffCell::RefreshUI() {
  // The exchange comes last in the condition, so the wish is used up only by the first cell with a
  // button. It then registers once per SetData with a staff record, not at each refresh.
  if (index == 0 && detailButton && std::exchange(wantsGuide_, false)) {
    UtilTool::AddGuideTargetCollect("Staff_First", *detailButton);
  }
  // Hiring is looked up at every refresh, so the cell changes faces without a new SetData.
  const auto hired = StaffManager::Instance().GetStaffData(staffId_);
  ownedFace->GetNode().SetActive(hired != nullptr);
  unownedFace->GetNode().SetActive(hired == nullptr);
  if (hired) {
    ownedFace->Show(*hired);
  } else {
    unownedFace->Show(*row_);
    unownedFace->SetGrey(true);
  }
  if (redDot) {
    using Type = RedDotChecker::RedDotType;
    // A hired member is checked by record id for a level or star upgrade. Somebody not hired is
    // checked by row id for enough fragments to merge.
    redDot->SetActive(hired ? RedDotChecker::IsVerify(Type::StaffCanLevelUp, hired->Id()) ||
                                  RedDotChecker::IsVerify(Type::StaffCanStarUp, hired->Id())
                            : RedDotChecker::IsVerify(Type::StaffFragmentMergeable, row_->id));
  }
  if (progressBar) ShowFragments();
}

void StaffCell::ShowFragments() {
  // The recruit pair is the item to collect and the number needed. With 5 held of 20, the bar's
  // maximum is 20 and its value 5.
  const int held = PropsManager::Instance().GetPropsCount(row_->recruit[0]);
  const int need = row_->recruit[1];
  progressText->SetText(UtilTool::StrNeedFormat2(held, need, progressText, StrColorType::Green));
  progressBar->SetMaxValue(static_cast<float>(need));
  progressBar->SetValue(static_cast<float>(held));
}

void StaffCell::OnDetail() {
  Core::UI::GetModel<StaffDetailModel>().SetData(staffId_, level_, StaffSource::Staff, star_, list_);
  Korvel::UIManager::Instance().Show<StaffDetailPanel>();
}

void StaffJobTagCell::Describe(engine::Type<StaffJobTagCell>& type) {
  type.Required("icon", &StaffJobTagCell::icon)
      .Required("tips", &StaffJobTagCell::tips)
      .Required("tipsText", &StaffJobTagCell::tipsText)
      .Field("countText", &StaffJobTagCell::countText)
      .Action("OnShowTips", &StaffJobTagCell::OnShowTips);
}

void StaffJobTagCell::SetData(const Korvel::StaffMarkingConfig& marking, engine::Callback onToggle) {
  EngineEx::SetSprite(icon, marking.ui);
  tipsText->SetText(engine::Texts::Get(marking.name));
  onToggle_ = std::move(onToggle);
}

void StaffJobTagCell::OnShowTips() {
  // This is read before the callback, which is expected to hide all bubbles. Read afterwards it
  // would be false, and a second tap would reopen the bubble instead of closing it.
  const bool wasShown = tips->IsActiveSelf();
  if (onToggle_) onToggle_();
  if (!wasShown) tips->SetActive(true);
  // The tag stands in a strip that its tip overhangs, so the trait's name is said in a toast as well.
  Toast::Show(tipsText->Text());
}

void StaffJobTagCell::SetJobNumText(int cur, int max) {
  if (countText) countText->SetText(UtilTool::StrNeedFormat2(cur, max, countText, StrColorType::Green));
}
