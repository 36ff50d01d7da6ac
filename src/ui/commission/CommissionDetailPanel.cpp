/*
 * Lets the player choose staff for one commission and sends them off. The choice lives in the
 * commission's own staffList, and every change to it ends in Recount, which derives the unmet
 * markings, the candidates and the slots from it. Candidates report through a callback and slots
 * through an event, and neither edits the list itself. GetTask relies on the unmet markings being
 * up to date, so code that changes staffList must call Recount too.
 */
#include "ui/commission/CommissionDetailPanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CommissionRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/localization/LocalizationId.h"
#include "data/localization/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/panels/Toast.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "ui/commission/CommissionTexts.h"
#include "ui/staff/StaffCell.h"
#include "ui/staff/StaffFace.h"
#include "ui/widgets/PropItemUI.h"

using namespace CommissionTexts;

namespace {

const Korvel::ContractsConfig& RowOf(const CommissionData& commission) { return *CommissionMgr::Cfg(commission); }

// The markings are a flat list of pairs, a marking and the number needed: {3, 1, 7, 2} holds two
// pairs, one of marking 3 and two of marking 7.
int MarkingCount(const Korvel::ContractsConfig& row) { return row.marking.Count() / 2; }

}  // namespace

// --- The panel ---

void CommissionDetailPanel::Describe(engine::Type<CommissionDetailPanel>& type) {
  using Self = CommissionDetailPanel;
  type.Base<BaseUI>()
      .Required("nameText", &Self::nameText)
      .Required("desText", &Self::desText)
      .Required("levelText", &Self::levelText)
      .Required("qualityText", &Self::qualityText)
      .Required("qualityImage", &Self::qualityImage)
      .Required("rewardCell", &Self::rewardCell)
      .Required("stars", &Self::stars)
      .Required("jobList", &Self::jobList)
      .Required("staffList", &Self::staffList)
      .Required("slotList", &Self::slotList)
      .Action("GetTask", &Self::GetTask);
}

void CommissionDetailPanel::OnEnable() {
  // The event carries the staff id from whichever slot was cleared.
  game::event().Add(this, MsgType::CommissionStaffCleanSelected, {this, &CommissionDetailPanel::OnCleanSelected});
}

void CommissionDetailPanel::OnDisable() { game::event().RemoveAll(this); }

void CommissionDetailPanel::OnShow(const std::any& param) {
  // any_cast throws when the parameter is not a commission. The other methods read the row through
  // commission_, so it is set first.
  commission_ = std::any_cast<CommissionMgr::Commission>(param);
  _needJobs.clear();
  const Korvel::ContractsConfig& row = RowOf(*commission_);
  nameText->SetText(Text(row.name));
  desText->SetText(Text(row.des));
  // A choice left from an earlier visit is dropped.
  commission_->staffList.clear();
  levelText->SetText(std::to_string(row.stafflevel));
  // When no row matches the quality, the image and the text keep what they had.
  if (const auto quality = GameDataHelp::Instance().GetStaffQualityConfigById(row.staffquality)) {
    EngineEx::SetSprite(qualityImage, quality->picture);
    qualityText->SetText(Text(quality->name));
  }
  if (row.reward.Count() > 1) rewardCell->Show(row.reward[0], row.reward[1]);
  stars->SetMax(kMaxStars);
  stars->SetValue(static_cast<float>(row.quality) / kMaxStars);
  // The number of tags depends on the row alone, so they are set up once per visit. Recount fills
  // the counts they show and only refreshes them.
  jobList->Init(MarkingCount(row), {this, &CommissionDetailPanel::FillJobTag});
  Recount();
}

void CommissionDetailPanel::Recount() {
  const Korvel::ContractsConfig& row = RowOf(*commission_);
  _jobSelectedMap.clear();
  for (const int staffId : commission_->staffList) {
    const auto staff = StaffManager::Instance().GetStaffData(staffId);
    // Staff below the required level or quality, or without data, keep their place in staffList
    // but add nothing to the markings.
    if (!staff || staff->Level() < row.stafflevel || staff->Quality() < row.staffquality) continue;
    // One person counts for each marking they have. If the row needs {3, 1, 7, 2} and the one
    // chosen has 3 and 7, marking 3 is met with 1 of 1, while 7 has 1 of 2 and goes into
    // _needJobs.
    for (const int marking : staff->StaffConfig()->marking) ++_jobSelectedMap[marking];
  }
  _needJobs.clear();
  for (int i = 0; i + 1 < row.marking.Count(); i += 2) {
    if (_jobSelectedMap.Get(row.marking[i]) < row.marking[i + 1]) _needJobs.push_back(row.marking[i]);
  }
  // The tags read _jobSelectedMap, so they are refreshed after it is counted.
  jobList->Refresh();
  // The candidates must be replaced before the list is set up, since FillCandidate reads them by
  // index.
  candidates_ = CommissionMgr::Instance().GetStaffList(_needJobs, *commission_);
  staffList->Init(candidates_.Count(), {this, &CommissionDetailPanel::FillCandidate});
  // There is a slot for each place to fill, and more if staffList is ever longer, so that everyone
  // chosen can be seen and removed.
  slotList->Init(std::max(row.staffnum, commission_->staffList.Count()), {this, &CommissionDetailPanel::FillSlot});
}

