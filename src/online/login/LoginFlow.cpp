/*
 * Takes the game from a bare scene to an open home panel as a chain of states, each handing over
 * through Finish. The first and last states call it from routines that wait across frames, and
 * LoginRequest gives it to the login manager as a callback. The save is loaded after the login,
 * and the world starts after the save. Greeting, guide and sign-in follow in a separate routine,
 * once the home panel is in front.
 */
#include "online/login/LoginFlow.h"

#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "framework/assets/BundleAssetManager.h"
#include "framework/core/boot/GameModule.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/ui/windows/WinConfigs.h"
#include "game/guide/GuideTargetManager.h"
#include "game/progress/features/FuncManager.h"
#include "game/progress/triggers/LoginAutoPopUp.h"
#include "game/world/GameWorld.h"
#include "online/launcher/GameRestart.h"
#include "online/launcher/LauncherTasks.h"
#include "online/login/AccountManager.h"
#include "online/login/LoginManager.h"
#include "online/net/Net.h"

using namespace engine;

namespace Core::LoginWorkFlow {
namespace {

constexpr const char* kHomePanel = "HomePanel";

}  // namespace

void FrameworkBuildIn::OnEnter() {
  game::SetState(GameState::InitFramework);
  Log::Info("Enter GameBuildIn");
  StartRoutine(StartFramework(), this);
}

Routine FrameworkBuildIn::StartFramework() {
  GameModule::Add<GameRestart>();
  co_await NextFrame();
  co_await BundleAssetManager::Init();
  Korvel::LocalizationManager::Instance().Init();
  WindowRegister::Init();
  Net::Init();
  Finish();
}

void LoginUI::OnEnter() {
  Log::Info("Enter LoginUI");
  Finish();
}

void LoginRequest::OnEnter() {
  Log::Info("Enter LoginRequest");
  const Ref<GameLogic::LoginManager> login = GameModule::Get<GameLogic::LoginManager>();
  // Data of an earlier login is reset before the new request starts, not after, when it could wipe
  // the new answer.
  login->ResetData();
  login->RequestLogin({this, &LoginRequest::Finish});
}

void GlobalComponents::OnEnter() {
  Log::Info("Enter GlobalComponents");
  // Comes after the login request, so the id is that of the account current at this point.
  GameData::Instance().LoadGameData(AccountManager::Instance().account()->id);
  Finish();
}

void StartLogic::OnEnter() { StartRoutine(StartGame(), this); }

Routine StartLogic::StartGame() {
  co_await GameModule::Get<GameEnter>()->EnableLogicObjects();
  GameWorld::Instance().Init();
  Korvel::UIManager::Instance().Show(kHomePanel, {.useMask = false});
  LauncherGame::SetMainSceneLoadFinish();
  game::SetState(GameState::Playing);
  // Started on its own rather than awaited, so that this state can finish while the pop-ups still
  // wait for the home panel.
  StartRoutine(AwaitStartLogic(), this);
  Finish();
}

// Focus on the home panel settles it at once. Otherwise the topmost panel is sought with toasts
// left out, and on equal layers the later one in the list wins. With home on layer 1 and a toast
// on 5 the answer is true; with another window on layer 2 it is false. An empty list gives false.
bool StartLogic::IsHomePanelOpen() {
  const Korvel::UIInfo* top = nullptr;
  for (const Korvel::UIInfo& info : Korvel::UIManager::Instance().ShowingList()) {
    if (info.ui->PanelName() == kHomePanel && info.ui->isFocus) return true;
    if (info.ui->PanelName() != "Toast" && (!top || info.layer >= top->layer)) top = &info;
  }
  return top && top->ui->PanelName() == kHomePanel;
}

Routine StartLogic::AwaitStartLogic() {
  while (!IsHomePanelOpen()) co_await NextFrame();
  GameModule::Get<LoginAutoPopUp>()->Play();
  GuideTargetManager::Instance().CheckGameStartGuide();
  if (!GameData::Instance().IsFirstLoginInDay()) co_return;
  // The sign-in takes its turn behind the greeting's windows, such as the offline earnings, rather than covering one:
  // each then comes into sight by itself, and the tap that closes one is not taken by another that was under it.
  if (FuncManager::Instance().IsOpen(FunctionOpenId::SignIn))
    GameModule::Get<LoginAutoPopUp>()->ShowInTurn("SignPanel");
  // Noted even when the sign-in is not open yet, and only after the home panel was reached: a
  // start that breaks off earlier does not use up the day's first login.
  GameData::Instance().SetHaveLoginInDay();
}

void LoginFlow::InitFlow() {
  // The states are added in the order in which they depend on each other: the login needs the
  // network, and StartLogic needs the loaded save.
  workFlow = Entity::Pop<WorkFlow>();
  workFlow->AddState<FrameworkBuildIn>();
  workFlow->AddState<LoginUI>();
  workFlow->AddState<LoginRequest>();
  workFlow->AddState<GlobalComponents>();
  workFlow->AddState<StartLogic>();
}

void LoginFlow::Enter() {
  ProcedureBase::Enter();
  Log::Info("LoginFlow enter");
}

}  // namespace Core::LoginWorkFlow

// Replaces LoginFlow::Enter without calling it, so ProcedureBase::Enter does not run here.
void Core::FlowNone::Enter() {
  game::Init();
  Log::Info("LoginFlow enter");
}
