/*
 * Fills a grid with the staff of the lottery list and counts how many of them are hired. OnShow
 * builds and sorts staffIds_ first, since the grid is given its count and onItemRender then looks
 * each cell up in it by index.
 */
#include "ui/staff/recruit/StaffPreviewPanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StaffRows.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "game/managers/staff/StaffManager.h"
#include "ui/staff/StaffCell.h"

void StaffPreviewPanel::Describe(engine::Type<StaffPreviewPanel>& type) {
  type.Required("grid", &StaffPreviewPanel::grid)
      .Required("countText", &StaffPreviewPanel::countText)
      .Action("OnShow", &StaffPreviewPanel::OnShow);
}

int StaffPreviewPanel::Sort(int staffId) {
  // Sorted downwards, the group outweighs quality: an unhired one of quality 3 scores 100003 and a
  // hired one of quality 5 scores 10005. This holds while quality stays below 90000.
  const int group = StaffManager::Instance().IsUnlock(staffId) ? 10000 : 100000;
  return group + GameDataHelp::Instance().GetStaffConfigById(staffId)->quality;
}

void StaffPreviewPanel::OnShow() {
  SetStaffListDatas();
  grid->Init(staffIds_.Count(), {this, &StaffPreviewPanel::onItemRender});
}

void StaffPreviewPanel::SetStaffListDatas() {
  staffIds_ = StaffManager::GetLotteryStaffList();
  std::ranges::stable_sort(staffIds_, std::greater(), Sort);
  countText->SetText(engine::Format("{0}/{1}", UnlockFoodCount(), staffIds_.Count()));
}

int StaffPreviewPanel::UnlockFoodCount() const {
  return staffIds_.Where([](int id) { return StaffManager::Instance().IsUnlock(id); }).Count();
}

void StaffPreviewPanel::onItemRender(const engine::ListCell& entry) {
  const auto cell = ListItemCell::Of(entry).As<StaffCell>();
  cell->SetData(staffIds_[entry.index]);
  cell->OnItemRender();
}
