/*
 * Runs the login as a chain of flow states that pass control on through server callbacks: sign up
 * or log in, ask about the server's backup, fetch it where the player needs or wants it, then come
 * to rest in the finish or the fail state. An admitted answer first stores the player's identity
 * in Net, TokenManager and AccountManager, because the later request through Net::Send takes its
 * player id and token from there. ReqServerDataState reads the backup record that
 * ReqPlayerInfoState keeps, so it has to be entered from that state.
 */
#include "online/login/LoginStates.h"

#include "data/save/GameData.h"
#include "data/save/GameDataUploadServer.h"
#include "data/save/sections/SmallSections.h"
#include "engine/ui/Texts.h"
#include "framework/core/boot/GameManager.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/ui/panels/TipsPanel.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "online/OnlineTexts.h"
#include "online/analytics/Analytics.h"
#include "online/login/AccountManager.h"
#include "online/login/LoginManager.h"
#include "online/net/Net.h"
#include "online/net/NetData.h"
#include "online/net/RPCSenders.h"
#include "online/net/TokenManager.h"
#include "ui/home/dialogs/ArchiveSelectPanel.h"
#include "ui/home/dialogs/ConfirmPanel.h"

using namespace engine;
using namespace OnlineTexts;
using GameLogic::LoginManager;

namespace {

// Once a series has used up its three tries, entering ReqLoginState does nothing until ReSign or
// OnStop sets the count back to 0.
constexpr int kTriesInSeries = 3;
constexpr int kIdTaken = 1;
constexpr int kSignUpRefused = 2;

// Null unless the request finished with a record.
template <class T>
Shared<T> RecordOf(const Shared<Korvel::ProtoBase>& msg) {
  // A missing message and one of another type both give null, so callers need only test the
  // pointer.
  return std::dynamic_pointer_cast<T>(msg);
}

// A login that is retried during play leaves the stage alone.
void RaiseStage(GameState stage) { game::SetState(std::max(game::state(), stage)); }

bool IsPlaying() { return game::state() == GameState::Playing; }

void RestartGame() { game::manager()->RestartGame(); }

const AccountInfo& Account() { return *AccountManager::Instance().account(); }

void Ask(int textId, Callback ok, Callback cancel) {
  Core::UI::GetModel<TipsModel>().Set({}, Texts::Get(textId), std::move(ok), std::move(cancel),
                                      Korvel::PanelLayer::kTop);
}

// A template because the login and the sign-up record are separate types with the same fields. A
// null answer, a code other than 0 and a player id of 0 all count as not admitted.
template <class Admission>
bool IsAdmitted(const Shared<Admission>& answer) {
  return answer && answer->rlt == 0 && answer->pid > 0;
}

// The game id comes as an argument because the two records spell that field differently.
template <class Admission>
void KeepIdentity(const Admission& answer, int gameId) {
  Net& net = Net::instance();
  net.gate = answer.gate;
  net.gameid = gameId;
  net.gamePort = answer.port;
  net.pid = answer.pid;
  net.SetOpenId(answer.openid);
  // A bare host gets the http scheme in front, while one that begins with "http" keeps its own.
  // The port is appended either way.
  const char* scheme = answer.ip.starts_with("http") ? "" : "http://";
  net.SetUrl(fmt::format("{}{}:{}", scheme, answer.ip, answer.port), Net::EUrlType::GameServer);
  // The earlier token is dropped before the new session is set; Net::Send asks this same manager
  // for its token.
  TokenManager::Instance().ClearToken();
  TokenManager::Instance().SetSession(answer.session);
  AccountManager::Instance().SetAccountSign(answer.pid);
  AccountManager::Instance().KeepDeviceKey(answer.device_key);
}

// Puts the server's backup in the place of the save, unless it holds another level than the server says it does.
bool RestoreBackup(const std::string& archive, const Korvel::res_data_info& info) {
  const std::optional<int> held = GameData::BackupLevel(archive);
  // An archive whose level cannot be told passes on to RestoreNetData. With a declared level of
  // 12, an archive that holds 9 is refused here, before the save is touched.
  if (held && *held != info.star) {
    Log::Error("The backup declares level {} but holds level {}; it is not restored", info.star, *held);
    Toast::Show(kBackupLevelMismatch);
    return false;
  }
  if (!GameData::Instance().RestoreNetData(Account().id, info.pid, archive)) {
    Toast::Show(kDownloadRefused);
    return false;
  }
  return true;
}

}  // namespace

