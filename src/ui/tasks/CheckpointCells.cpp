/*
 * Draws the cells of the checkpoint screens: a staff member to pick, a job's headcount, and a dish
 * with its score. Each cell keeps what it was given to show, while the team itself lives in
 * CheckpointMgr and is asked for at each redraw. A tap changes the team there, redraws the tapped
 * cell and sends CheckSelectedStaff; the other cells change only when their own methods are called
 * again.
 */
#include "ui/tasks/CheckpointCells.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FoodRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/panels/Toast.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/food/ResearchLevelManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/challenges/CheckpointMgr.h"
#include "ui/staff/StaffFace.h"

namespace {

// Text id of the toast for a job with no place left; the job's name is its format argument.
constexpr int kJobFullText = 9009;

}  // namespace

// Parts bound with Field may be missing from a template, so the code tests each one before using
// it; Required parts are used untested.
void CheckStaffUI::Describe(engine::Type<CheckStaffUI>& type) {
  type.Base<BaseHudItem>()
      .Required("face", &CheckStaffUI::face)
      .Field("indexMark", &CheckStaffUI::indexMark)
      .Field("indexText", &CheckStaffUI::indexText)
      .Field("selectFrame", &CheckStaffUI::selectFrame)
      .Action("SetSelected", &CheckStaffUI::SetSelected);
}

void CheckStaffUI::OnShow(engine::Shared<StaffData> staff, int cellIndex) {
  staffData = std::move(staff);
  index = cellIndex;
  // The empty staff pointer is already stored, so a cell given nobody keeps its old look but
  // ignores taps.
  if (!staffData) return;
  face->Show(*staffData);
  face->HideState();
  ShowPicked();
}

void CheckStaffUI::ShowPicked() {
  // Over the table the badge has no marker, and no team to show.
  if (!indexMark) return;
  const CheckpointMgr& checkpoint = CheckpointMgr::Instance();
  const bool picked = staffData && checkpoint.IsSelectedStaff(staffData->Id());
  indexMark->SetActive(picked);
  if (selectFrame) selectFrame->SetActive(picked);
  if (picked && indexText) indexText->SetText(std::to_string(checkpoint.GetStaffIndex(staffData->Id())));
}

void CheckStaffUI::SetSelected() {
  // A cell without the marker only displays, as does one set to readOnly.
  if (!staffData || !indexMark || readOnly) return;
  CheckpointMgr& checkpoint = CheckpointMgr::Instance();
  const auto job = staffData->JobType();
  // Asked before the limit, so that a picked member can still be dropped when the job is full. The
  // full case returns early: the team is unchanged, so there is no redraw and no event.
  if (checkpoint.IsSelectedStaff(staffData->Id())) {
    checkpoint.RemoveStaffSelected(staffData->Id(), job);
  } else if (checkpoint.IsMaxStaff(job)) {
    return Toast::Show(
        engine::Format(Korvel::LocalizationManager::GetString(kJobFullText), StaffManager::GetJobName(job)));
  } else {
    checkpoint.AddStaffSelected(staffData->Id(), job);
  }
  ShowPicked();
  // Sent last, when the manager already holds the new team, so a listener that reads it sees the
  // change.
  game::event().Send(MsgType::CheckSelectedStaff);
}

void CheckJobUI::Describe(engine::Type<CheckJobUI>& type) {
  type.Required("jobText", &CheckJobUI::jobText).Field("jobIcon", &CheckJobUI::jobIcon);
}

void CheckJobUI::OnShow(StaffData::StaffJobType job) {
  jobType = job;
  if (jobIcon) StaffFace::ShowJobIcon(jobIcon, static_cast<int>(job));
  RefreshUI();
}

void CheckJobUI::RefreshUI() {
  const CheckpointMgr& checkpoint = CheckpointMgr::Instance();
  // The name and the count go in as one argument: two picked of three for a job named Chef reads
  // "Chef 2/3".
  jobText->SetText(engine::Format(
      "{0}/{1}", StaffManager::GetJobName(jobType) + " " + std::to_string(checkpoint.GetStaffJobNum(jobType)),
      checkpoint.GetMaxJobNum(jobType)));
}

void CheckDishesUI::Describe(engine::Type<CheckDishesUI>& type) {
  type.Required("nameText", &CheckDishesUI::nameText)
      .Field("scoreText", &CheckDishesUI::scoreText)
      .Field("indexText", &CheckDishesUI::indexText)
      .Field("techniqueText", &CheckDishesUI::techniqueText)
      .Required("icon", &CheckDishesUI::icon)
      .Field("qualityBg", &CheckDishesUI::qualityBg)
      .Field("kitchenware", &CheckDishesUI::kitchenware)
      .Field("stars", &CheckDishesUI::stars)
      .Field("ownedMark", &CheckDishesUI::ownedMark)
      .Field("missingMark", &CheckDishesUI::missingMark);
}

void CheckDishesUI::OnShow(int dishId, int cellIndex) {
  record = FoodManager::Instance().GetFoodData(dishId);
  // An owned dish brings its row with its record; one not owned is looked up by id, and is drawn
  // grey with a score of 0. An id with no row leaves the cell as it was.
  row = record ? record->Config() : GameDataHelp::Instance().GetFoodConfigById(dishId);
  if (!row) return;
  // Counted from 1 for display: cell 0 shows "1".
  index = cellIndex + 1;

  nameText->SetTextId(row->name);
  if (scoreText) scoreText->SetText(std::to_string(record ? SetScore(*record) : 0));
  if (indexText) indexText->SetText(std::to_string(index));
  EngineEx::SetSprite(icon, row->icon);
  if (kitchenware) EngineEx::SetSprite(kitchenware, "Kitchenware0" + std::to_string(row->type_id));
  const int levels = std::max(row->score.Count(), 1);
  // The filled share of the levels: with five score entries, a record at level 1 gives 2/5 = 0.4,
  // and a dish not owned gives 1/5 = 0.2. A row without scores counts as one level, which avoids
  // dividing by zero.
  if (stars) stars->SetValue(static_cast<float>(record ? record->Level() + 1 : 1) / static_cast<float>(levels));
  if (qualityBg && !row->qualitybg.empty()) EngineEx::SetSprite(qualityBg, row->qualitybg);
  if (techniqueText) {
    techniqueText->SetText(
        ResearchLevelManager::GetFoodTypeStr(FoodData::FoodType::MainDish, static_cast<FoodSubType>(row->type_id)));
  }
  if (ownedMark) ownedMark->SetActive(record != nullptr);
  if (missingMark) missingMark->SetActive(record == nullptr);
  icon->SetGrey(record == nullptr);
}

// Stores nothing, despite its name: it returns the score that the manager works out from the
// dish's sub-type and its own score.
int CheckDishesUI::SetScore(const FoodData& dish) {
  return CheckpointMgr::Instance().GetStaffFoodScore(dish.SubType(), static_cast<float>(dish.Score()));
}
