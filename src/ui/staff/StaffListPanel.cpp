/*
 * Lists the staff of one job and rebuilds the grid when a member gains a level or star or is
 * compounded, listening only while enabled.
 */
#include "ui/staff/StaffListPanel.h"

#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/UtilTool.h"
#include "game/managers/staff/StaffManager.h"
#include "ui/staff/StaffCell.h"

void StaffListPanel::Describe(engine::Type<StaffListPanel>& type) {
  type.Required("grid", &StaffListPanel::grid).Required("titleText", &StaffListPanel::titleText);
}

void StaffListPanel::OnEnable() {
  for (const auto change : {MsgType::StaffUpLevel, MsgType::StaffUpStar, MsgType::StaffCompound}) {
    game::event().Add(this, change, {this, &StaffListPanel::UpdateList});
  }
}

void StaffListPanel::OnDisable() { game::event().RemoveAll(this); }

void StaffListPanel::OnShow(const std::string& selectedTag) {
  tag_ = selectedTag;
  // Starting with 0 cells just binds the callback; UpdateList then sets the real count.
  grid->Init(0, {this, &StaffListPanel::OnItemRender});
  UpdateList();
}

void StaffListPanel::UpdateList() {
  // The tag is the job's number as text, so "3" selects job 3; std::stoi throws if it does not
  // start with a number.
  const auto job = static_cast<StaffJobType>(std::stoi(tag_));
  // The list is replaced before the grid refreshes, because OnItemRender indexes into it.
  staffs_ = StaffManager::Instance().GetStaffToJobList(job);
  titleText->SetText(StaffManager::GetJobName(job));
  UtilTool::RefreshListView(*grid, staffs_.Count());
}

void StaffListPanel::OnItemRender(const engine::ListCell& entry) {
  const auto cell = ListItemCell::Of(entry).As<StaffCell>();
  cell->SetData(staffs_[entry.index], staffs_);
  cell->OnItemRender();
}
