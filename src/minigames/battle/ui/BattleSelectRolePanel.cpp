/*
 * Runs the older line-up panel on the shared model. Row hands the model's battle to the base
 * panel, OnShow draws both sides and the lists, and the two buttons end in Hide. The model is
 * fetched in OnShow, so Row returns null before that and both button handlers test for it.
 */
#include "minigames/battle/ui/BattleSelectRolePanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/SideGameSections.h"
#include "framework/ui/panels/UIManager.h"
#include "minigames/battle/BattlePanels.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "minigames/street/MonopolyMapMgr.h"

namespace {

constexpr int kTestBattle = 2;
constexpr int kTestGrid = 1;

}  // namespace

void BattleSelectRolePanel::Describe(engine::Type<BattleSelectRolePanel>& type) {
  type.Base<StreetLineUpPanel>()
      .Action("OnClickStart", &BattleSelectRolePanel::OnClickStart)
      .Action("OnClickClose", &BattleSelectRolePanel::OnClickClose);
}

void BattleSelectRolePanel::Test() {
  Core::UI::GetModel<BattleSelectRoleModel>().SetData(GameDataHelp::Instance().GetStreetBattleConfigById(kTestBattle),
                                                      static_cast<int>(EnumMonopolyBattleType::GridBattle), kTestGrid,
                                                      {});
  Korvel::UIManager::Instance().Show(ECS::Battle::BattlePanels::kSelectPanel);
}

void BattleSelectRolePanel::OnShow(const std::any& arg) {
  model = &GetModel<BattleSelectRoleModel>();
  // The type is tested first because any_cast throws on a mismatch; an empty argument or one of
  // another type counts as a first showing.
  const bool again = arg.type() == typeid(bool) && std::any_cast<bool>(arg);
  const auto row = Row();
  if (!row) return;
  ShowSides(*row, MonopolyMapMgr::Instance().GetEnemyScore(*row));
  if (!again) RebuildCandidates(*row);
  RefreshLists();
}

engine::Ptr<const Korvel::StreetBattleConfig> BattleSelectRolePanel::Row() const {
  return model ? model->StreetBattleCfg : nullptr;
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
    // The callback runs before the reset because OnReset empties Call. Starting a battle does
    // neither, which leaves the model as it was.
    if (model->Call) model->Call();
    model->OnReset();
  }
  Hide();
}
