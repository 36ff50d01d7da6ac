/*
 * Fills the line-up screen on which a concrete battle panel builds. The derived panel names the
 * battle through Row() and may override how the score is counted and which model the cells read.
 * Awake ties the three lists to their fill methods, and from then on setting a count draws cells
 * from listDatas, jobs or the row's dishes. RebuildCandidates has to run before RefreshLists for a
 * new battle; a pick only repeats RefreshLists.
 */
#include "minigames/street/battle/StreetLineUpPanel.h"

#include <string>

#include "data/config/rows/BattleRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffData.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/battle/MonopolyBattleStartPanel.h"
#include "ui/tasks/CheckpointCells.h"
#include "ui/widgets/CheckList.h"

void StreetLineUpPanel::Describe(engine::Type<StreetLineUpPanel>& type) {
  using Self = StreetLineUpPanel;
  type.Base<BaseUI>()
      .Required("enemyIcon", &Self::enemyIcon)
      .Required("myNameText", &Self::myNameText)
      .Required("enemyNameText", &Self::enemyNameText)
      .Required("myScoreText", &Self::myScoreText)
      .Required("enemyScoreText", &Self::enemyScoreText)
      .Required("foodList", &Self::foodList)
      .Required("staffNumList", &Self::staffNumList)
      .Required("contentListView", &Self::contentListView)
      .Required("rewardNode", &Self::rewardNode);
}

void StreetLineUpPanel::Awake() {
  bind = GetComponent<MonopolyBattleStartBindUI>();
  // The lists start empty, since no battle is known yet; RefreshLists sets the real counts.
  contentListView->Init(0, {this, &StreetLineUpPanel::FillStaff});
  foodList->Init(0, {this, &StreetLineUpPanel::FillDish});
  staffNumList->Init(0, {this, &StreetLineUpPanel::FillJob});
}

int StreetLineUpPanel::MyScore(const Korvel::StreetBattleConfig& row) const {
  return MonopolyMapMgr::Instance().GetMyScore(row);
}

void StreetLineUpPanel::ShowSides(const Korvel::StreetBattleConfig& row, int enemyScore) {
  EngineEx::SetSprite(enemyIcon, row.picture);
  myNameText->SetText(GameData::Instance().GetRestaurantTitle());
  enemyNameText->SetText(Korvel::LocalizationManager::GetString(row.name));
  enemyScoreText->SetText(std::to_string(enemyScore));
  // Without a reward the whole node is hidden, so the list inside can keep its old cells.
  rewardNode->SetActive(!row.reward.empty());
  if (!row.reward.empty() && bind) bind->listView->Show2(row.reward);
}

void StreetLineUpPanel::RebuildCandidates(const Korvel::StreetBattleConfig& row) {
  MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  listDatas = maps.GetStaffList(row.staff);
  // Sets up the picks before any cell is drawn, because each staff cell reads its own pick while
  // it is filled.
  maps.InitStaffSelect(listDatas);
}

void StreetLineUpPanel::RefreshLists() {
  // Runs on each pick, so the staff list keeps its scroll position instead of jumping back to the
  // top.
  jobs = MonopolyMapMgr::Instance().GetJobTypeList();
  // Each count draws its cells again: the job cells count the picks.
  contentListView->SetCount(listDatas.Count(), /*resetPosition=*/false);
  staffNumList->SetCount(jobs.Count());
  SetMyScore();
}

void StreetLineUpPanel::SetMyScore() {
  const auto row = Row();
  if (!row) return;
  // The dishes score with the chefs picked, so they are drawn again with the score.
  foodList->SetCount(row->food.Count());
  // A battle that counts no dish shows none.
  foodList->GetNode().SetActive(!row->food.empty());
  // MyScore is virtual, so a derived panel's boost is already in this number.
  myScoreText->SetText(std::to_string(MyScore(*row)));
}

void StreetLineUpPanel::OnStaffSelected(const engine::Shared<StaffData>& /*staff*/, bool /*selected*/) {
  // The arguments are not needed: the cell has stored its pick in MonopolyMapMgr before it calls.
  RefreshLists();
}

void StreetLineUpPanel::FillStaff(const engine::ListCell& cell) {
  const auto view = cell.Get<MonopolyStaffSelectedUI>();
  if (view && listDatas.HasIndex(cell.index)) {
    // A null CellModel makes the cell show the plain score, with a boost of 0.
    view->SetData(listDatas[cell.index], CellModel(), {this, &StreetLineUpPanel::OnStaffSelected});
  }
}

void StreetLineUpPanel::FillDish(const engine::ListCell& cell) {
  const auto row = Row();
  const auto view = cell.Get<CheckDishesUI>();
  if (view && row && row->food.HasIndex(cell.index)) view->OnShow(row->food[cell.index], cell.index);
}

void StreetLineUpPanel::FillJob(const engine::ListCell& cell) {
  const auto view = cell.Get<CheckJobUI>();
  if (view && jobs.HasIndex(cell.index)) view->OnShow(static_cast<StaffJobType>(jobs[cell.index]));
}
