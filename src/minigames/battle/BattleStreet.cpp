#include "minigames/battle/BattleStreet.h"

#include <utility>

#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/core/PerRun.h"
#include "framework/ui/panels/IViewModel.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/battle/BattlePanels.h"
#include "minigames/battle/ui/BattleSelectRoleModel.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/board/MonopolyRole.h"
#include "ui/hud/HudPanel.h"
#include "ui/hud/layers/HudMgr.h"

namespace ECS::Battle::BattleStreet {

namespace {

constexpr const char* kStreetPanel = "MonopolyPanel";
constexpr const char* kHomePanel = "HomePanel";

// What the battle switched off of the restaurant's screen, to be switched on again, and only that, when it ends.
struct HiddenRestaurant {
  engine::List<engine::Ref<engine::Node>> nodes;
};
engine::List<engine::Ref<engine::Node>>& HiddenRestaurantNodes() { return engine::PerRun<HiddenRestaurant>().nodes; }

void HideNode(const engine::Ref<engine::Node>& node) {
  if (!node || !node->IsActiveSelf()) return;
  node->SetActive(false);
  HiddenRestaurantNodes().push_back(node);
}

// The home panel and the bubbles over the restaurant's world belong to the restaurant, not to the arena.
void HideRestaurantScreen() {
  const auto panels = Korvel::UIManager::Find();
  if (!panels) return;
  if (const auto home = panels->FindUI(kHomePanel)) HideNode(&home->GetNode());
  if (const auto hud = panels->FindUI<HudPanel>()) {
    for (const auto& group : hud->MainHudList()) HideNode(group);
  }
}

void RestoreRestaurantScreen() {
  for (const auto& node : std::exchange(HiddenRestaurantNodes(), {})) {
    if (node) node->SetActive(true);
  }
}

void SetStreetScreenActive(bool active) {
  const auto panels = Korvel::UIManager::Find();
  if (!panels) return;
  if (const auto street = panels->FindUI(kStreetPanel)) street->GetNode().SetActive(active);
  if (const auto hud = panels->FindUI<HudPanel>(); hud && hud->MonopolyHudGroup()) {
    hud->MonopolyHudGroup()->SetActive(active);
  }
}

// The token of the board, when the street is loaded.
engine::Ref<MonopolyRole> StreetToken() {
  const auto street = MonopolyManager::Find();
  const auto controller = street ? street->GameController() : nullptr;
  return controller ? controller->Role() : nullptr;
}

}  // namespace

Selection CurrentSelection() {
  const auto& model = Core::UI::GetModel<BattleSelectRoleModel>();
  Selection selection;
  selection.teamIds = model.SeatIds();
  selection.stimulateBoost = model.StimulateBoost;
  selection.battleType = model.BattleType;
  selection.cfg = model.StreetBattleCfg;
  return selection;
}

void HideStreetScreen() {
  SetStreetScreenActive(false);
  HideRestaurantScreen();
}

void RestoreStreetScreen() {
  // Whatever ended the battle, no VS or quick-time panel stays bound to its world.
  BattlePanels::HideVSPanel();
  BattlePanels::HideQTE();
  SetStreetScreenActive(true);
  BattlePanels::HideHud();
  HudMgr::Instance().RemoveLayer(HudTag::Battle);
  RestoreRestaurantScreen();
}

void SettleWin(const Selection& selection) {
  switch (static_cast<EnumMonopolyBattleType>(selection.battleType)) {
    case EnumMonopolyBattleType::GridBattle:
      if (const auto token = StreetToken()) token->OnBattleEnd(true);
      break;
    case EnumMonopolyBattleType::BossBattle:
      if (const auto map = MonopolyMapMgr::Instance().OpenMapData()) map->OnBossBattleWin();
      break;
    default: break;
  }
  if (selection.cfg) PropsManager::Instance().GetReward(selection.cfg->reward);
  // The reward and the street's record are written together at once, so that a game closed on the result panel keeps
  // both.
  GameData::Instance().ResetSaveTime();
}

void SettleFail(const Selection& selection) {
  if (static_cast<EnumMonopolyBattleType>(selection.battleType) != EnumMonopolyBattleType::GridBattle) return;
  if (const auto token = StreetToken()) token->OnBattleEnd(false);
  GameData::Instance().ResetSaveTime();
}

}  // namespace ECS::Battle::BattleStreet
