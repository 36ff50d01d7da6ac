/*
 * Holds the steps that Launcher runs between the login scene and the playable main scene: removing
 * an old main scene, checking the data, version and time, fetching the remote configuration and
 * opening the game. A step holds up the start for as long as its Execute has not returned, and the
 * checks use this to wait for the player. Their buttons answer through the loading panel's
 * OnClick, whose handlers change a flag that the waiting loop reads.
 */
#include "online/launcher/LauncherTasks.h"

#include <fmt/ranges.h>

#include "data/config/ConfigData.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/Format.h"
#include "engine/ui/Texts.h"
#include "framework/assets/Assets.h"
#include "framework/assets/BundleAssetManager.h"
#include "framework/assets/SceneUtil.h"
#include "framework/core/boot/GameManager.h"
#include "online/GameTime.h"
#include "online/OnlineTexts.h"
#include "online/launcher/GameRestart.h"
#include "online/launcher/LoadingPanel.h"
#include "online/net/Net.h"
#include "online/net/RemoteConfig.h"

using namespace engine;
using namespace OnlineTexts;

namespace {

// Lives with the run, so SetMainSceneLoadFinish can set it without knowing the task that waits for
// it.
struct MainSceneLoad {
  bool loadFinish = false;
};

void OfferReconnect(LoadingPanel& panel) { panel.Tip(Texts::Get(kNoConnection), Texts::Get(kReconnect), {}); }

}  // namespace

Routine UnloadMain::Execute() {
  if (!Scenes::Find(kMainScene)) co_return;
  co_await NextFrame();
  // Looked up again, because the scene may have been unloaded during the frame in between.
  if (const Ref<Scene> main = Scenes::Find(kMainScene)) Scenes::Unload(main);
}

Routine RegisterSDK::Execute() {
  while (RestartGameController::Instance().IsRestarting()) co_await NextFrame();
}

void DataCheck::Describe(Type<DataCheck>& type) { type.Base<Task>().Required("panel", &DataCheck::panel); }

Routine DataCheck::Execute() {
  const List<std::string> damaged = Korvel::ConfigData::FindDamaged();
  if (damaged.empty()) co_return;
  // The player is told in plain words; which tables they were is for the log.
  engine::Log::Error("The game's data is damaged and it stops here: {}", fmt::join(damaged, ", "));
  panel->OnClick.Add({this, &DataCheck::OnClick});
  panel->Tip(Texts::Get(kDataDamaged), Texts::Get(kQuit), {});
  // Never returns, so the launcher cannot reach the next priority; the only way on is the button,
  // which quits.
  for (;;) co_await NextFrame();
}

void DataCheck::OnClick(const std::string& message) {
  if (message == LoadingPanel::kConnectNet) Core::GameManager::QuitGame();
}

void VersionCheck::Describe(Type<VersionCheck>& type) { type.Base<Task>().Required("panel", &VersionCheck::panel); }

Routine VersionCheck::Execute() {
  panel->OnClick.Add({this, &VersionCheck::OnClick});
  for (bool complete = false; !complete;) {
    // Set before the request, so that both ShowOutcome and a click can clear it. Without an
    // answer, the click ends the wait but complete is still false, and the loop asks again.
    waitAgree = true;
    panel->SetStepInfo(Texts::Get(kCheckingVersion));
    const Shared<WebApi::CheckResponse> answer = co_await Net::instance().Check2();
    complete = answer != nullptr;
    if (complete) {
      ShowOutcome(*answer);
    } else {
      OfferReconnect(*panel);
    }
    while (waitAgree) co_await NextFrame();
  }
  panel->OnClick.Remove({this, &VersionCheck::OnClick});
}

// Clears waitAgree only when the version is up to date. An application at 1.2.0 with 1.3.0 as the
// latest gets a tip and waits for a click, while one at 1.3.0 goes straight on.
void VersionCheck::ShowOutcome(const WebApi::CheckResponse& answer) {
  if (!answer.succeed) {
    // A refusal passes an empty text where the outdated tip has "later", and leaves waitAgree set.
    panel->Tip(answer.error, {}, answer.updateURL);
  } else if (Net::ToVersion(Application::Version()) < Net::ToVersion(answer.latest)) {
    panel->Tip(Format(Texts::Get(kOutdated), answer.latest), Texts::Get(kLater), answer.updateURL);
  } else {
    waitAgree = false;
  }
}

void VersionCheck::OnClick(const std::string& message) {
  if (message == LoadingPanel::kConnectNet) waitAgree = false;
}

void TimeCheck::Describe(Type<TimeCheck>& type) { type.Base<Task>().Required("panel", &TimeCheck::panel); }

Routine TimeCheck::Execute() {
  panel->SetStepInfo(Texts::Get(kSyncingTime));
  panel->OnClick.Add({this, &TimeCheck::OnClick});
  while (!GameTime::isValid()) {
    // While a request runs, the exchange is not reached. Once it has ended without a valid time,
    // the exchange lets the tip appear once and not in every frame.
    if (!GameTime::requesting() && !std::exchange(waiting, true)) OfferReconnect(*panel);
    co_await NextFrame();
  }
  panel->OnClick.Remove({this, &TimeCheck::OnClick});
}

void TimeCheck::OnClick(const std::string& message) {
  if (message != LoadingPanel::kConnectNet) return;
  // Cleared before the new request, so that another failure shows the tip again.
  waiting = false;
  GameTime::SynchronousTime();
}

Routine RemoteCfgCheck::Execute() {
  const Shared<WebApi::RemoteCfgResponse> answer = co_await Net::instance().ConfigRequest();
  // Without a usable answer the configuration stays as it was and the start goes on; unlike the
  // version check, this one does not retry.
  if (answer && answer->succeed) RemoteConfig::SetData(answer->cfg);
}

void LauncherGame::Describe(Type<LauncherGame>& type) {
  type.Base<Task>().Field("delayTime", &LauncherGame::delayTime).Field("loadingPanel", &LauncherGame::loadingPanel);
}

void LauncherGame::SetMainSceneLoadFinish() { PerRun<MainSceneLoad>().loadFinish = true; }

Routine LauncherGame::Execute() {
  if (loadingPanel) loadingPanel->SetStepInfo(Texts::Get(kOpening));
  co_await Core::BundleAssetManager::Init();
  while (loadingPanel && !loadingPanel->IsWaiteEnd()) co_await NextFrame();

  // Must come before the load: a flag left over from an earlier start in the same run would end
  // the wait below at once.
  PerRun<MainSceneLoad>().loadFinish = false;
  // The scene is activated as soon as the callback gets it, but the wait below ends only with
  // SetMainSceneLoadFinish.
  const Core::SceneUtil::LoadOptions options{.callBack = [](SceneHandle& scene) { scene.Activate(); }};
  Core::SceneUtil::LoadScene(kMainScene, options);
  while (!PerRun<MainSceneLoad>().loadFinish) co_await NextFrame();
  if (loadingPanel) loadingPanel->CoverGame();

  co_await WaitSeconds(delayTime);
  while (loadingPanel && !loadingPanel->IsLoadingEnd()) co_await EndOfFrame();
  // Comes after the loading panel has ended, so what only the start needed can be released too.
  Assets::UnloadUnusedAssets();
  // Launcher skips tasks that are marked as done.
  IsDone = true;
}
