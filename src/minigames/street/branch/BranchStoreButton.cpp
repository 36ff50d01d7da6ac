/*
 * Shows a branch store's building on the board as open or closed and hangs an earnings badge over
 * an open one. Refresh reads the store's state when the button is enabled and again at each map
 * end, and creates the badge when it is first needed. Taps on the badge and on the building lead
 * to two different panels.
 */
#include "minigames/street/branch/BranchStoreButton.h"

#include "data/save/records/BranchStoreData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "game/world/effects/NameFollowObject.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/board/MonopolyCamera.h"
#include "minigames/street/branch/BranchStaffLook.h"
#include "minigames/street/branch/BranchStoreMgr.h"
#include "minigames/street/branch/MonopolyFendianPanel.h"
#include "minigames/street/branch/MonopolyStaffFPanel.h"
#include "ui/hud/HudManager.h"

using BranchView::kPanelLayer;

// --- BranchStoreRewardHud ---

void BranchStoreRewardHud::Describe(engine::Type<BranchStoreRewardHud>& type) {
  type.Base<BaseHudItem>()
      .Required("rewardText", &BranchStoreRewardHud::rewardText)
      .Action("OnOpenPanel", &BranchStoreRewardHud::OnOpenPanel);
}

void BranchStoreRewardHud::OnUpdate() {
  UpdatePos();
  // The sum is asked for without a branch id, so the badges of different stores show the same
  // amount.
  rewardText->SetText("+" + std::to_string(BranchStoreMgr::Instance().PendingCash()));
}

void BranchStoreRewardHud::SetCam(engine::Ref<engine::Camera> camera) {
  if (const auto follower = GetComponent<NameFollowObject>()) {
    follower->SetMain(camera);
    // Placed again at once under the new camera, without waiting for the next update.
    follower->UpdatePos();
  }
}

void BranchStoreRewardHud::OnOpenPanel() {
  Korvel::UIManager::Instance().Show<MonopolyFendianPanel>({.layer = kPanelLayer});
}

// --- BranchStoreButton ---

void BranchStoreButton::Describe(engine::Type<BranchStoreButton>& type) {
  type.Base<Component>()
      .Field("branchId", &BranchStoreButton::branchId)
      .Field("openLook", &BranchStoreButton::openLook)
      .Field("closedLook", &BranchStoreButton::closedLook)
      .Action("OnClickOpenBranchStore", &BranchStoreButton::OnClickOpenBranchStore);
}

void BranchStoreButton::OnEnable() {
  // A store opens when a certain map is complete, so the end of a map may change the look.
  game::event().Add(this, MsgType::MonopolyMapEnd, {this, &BranchStoreButton::Refresh});
  Refresh();
}

void BranchStoreButton::OnDisable() {
  game::event().RemoveAll(this);
  // The reference must be cleared too: Refresh takes a set one as a badge already in place and
  // would make no new one after the next enable.
  HudManager::RemoveAndClear(_hud);
}

void BranchStoreButton::Refresh() {
  const auto store = BranchStoreMgr::Instance().GetBranchStoreData(branchId);
  const bool open = store && store->IsUnlock();
  if (openLook) openLook->SetActive(open);
  if (closedLook) closedLook->SetActive(!open);
  // Refresh may run many times while the store is open, but one badge is enough.
  if (!open || _hud) return;
  const auto hudManager = HudManager::Find();
  // The building already has its look by now; the badge is tried again at the next Refresh.
  if (!hudManager) return;
  _hud = hudManager->AddHud<BranchStoreRewardHud>(&GetNode());
  const auto manager = MonopolyManager::Find();
  const auto camera = manager ? manager->MonopolyCamera() : nullptr;
  if (_hud && camera) _hud->SetCam(camera->MapCamera());
}

void BranchStoreButton::OnClickOpenBranchStore() {
  const auto store = BranchStoreMgr::Instance().GetBranchStoreData(branchId);
  if (!store || !store->IsUnlock()) return;
  // The panel's model gets the store before the panel is shown.
  Korvel::BaseUI::GetModel<MonopolyStaffFModel>().BranchData = store;
  Korvel::UIManager::Instance().Show<MonopolyStaffFPanel>({.layer = kPanelLayer});
}