void CommissionDetailPanel::FillJobTag(const engine::ListCell& cell) {
  const Korvel::ContractsConfig& row = RowOf(*commission_);
  // Tag 0 reads entries 0 and 1 of the list, tag 1 reads entries 2 and 3.
  const int marking = row.marking[2 * cell.index];
  const auto tag = cell.Get<StaffJobTagCell>();
  if (const auto markingRow = GameDataHelp::Instance().GetStaffMarkingConfigById(marking)) {
    tag->SetData(*markingRow, {this, &CommissionDetailPanel::HideJobTips});
  }
  // The count is capped at the number needed: with 3 found where 2 are needed, the tag gets 2 and
  // 2.
  tag->SetJobNumText(std::min(_jobSelectedMap.Get(marking), row.marking[2 * cell.index + 1]),
                     row.marking[2 * cell.index + 1]);
}

// Handed to each tag with its data, but applied to all the tags under the list, not just to the
// one that calls.
void CommissionDetailPanel::HideJobTips() {
  for (const auto& tag : jobList->GetNode().GetComponentsInChildren<StaffJobTagCell>()) tag->OnItemRender();
}

void CommissionDetailPanel::FillCandidate(const engine::ListCell& cell) {
  // Guards against a cell whose index lies past the end of the present candidates.
  if (cell.index >= candidates_.Count()) return;
  cell.Get<CommissionStaffCell>()->SetData(candidates_[cell.index], {this, &CommissionDetailPanel::SetStaffSelected});
}

void CommissionDetailPanel::FillSlot(const engine::ListCell& cell) {
  const IntList& chosen = commission_->staffList;
  // An id of 0 stands for an empty slot.
  cell.Get<CommissionTaskStaffIconCell>()->SetData(cell.index < chosen.Count() ? chosen[cell.index] : 0);
}

void CommissionDetailPanel::SetStaffSelected(const StaffData& staff, bool add) {
  IntList& chosen = commission_->staffList;
  if (add) {
    // Someone already chosen is not added twice, and nobody is added once staffnum is reached.
    if (!chosen.Contains(staff.Id()) && chosen.Count() < RowOf(*commission_).staffnum) chosen.push_back(staff.Id());
  } else {
    chosen.Remove(staff.Id());
  }
  // This runs even when nobody was added: the cell has already flipped its isSelected_, and the
  // refill puts it back through SetData.
  Recount();
}

void CommissionDetailPanel::OnCleanSelected(int staffId) {
  // Remove tells whether the id was in the list, so an id that was not chosen causes no redraw.
  if (!commission_ || !commission_->staffList.Remove(staffId)) return;
  Recount();
}

void CommissionDetailPanel::GetTask() {
  if (!commission_ || commission_->taskState != CommissionState::NotDispatched) return;
  CommissionMgr& commissions = CommissionMgr::Instance();
  // The offers may have been renewed behind this panel: a withdrawn offer sends nobody.
  if (!commissions.CommissionDatas().Contains(commission_)) return Hide();
  if (!_needJobs.empty()) return Toast::Show(static_cast<int>(LocalizationId::CommissionRequirementsUnmet));
  // Checked apart from the markings, because one person with several markings can meet them all
  // while places are still empty.
  if (commission_->staffList.Count() < RowOf(*commission_).staffnum) {
    return Toast::Show(static_cast<int>(LocalizationId::StaffCountNotEnough));
  }
  CommissionMgr::GetTask(*commission_);
  commissions.OnSave();
  commissions.SetStaffList();
  // Sent after the commission is dispatched and saved, because the cells redraw themselves from
  // its state when they hear it.
  game::event().Send(MsgType::GetCommissionTask);
  Hide();
}

// --- A candidate ---

void CommissionStaffCell::Describe(engine::Type<CommissionStaffCell>& type) {
  type.Required("face", &CommissionStaffCell::face)
      .Required("selectedMark", &CommissionStaffCell::selectedMark)
      .Action("OnSelected", &CommissionStaffCell::OnSelected);
}

// The staff must not be null, as it is read at once. A refilled cell always starts unselected,
// whatever it showed before.
void CommissionStaffCell::SetData(engine::Shared<StaffData> staff, OnSelect onSelect) {
  staff_ = std::move(staff);
  onSelect_ = std::move(onSelect);
  isSelected_ = false;
  GetNode().SetName("staff" + std::to_string(staff_->Id()));
  face->Show(*staff_);
  face->HideState();
  selectedMark->SetActive(false);
}

void CommissionStaffCell::OnSelected() {
  if (!staff_) return;
  const bool add = !isSelected_;
  // Set before the callback, whose refill resets it through SetData. Set afterwards, it would
  // overwrite that and leave the refilled cell selected.
  isSelected_ = add;
  // The callback refills the list, and this cell with it.
  const engine::Shared<StaffData> staff = staff_;
  if (onSelect_) onSelect_(*staff, add);
}

// --- A slot ---

void CommissionTaskStaffIconCell::Describe(engine::Type<CommissionTaskStaffIconCell>& type) {
  type.Required("addMark", &CommissionTaskStaffIconCell::addMark)
      .Required("filled", &CommissionTaskStaffIconCell::filled)
      .Required("face", &CommissionTaskStaffIconCell::face)
      .Action("CleanSelected", &CommissionTaskStaffIconCell::CleanSelected);
}

void CommissionTaskStaffIconCell::SetData(int staffId) {
  const auto staff = staffId > 0 ? StaffManager::Instance().GetStaffData(staffId) : nullptr;
  // An id without staff data is stored as 0, so the slot shows as empty and CleanSelected then
  // sends nothing.
  staffId_ = staff ? staffId : 0;
  addMark->SetActive(!staff);
  filled->SetActive(staff != nullptr);
  if (staff) {
    face->Show(*staff);
    face->HideState();
  }
}

void CommissionTaskStaffIconCell::CleanSelected() {
  // The slot does not empty itself. The panel removes the id from staffList and fills the slots
  // again.
  if (staffId_ > 0) game::event().Send(MsgType::CommissionStaffCleanSelected, staffId_);
}
