/*
 * Showing the restaurant and showing the street's board switch the home panel and the main
 * camera's node in opposite ways, so each undoes the other.
 */
#include "game/world/GameScenes.h"

#include "engine/render/Camera.h"
#include "framework/ui/panels/UIManager.h"
#include "game/world/camera/CameraController.h"
#include "minigames/street/MonopolyManager.h"
#include "ui/hud/HudManager.h"

namespace {

constexpr char kHomePanel[] = "HomePanel";

}  // namespace

GameSceneManager& game::gameScene() { return engine::PerRun<GameSceneManager>(); }

void MainScene::OnShow() {
  Korvel::UIManager::Instance().Show(kHomePanel, {.useMask = false});
  CameraController::Instance().Main()->GetNode().SetActive(true);
  HudManager::Instance().ShowMainHud();
  // Neither scene overrides OnHide, so the street is left here, and only if there is one to leave.
  if (const auto street = MonopolyManager::Find()) street->Exit();
}

void MonopolyScene::OnShow() {
  Korvel::UIManager::Instance().Hide(kHomePanel);
  CameraController::Instance().Main()->GetNode().SetActive(false);
}
