/*
 * Lets the player choose who works at one post. OnShow unpacks the post, loads its candidates with
 * the best first and preselects one; the grid draws them as StaffWorkCells, and a tap on one
 * returns through the delegate to OnSelected. The selection is an index into candidates_, so it
 * holds only for the list loaded by that OnShow, and a negative one means nobody. The posts page
 * uses CandidatesFor too, so its order also decides the automatic placement.
 */
#include "ui/staff/posts/StaffWorkPanel.h"

#include "data/config/GameDataHelp.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "framework/util/widgets/GraphicEx.h"
#include "game/managers/staff/StaffManager.h"
#include "ui/staff/StaffFace.h"
#include "ui/staff/StaffPanel.h"
#include "ui/staff/posts/StaffManagementCell.h"

namespace {

constexpr int kNobodyText = 2050013;
constexpr int kPickFirstText = 2147010;

}  // namespace

void StaffWorkPanel::Describe(engine::Type<StaffWorkPanel>& type) {
  type.Base<BaseUI>()
      .Required("grid", &StaffWorkPanel::grid)
      .Required("header", &StaffWorkPanel::header)
      .Field("assignButton", &StaffWorkPanel::assignButton)
      .Action("OnWork", &StaffWorkPanel::OnWork)
      .Action("OnRecruit", &StaffWorkPanel::OnRecruit);
}

StaffWorkPanel::Staffs StaffWorkPanel::CandidatesFor(const Korvel::WorkConfig& post) {
  Staffs staffs = StaffManager::Instance().GetHaveWorkStaffList(static_cast<StaffJobType>(post.job));
  // Highest score first, and equal scores keep the order of the roster: 70, 90, 90 becomes the two
  // 90s as they stood, then 70.
  std::ranges::stable_sort(staffs, std::greater(), [](const auto& staff) { return staff->Score(); });
  return staffs;
}

void StaffWorkPanel::OnShow(const std::any& post) {
  cover_.Apply(*this);
  // The parameter must hold exactly a StaffWorkPanel::Post; any other type makes the cast throw.
  post_ = std::any_cast<Post>(post);
  const auto row = GameDataHelp::Instance().GetWorkConfigById(post_.workId);
  candidates_ = CandidatesFor(*row);
  const auto holder = StaffManager::Instance().GetStaffByWork(post_.workId);
  // The present holder is preselected. For an empty post it is the first candidate without work,
  // who has the best score of the free ones because the list is sorted; if all are at work, nobody
  // is selected.
  selected_ =
      candidates_.IndexOf(holder ? holder : candidates_.Find([](const auto& staff) { return !staff->IsWork(); }));
  header->UpdateData(row);
  // The selection is settled before this, since the callback compares each index with it.
  grid->Init(candidates_.Count(), {this, &StaffWorkPanel::OnGetItemByRowColumn});
  ShowAssignable();
}

void StaffWorkPanel::ShowAssignable() {
  if (assignButton) GraphicEx::SetGrayTree(*assignButton, selected_ < 0);
}

void StaffWorkPanel::OnGetItemByRowColumn(const engine::ListCell& entry) {
  entry.Get<StaffWorkCell>()->UpdateData(*candidates_[entry.index], entry.index, entry.index == selected_,
                                         {this, &StaffWorkPanel::OnSelected});
}

void StaffWorkPanel::OnSelected(int index) {
  selected_ = index;
  // All visible cells are drawn again, so the mark leaves the old choice as it appears on the new
  // one.
  UpdateList();
  ShowAssignable();
}

void StaffWorkPanel::UpdateList() { grid->Refresh(); }

void StaffWorkPanel::OnWork() {
  // The two texts tell apart a post that nobody can take and a list from which nobody was picked.
  if (selected_ < 0) return Toast::Show(candidates_.empty() ? kNobodyText : kPickFirstText);
  StaffManager& roster = StaffManager::Instance();
  const auto chosen = candidates_[selected_];
  const auto holder = roster.GetStaffByWork(post_.workId);
  if (chosen == holder) return Hide();  // already at this post: nothing to change
  if (holder && chosen->IsWork()) {
    // The two members swap posts. The old post is read before the first move, which changes it:
    // with the chosen one at post 3 and the holder at post 5, the chosen one goes to 5 and the
    // holder to 3. Only the second move gets the fly position.
    const int vacated = chosen->WorkConfigId();
    roster.SetStaffToWork(chosen, post_.workId);
    roster.SetStaffToWork(holder, vacated, /*isAuto=*/false, post_.flyPos);
  } else {
    // Here the post is empty or the chosen member is free, so there is no post to hand back in
    // exchange.
    roster.SetStaffToWork(chosen, post_.workId, /*isAuto=*/false, post_.flyPos);
  }
  UpdateList();
  Hide();
}

void StaffWorkPanel::OnRecruit() {
  Hide();
  // The staff screen beneath turns to its recruit page, or opens on it.
  if (Korvel::UIManager::Instance().FindUI<StaffPanel>()) {
    game::event().Send(MsgType::StaffDetailRecruit, StaffPanelType::Recruit);
  } else {
    StaffPanel::Open(StaffPanelType::Recruit);
  }
}

void StaffWorkCell::Describe(engine::Type<StaffWorkCell>& type) {
  type.Required("face", &StaffWorkCell::face)
      .Required("selectedNode", &StaffWorkCell::selectedNode)
      .Field("detailButton", &StaffWorkCell::detailButton)
      .Action("OnSelected", &StaffWorkCell::OnSelected);
}

void StaffWorkCell::UpdateData(const StaffData& staff, int index, bool selected,
                               engine::Delegate<void(int)> onSelected) {
  index_ = index;
  // Cells are used again for other entries, so the index and the delegate are replaced on each
  // update.
  onSelected_ = std::move(onSelected);
  // Only the first cell, which holds the candidate with the highest score, becomes the target of
  // the guide.
  if (index == 0 && detailButton) UtilTool::AddGuideTargetCollect("StaffWorkPanel_btn_Cell", *detailButton);
  face->Show(staff);
  selectedNode->SetActive(selected);
}