void ILoginState::ToFailState() { owner->Goto<LoginFailState>(); }

void ILoginState::ToEndState() { owner->Goto<LoginFinishState>(); }

void ReqLoginState::OnEnter() {
  if (count >= kTriesInSeries) return;
  ++count;
  RaiseStage(GameState::Login);
  if (AccountManager::Instance().TakeUnfitIdNotice()) {
    // The player hears why another restaurant opens, and the login goes on once they have read it.
    return Core::UI::GetModel<ConfirmModel>().Set({}, Texts::Get(kUnfitAccountId), {}, {this, &ReqLoginState::Admit});
  }
  Admit();
}

void ReqLoginState::Admit() {
  if (!LoginManager::IsHaveAccountSign()) return SignUp();
  Core::RPCLogin::Login(Account().id, Account().password, Account().deviceKey, {this, &ReqLoginState::OnLogin});
}

void ReqLoginState::ReSign() {
  // The count has to be 0 before OnEnter, which would return at once after a used-up series.
  count = 0;
  OnEnter();
}

void ReqLoginState::SignUp() {
  Core::RPCLogin::SignUp(Account().id, Account().password, {this, &ReqLoginState::OnSignUp});
}

void ReqLoginState::OnLogin(ERpcResult, int, Answer msg) {
  const auto answer = RecordOf<Korvel::res_login>(msg);
  // The manager hears the outcome before the state changes, since the fail state goes on to
  // release the waiting caller. Only the message decides: the result and the code beside it are
  // not looked at.
  mgr->LoginResult(IsAdmitted(answer));
  if (!IsAdmitted(answer)) return ToFailState();
  KeepIdentity(*answer, answer->gameid);
  Analytics::EventLogin();
  Finish();
}

void ReqLoginState::OnSignUp(ERpcResult, int, Answer msg) {
  const auto answer = RecordOf<Korvel::res_sign_up>(msg);
  auto& confirm = Core::UI::GetModel<ConfirmModel>();
  if (IsAdmitted(answer)) {
    // The try-again dialog may still be open from an earlier failure, because the tries go on
    // behind it.
    Korvel::UIManager::Instance().Hide<ConfirmPanel>();
    KeepIdentity(*answer, answer->game_id);
    Analytics::EventSign();
    Analytics::EventLogin();
    Finish();
  } else if (answer && answer->rlt == kSignUpRefused) {
    confirm.Set({}, answer->msg, {}, &Core::GameManager::QuitGame);
  } else if (answer && answer->rlt == kIdTaken) {
    // The guest must exist before SignUp, which reads the account afresh. This goes around
    // OnEnter, so it does not count as a try.
    AccountManager::Instance().CreateNewGuest();
    SignUp();
  } else {
    // The dialog stays up while OnEnter tries again behind it. With a count of 1, two more
    // failures bring it to 3; then OnEnter returns at once, and the login waits for the button,
    // which begins a new series.
    confirm.Set({}, Texts::Get(kSignUpFailed), Texts::Get(kTryAgain), {this, &ReqLoginState::ReSign});
    OnEnter();
  }
}

void ReqPlayerInfoState::OnEnter() {
  RaiseStage(GameState::ReqUserInfo);
  NetData::Instance().ResetData();
  Korvel::req_data_info request;
  // With no player id, Net::Send calls back at once without a message, which leads to the fail
  // state.
  Net::Send(request, {this, &ReqPlayerInfoState::OnPlayerInfo});
}

void ReqPlayerInfoState::OnPlayerInfo(ERpcResult, int, Answer msg) {
  // Kept in the state because the dialogs, and later ReqServerDataState, read it after this
  // callback has returned.
  pb = RecordOf<Korvel::res_data_info>(msg);
  if (!pb) return ToFailState();
  GameData::Instance().IsLogin = true;
  NetData::Instance().ServerStarLevel = pb->star;
  NetData::Instance().Connected = true;

  const Callback download = {this, [this] { owner->Goto<ReqServerDataState>(); }};
  // The order matters, as each question takes the earlier ones as settled. Without a local save
  // there is nothing to lose, so the backup is fetched unasked; only a save of the same player is
  // compared by level.
  if (!LoginManager::IsHaveCloudData(*pb)) return ToEndState();
  if (!LoginManager::IsHaveLocalData()) return download();
  if (!LoginManager::AccountIsSameWithCloud(*pb))
    return Ask(kOtherPlayersBackup, download, &Core::GameManager::QuitGame);
  // The player chose to start over rather than take this backup.
  if (AccountManager::Instance().verifyData()->declinedBackupTime == pb->archive_time) return ToEndState();
  LoginManager::IsCloudDataHigh(*pb) ? ShowChoice() : ToEndState();
}

