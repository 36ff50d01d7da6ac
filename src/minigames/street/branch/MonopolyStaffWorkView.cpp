/*
 * Lists the staff who can fill a slot of a branch store and posts the chosen one through
 * StaffManager::SetBranchWork. The same cell type serves two hosts: in MonopolyStaffWorkView a tap
 * posts the candidate at once, while in MonopolyStaffWorkPanel it only marks one and OnConfirm
 * posts it. Both hosts read the slot index and its present holder from the shared
 * MonopolyStaffWorkModel, so that model has to be filled before either of them posts anyone.
 */
#include "minigames/street/branch/MonopolyStaffWorkView.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StreetRows.h"
#include "data/config/rows/WorkRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/records/BranchStoreData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/ui/panels/Toast.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "minigames/street/branch/BranchStaffLook.h"
#include "minigames/street/branch/BranchStoreMgr.h"

namespace {

constexpr int kAlreadyInBranchText = 336;
constexpr int kPickSlotText = 2210010;
constexpr int kPickStaffText = 2210011;

// Both hosts build their list here, so the same job gives them the same candidates. Job 0 is what
// the panel passes when it finds no job for the slot.
StaffManager::Staffs CandidatesFor(int job) {
  return StaffManager::Instance().GetHaveBranchStaffList(static_cast<StaffJobType>(job));
}

}  // namespace

using BranchView::SetActive;

// --- MonopolyStaffWorkCell ---

void MonopolyStaffWorkCell::Describe(engine::Type<MonopolyStaffWorkCell>& type) {
  using Self = MonopolyStaffWorkCell;
  type.Base<Component>()
      .Field("jobIconImage", &Self::jobIconImage)
      .Field("iconImage", &Self::iconImage)
      .Field("qualityImage", &Self::qualityImage)
      .Field("fetterImg", &Self::fetterImg)
      .Field("workingNode", &Self::workingNode)
      .Field("selectedNode", &Self::selectedNode)
      .Field("nameText", &Self::nameText)
      .Field("scoreText", &Self::scoreText)
      .Field("levelText", &Self::levelText)
      .Field("starText", &Self::starText)
      .Action("OnSelected", &Self::OnSelected);
}

// A null staff still updates the index, the mark and the callback, but leaves the texts and images
// as they were last drawn.
void MonopolyStaffWorkCell::SetData(engine::Shared<StaffData> staff, int index, bool isSelected,
                                    std::function<void(int)> onSelected) {
  _staffData = std::move(staff);
  _index = index;
  _isSelected = isSelected;
  _onSelected = std::move(onSelected);
  SetActive(selectedNode, _isSelected);
  if (!_staffData) return;
  const StaffData& member = *_staffData;
  BranchStaffLook{nameText, scoreText, iconImage, qualityImage, fetterImg}.Show(member);
  if (const auto row = member.StaffConfig()) {
    // The icon takes two lookups: the member's config row names a job id, and that job's row holds
    // the sprite. If either is missing, the previous icon stays.
    if (const auto job = GameDataHelp::Instance().GetJobConfigById(row->job))
      EngineEx::SetSprite(jobIconImage, job->ico);
  }
  SetActive(workingNode, member.IsBranchWork());
  if (levelText) levelText->SetText("Lv " + std::to_string(member.Level()));
  if (starText) starText->SetText(std::to_string(member.Star()));
}

void MonopolyStaffWorkCell::OnSelected() {
  if (_onSelected) _onSelected(_index);
}

// --- MonopolyStaffWorkView ---

void MonopolyStaffWorkView::Describe(engine::Type<MonopolyStaffWorkView>& type) {
  type.Base<Component>()
      .Required("listView", &MonopolyStaffWorkView::listView)
      .Field("confirmNode", &MonopolyStaffWorkView::confirmNode)
      .Field("hintText", &MonopolyStaffWorkView::hintText);
}

// Keeps its own copy of the slot's holder and of whether a slot is picked; OnSelected tests both
// before it posts. A staffId of 0 means that nobody holds the slot.
void MonopolyStaffWorkView::Show(engine::Shared<BranchStoreData> store, int job, int staffId, bool isSelected) {
  _branchStoreData = std::move(store);
  _job = job;
  _staffId = staffId;
  _isSelected = isSelected;
  _staffData = staffId > 0 ? StaffManager::Instance().GetStaffData(staffId) : nullptr;
  // A tap posts directly in this view, so there is nothing to confirm.
  SetActive(confirmNode, false);
  if (hintText) hintText->SetText(Korvel::LocalizationManager::GetString(isSelected ? kPickStaffText : kPickSlotText));
  _listDatas = CandidatesFor(job);
  listView->Init(_listDatas.Count(), {this, &MonopolyStaffWorkView::FillCell});
}

