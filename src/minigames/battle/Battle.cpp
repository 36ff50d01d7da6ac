/*
 * Opens the role-selection panel for one street battle, filling the panel's model from the config
 * row before the panel is shown.
 */
#include "data/config/ConfigMgr.h"
#include "framework/ui/panels/UIManager.h"
#include "minigames/battle/BattlePanels.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"

void Battle::OpenBattle(int battleId, int battleType, int gridId, engine::Callback call) {
  const auto row = Korvel::ConfigMgr::Get<Korvel::StreetBattleConfig>(battleId);
  // An id without a row opens nothing, and `call` is dropped without being run.
  if (!row) return;
  Core::UI::GetModel<BattleSelectRoleModel>().SetData(row, battleType, gridId, std::move(call));
  Korvel::UIManager::Instance().Show(
      ECS::Battle::BattlePanels::kSelectPanel,
      {.layer = Korvel::PanelLayer::kMain, .useMask = true, .useInstance = true, .exclusive = false});
}