// A cancelled question, a failed download and a refused restore all come back here, so the player
// is never left without a choice.
void ReqPlayerInfoState::ShowChoice() {
  auto& model = Core::UI::GetModel<ArchiveSelectModel>();
  model.localLost = AccountManager::Instance().IsProgressLost();
  model.Set(pb->star, {this, &ReqPlayerInfoState::OnChoice});
}

void ReqPlayerInfoState::OnChoice(bool useServer) {
  // The backup is fetched before the player confirms, so the question is put only when there is an
  // archive to use.
  if (useServer) return Core::RPCGameData::DownloadData({this, &ReqPlayerInfoState::OnDownload});
  Ask(AccountManager::Instance().IsProgressLost() ? kStartOver : kKeepLocalSave,
      {this, &ReqPlayerInfoState::KeepLocalSave}, {this, &ReqPlayerInfoState::ShowChoice});
}

void ReqPlayerInfoState::OnDownload(ERpcResult, int, Answer msg) {
  const auto answer = RecordOf<Korvel::res_load_data>(msg);
  if (!answer || answer->rlt != 0 || !answer->data) {
    Log::Error("失败重试");
    return ShowChoice();
  }
  // The lambda shares ownership of the answer, which keeps the archive alive until the player
  // decides.
  Ask(kUseServerSave, {this, [this, answer] { UseServerSave(answer->data->archive); }},
      {this, &ReqPlayerInfoState::ShowChoice});
}

void ReqPlayerInfoState::UseServerSave(const std::string& archive) {
  if (!RestoreBackup(archive, *pb)) return ShowChoice();
  Analytics::EventUseData(true);
  IsPlaying() ? RestartGame() : ToEndState();
}

void ReqPlayerInfoState::KeepLocalSave() {
  GameData& save = GameData::Instance();
  // Reading it again during play would lose what is not written yet.
  save.IsLoaded(Account().id) ? save.SaveAll(false) : save.LoadGameData(Account().id);
  if (save.IsProgressLost()) {
    // A restaurant begun afresh goes over no backup; this one stays on the server, and is not offered again.
    GameData::VerifyData()->DeclineBackup(pb->archive_time);
  } else {
    // This choice comes up only when the backup counts as higher than the local save, so the
    // upload goes without the level check.
    Core::GameModule::Get<GameDataUploadServer>()->TryUploadData(/*force=*/true, /*verifyLevel=*/false);
  }
  Analytics::EventUseData(false);
  ToEndState();
}

void ReqServerDataState::OnEnter() {
  RaiseStage(GameState::ReqDownloadUserData);
  Core::RPCGameData::DownloadData({this, &ReqServerDataState::OnDownload});
}

void ReqServerDataState::OnDownload(ERpcResult, int, Answer msg) {
  const auto answer = RecordOf<Korvel::res_load_data>(msg);
  // A refusal with a code passes this test, so that the player is told of it below before the
  // login fails.
  if (!answer || (answer->rlt == 0 && !answer->data)) return ToFailState();
  const std::string archive = answer->data ? answer->data->archive : "";
  Log::Info("res_load_data :{} {} ", answer->rlt, archive);

  // A debug run overwrites the local save only when its switch is on; otherwise the download ends
  // as a success with nothing restored.
  const bool restores = !game::isDebug() || GameDebug::Instance().isRestoreNetData;
  const Korvel::res_data_info& info = owner->GetState<ReqPlayerInfoState>()->Info();
  if (answer->rlt != 0) Toast::Show(kDownloadRefused);
  // The operands are in this order because RestoreBackup writes the save: it must not run after a
  // refusal or with restoring switched off. It shows its own message when it fails.
  if (answer->rlt != 0 || (restores && !RestoreBackup(archive, info))) return ToFailState();
  // The flow goes on to its end without waiting for the answer to this question.
  if (IsPlaying()) Ask(kRestartAfterRestore, &RestartGame, &Core::GameManager::QuitGame);
  Log::Info("从服务器加载数据成功");
  ToEndState();
}

// Both end states make the manager call the stored callback with the same Finish result, so the
// caller cannot tell success from failure by it.
void LoginFinishState::OnEnter() { mgr->EnterGame(); }

void LoginFailState::OnEnter() { mgr->LoginFail(); }
