#include "data/config/ConfigMgr.h"
#include "framework/ui/panels/UIManager.h"
#include "minigames/battle/BattlePanels.h"
#include "minigames/battle/BattleWorld.h"

void Battle::OpenBattle(int battleId, int /*battleType*/, int /*gridId*/, engine::Callback /*call*/) {
  const auto row = Korvel::ConfigMgr::Get<Korvel::StreetBattleConfig>(battleId);
  if (!row) return;
  // TODO(battle): hand the row, the type and the square to the staff selection's model
  Korvel::UIManager::Instance().Show(
      ECS::Battle::BattlePanels::kSelectPanel,
      {.layer = Korvel::PanelLayer::kMain, .useMask = true, .useInstance = true, .exclusive = false});
}
