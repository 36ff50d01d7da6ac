/*
 * Offers two ways to end a running game. GameRestart takes down the modules, singletons and panels
 * and then quits, while RestartGameController stays in the process and swaps the main scene for
 * the login scene over several frames. Launcher waits for the controller's flag before it starts
 * any task.
 */
#include "online/launcher/GameRestart.h"

#include "framework/core/boot/GameManager.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/singletons/Singleton.h"
#include "framework/core/singletons/SingletonBase.h"
#include "framework/ui/panels/UIManager.h"
#include "online/launcher/Launcher.h"

using namespace engine;

void GameRestart::Restart() {
  Log::Error("Restart  Game");
  Core::GameModule::Destroy();
  Core::SingletonManager::Singleton().Dispose();
  Korvel::UIManager::Instance().Dispose();
  Core::GameManager::QuitGame();
}

void RestartGameController::Describe(Type<RestartGameController>& type) {
  type.Base<Component>().Action("OnRestartGame", &RestartGameController::OnRestartGame);
}

RestartGameController& RestartGameController::Instance() {
  auto& instance = PerRun<Ref<RestartGameController>>();
  if (!instance) instance = Scenes::FindComponent<RestartGameController>();
  if (!instance) instance = Node::Create("RestartGameController")->AddComponent<RestartGameController>();
  return *instance;
}

void RestartGameController::Awake() { GetNode().KeepAcrossScenes(); }

void RestartGameController::RestartGame() {
  // The exchange returns the old value, so only the first call starts the routine; later ones find
  // true until it has finished.
  if (!std::exchange(restartingGame, true)) StartRoutine(Restart());
}

Routine RestartGameController::Restart() {
  const Ref<Scene> main = Scenes::Active();
  if (main && main->Name() == kMainScene) {
    const Ref<Scene> login = Scenes::Load(kLoginScene, Scenes::Mode::Additive);
    co_await NextFrame();
    Korvel::UIManager::Instance().DestroyAll();  // their canvas outlives the scene
    // The main scene is switched off a frame before the managers are destroyed, so its nodes are
    // no longer active when those go.
    for (const Ref<Node>& root : main->Roots()) root->SetActive(false);
    co_await NextFrame();
    SingletonHub::Instance().DestroyAll();
    co_await NextFrame();
    Scenes::SetActive(login);
    Scenes::Unload(main);
  }
  // Outside the condition, so the flag is also cleared when the main scene was not the active one;
  // otherwise Launcher would wait forever.
  restartingGame = false;
}