void MonopolyStaffWorkView::FillCell(const engine::ListCell& cell) {
  const auto view = cell.Get<MonopolyStaffWorkCell>();
  if (!view || !_listDatas.HasIndex(cell.index)) return;
  // The mark is off for each candidate, because a tap here acts at once and leaves no choice to
  // show.
  view->SetData(_listDatas[cell.index], cell.index, false, [this](int index) { OnSelected(index); });
}

void MonopolyStaffWorkView::OnSelected(int index) {
  // While no slot is picked the list is only for looking at, and taps do nothing.
  if (!_isSelected || !_branchStoreData || !_listDatas.HasIndex(index)) return;
  const auto candidate = _listDatas[index];
  // The slot's present holder can be among the candidates; posting them to their own slot again is
  // skipped.
  if (candidate->Id() == _staffId) return;
  const MonopolyStaffWorkModel& slot = Korvel::BaseUI::GetModel<MonopolyStaffWorkModel>();
  StaffManager::Instance().SetBranchWork(candidate, *_branchStoreData, slot._staffId, slot._workIndex);
}

// --- MonopolyStaffWorkPanel ---

void MonopolyStaffWorkPanel::Describe(engine::Type<MonopolyStaffWorkPanel>& type) {
  type.Base<Korvel::BaseUI>()
      .Required("listView", &MonopolyStaffWorkPanel::listView)
      .Field("infoCell", &MonopolyStaffWorkPanel::infoCell)
      .Field("emptyInfo", &MonopolyStaffWorkPanel::emptyInfo)
      .Field("titleText", &MonopolyStaffWorkPanel::titleText)
      .Action("OnConfirm", &MonopolyStaffWorkPanel::OnConfirm);
}

// Finds the store by matching its config's sub_id with the id of the model's map config. Without a
// match _branchStoreData stays null, the title keeps its text and OnConfirm does nothing.
void MonopolyStaffWorkPanel::OnShow(const std::any&) {
  const MonopolyStaffWorkModel& slot = GetModel<MonopolyStaffWorkModel>();
  _branchStoreData = nullptr;
  for (const auto& store : BranchStoreMgr::Instance().GetBranchStoreDataList()) {
    const auto cfg = store->Cfg();
    if (cfg && slot._mapConfig && cfg->sub_id == slot._mapConfig->id) {
      _branchStoreData = store;
      break;
    }
  }
  if (titleText && _branchStoreData) titleText->SetText(BranchView::StoreName(*_branchStoreData));
  // A choice from an earlier showing must not carry over, since its index would point into a
  // different list.
  _selectedIndex = -1;
  // The slot index is checked against the store's job list first: the model's default of -1 gives
  // job 0 instead of a read outside the list.
  const int job = _branchStoreData && _branchStoreData->WorkStaffJobs().HasIndex(slot._workIndex)
                      ? _branchStoreData->WorkStaffJobs()[slot._workIndex]
                      : 0;
  _listDatas = CandidatesFor(job);
  const auto holder = slot._staffId > 0 ? StaffManager::Instance().GetStaffData(slot._staffId) : nullptr;
  if (infoCell) {
    infoCell->GetNode().SetActive(holder != nullptr);
    // The holder's card is for display: with an empty callback, its OnSelected does nothing.
    if (holder) infoCell->SetData(holder, -1, false, {});
  }
  SetActive(emptyInfo, holder == nullptr);
  listView->Init(_listDatas.Count(), {this, &MonopolyStaffWorkPanel::FillCell});
}

void MonopolyStaffWorkPanel::FillCell(const engine::ListCell& cell) {
  const auto view = cell.Get<MonopolyStaffWorkCell>();
  if (!view || !_listDatas.HasIndex(cell.index)) return;
  view->SetData(_listDatas[cell.index], cell.index, cell.index == _selectedIndex,
                [this](int index) { OnSelected(index); });
}

void MonopolyStaffWorkPanel::OnSelected(int index) {
  // A second tap on the same candidate takes the choice back: with 2 chosen, tapping 2 gives -1
  // and tapping 4 gives 4.
  _selectedIndex = index == _selectedIndex ? -1 : index;
  listView->Refresh();
}

void MonopolyStaffWorkPanel::OnConfirm() {
  // With nothing chosen the index is -1, which has no entry in the list.
  if (!_branchStoreData || !_listDatas.HasIndex(_selectedIndex)) return;
  const auto candidate = _listDatas[_selectedIndex];
  // The page stays open after this message, so that the player can choose someone else; it hides
  // only after a posting.
  if (candidate->IsBranchWork()) return Toast::Show(kAlreadyInBranchText);
  const MonopolyStaffWorkModel& slot = GetModel<MonopolyStaffWorkModel>();
  StaffManager::Instance().SetBranchWork(candidate, *_branchStoreData, slot._staffId, slot._workIndex);
  Hide();
}
