/*
 * Drives the framework's life from one scene component. Waking it brings up the singletons and
 * then the module registry, each frame runs the update modules, and its end tears both down in the
 * reverse order.
 */
#include "framework/core/boot/GameManager.h"

#include "engine/core/Application.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/singletons/SingletonBase.h"
#include "framework/util/scene/TransformExtension.h"

namespace Core {

void GameManager::OnAwake() {
  game::SetPlay(true);
  GetNode().KeepAcrossScenes();
  SingletonManager::Singleton().Init();
  GameModule::Init(GetNode());
}

void GameManager::Update() { engine::Guard("GameManager Update ", ModuleUpdateManager::Update); }

void GameManager::OnAppPause(bool paused) { onAppPause.Invoke(paused); }

void GameManager::OnAppFocus(bool focused) {
  isFocus = focused;
  onAppFocus.Invoke(focused);
}

void GameManager::OnAppQuit() {
  // Cleared before the node is destroyed, so that code running during the teardown already sees
  // the game as not playing.
  game::SetPlay(false);
  GetNode().Destroy();
  onAppExit.Invoke();
}

void GameManager::OnDestroy() {
  // The base takes this manager out of the registry first, so that GameModule::Destroy below
  // doesn't come back to it.
  IFrameworkComponent::OnDestroy();
  game::SetPlay(false);
  GameModule::Destroy();
  SingletonManager::Singleton().Dispose();
}

void GameManager::Clear() {
  onAppPause.Clear();
  onAppExit.Clear();
  onAppFocus.Clear();
}

void GameManager::RestartGame() {
  // Reset drops the pause, focus and exit actions, so whoever needs them after a restart must add
  // them again.
  Reset();
  game::SetState(GameState::Restart);
  // The restart itself is left to whichever registered module implements IGameRestart; with none,
  // only the reset and the new state take effect.
  if (const auto restart = GameModule::GetModule<IGameRestart>()) restart->Restart();
}

void GameManager::QuitGame() { engine::Application::Quit(); }

void GameManager::ResetGameFrameworkComponent(IFrameworkComponent& component) {
  TransformExtension::ResetParent(component.GetNode(), GetNode());
}

}  // namespace Core
