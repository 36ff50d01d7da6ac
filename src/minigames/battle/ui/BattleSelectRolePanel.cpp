#include "minigames/battle/ui/BattleSelectRolePanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffData.h"
#include "minigames/battle/BattlePanels.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/battle/MonopolyBattleStartPanel.h"
#include "ui/tasks/CheckpointCells.h"
#include "ui/widgets/CheckList.h"

namespace {

constexpr int kTestBattle = 2;
constexpr int kTestGrid = 1;

}  // namespace

void BattleSelectRolePanel::Describe(engine::Type<BattleSelectRolePanel>& type) {
  using Self = BattleSelectRolePanel;
  type.Base<BaseUI>()
      .Required("enemyIcon", &Self::enemyIcon)
      .Required("myNameText", &Self::myNameText)
      .Required("enemyNameText", &Self::enemyNameText)
      .Required("myScoreText", &Self::myScoreText)
      .Required("enemyScoreText", &Self::enemyScoreText)
      .Required("foodList", &Self::foodList)
      .Required("staffNumList", &Self::staffNumList)
      .Required("contentListView", &Self::contentListView)
      .Required("rewardNode", &Self::rewardNode)
      .Action("OnClickStart", &Self::OnClickStart)
      .Action("OnClickClose", &Self::OnClickClose);
}

void BattleSelectRolePanel::Test() {
  Core::UI::GetModel<BattleSelectRoleModel>().SetData(GameDataHelp::Instance().GetStreetBattleConfigById(kTestBattle),
                                                      static_cast<int>(EnumMonopolyBattleType::GridBattle), kTestGrid,
                                                      {});
  Korvel::UIManager::Instance().Show(ECS::Battle::BattlePanels::kSelectPanel);
}

void BattleSelectRolePanel::Awake() {
  ui = GetComponent<MonopolyBattleStartBindUI>();
  contentListView->Init(0, {this, &BattleSelectRolePanel::FillStaff});
  foodList->Init(0, {this, &BattleSelectRolePanel::FillDish});
  staffNumList->Init(0, {this, &BattleSelectRolePanel::FillJob});
}

void BattleSelectRolePanel::OnShow(const std::any& arg) {
  model = &GetModel<BattleSelectRoleModel>();
  const bool again = arg.type() == typeid(bool) && std::any_cast<bool>(arg);
  const auto row = model->StreetBattleCfg;
  if (!row) return;
  MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  EngineEx::SetSprite(enemyIcon, row->picture);
  myNameText->SetText(GameData::Instance().GetRestaurantTitle());
  enemyNameText->SetText(Korvel::LocalizationManager::GetString(row->name));
  enemyScoreText->SetText(std::to_string(maps.GetEnemyScore(*row)));
  if (!again) {
    listDatas = maps.GetStaffList(row->staff);
    maps.InitStaffSelect(listDatas);
  }
  jobs = maps.GetJobTypeList();
  RefreshLists();
  rewardNode->SetActive(!row->reward.empty());
  if (!row->reward.empty() && ui) ui->listView->Show2(row->reward);
}

void BattleSelectRolePanel::RefreshLists() {
  contentListView->SetCount(listDatas.Count(), /*resetPosition=*/false);
  staffNumList->SetCount(jobs.Count());
  SetMyScore();
}

void BattleSelectRolePanel::SetMyScore() {
  const auto row = model ? model->StreetBattleCfg : nullptr;
  if (!row) return;
  foodList->SetCount(row->food.Count());
  foodList->GetNode().SetActive(!row->food.empty());
  myScoreText->SetText(std::to_string(MonopolyMapMgr::Instance().GetMyScore(*row)));
}

void BattleSelectRolePanel::FillStaff(const engine::ListCell& cell) {
  const auto view = cell.Get<MonopolyStaffSelectedUI>();
  // No boost counts here: the cell shows the plain score.
  if (view && listDatas.HasIndex(cell.index)) {
    view->SetData(listDatas[cell.index], nullptr, {this, &BattleSelectRolePanel::OnStaffSelected});
  }
}

void BattleSelectRolePanel::FillDish(const engine::ListCell& cell) {
  const auto row = model ? model->StreetBattleCfg : nullptr;
  const auto view = cell.Get<CheckDishesUI>();
  if (view && row && row->food.HasIndex(cell.index)) view->OnShow(row->food[cell.index], cell.index);
}

void BattleSelectRolePanel::FillJob(const engine::ListCell& cell) {
  const auto view = cell.Get<CheckJobUI>();
  if (view && jobs.HasIndex(cell.index)) view->OnShow(static_cast<StaffJobType>(jobs[cell.index]));
}

void BattleSelectRolePanel::OnStaffSelected(const engine::Shared<StaffData>& /*staff*/, bool /*selected*/) {
  RefreshLists();
}

void BattleSelectRolePanel::OnClickStart() {
  // The street's saved team as it stands, without the six seats of the newer line-up.
  if (const auto row = model ? model->StreetBattleCfg : nullptr) {
    ECS::Battle::BattleWorld::Init(engine::List<int>(GameData::MonopolyData()->StaffIds()), row);
  }
  Hide();
}

void BattleSelectRolePanel::OnClickClose() {
  if (model) {
    if (model->Call) model->Call();
    model->OnReset();
  }
  Hide();
}
