/*
 * Takes the game through sign-up, login, backup and restore, again and again on the same device
 * and server. Requests go to a FlakyServer, which counts them and passes them on to a real game
 * server unless a test has set an answer of its own or taken it down. The fixture keeps that
 * server while the game quits and starts, so accounts, backups, canned answers and counts carry
 * over from one launch to the next. Most tests prepare the server or damage files while the game
 * is down, launch it, wait for play or for a dialog, and then compare the game's state with the
 * server's counts. Files on the device are changed after Quit or in the start callback, before the
 * game reads them.
 */
#include <fstream>

#include "data/config/ConfigData.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "data/save/GameDataUploadServer.h"
#include "data/save/sections/SmallSections.h"
#include "engine/core/Application.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/services/Crypto.h"
#include "engine/services/Format.h"
#include "engine/storage/KeyedStore.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "engine/web/Web.h"
#include "framework/core/boot/GameManager.h"
#include "framework/core/boot/GameModule.h"
#include "framework/ui/panels/TipsPanel.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "online/GameTime.h"
#include "online/OnlineTexts.h"
#include "online/analytics/AnalyticsLog.h"
#include "online/launcher/GameRestart.h"
#include "online/login/AccountList.h"
#include "online/login/AccountManager.h"
#include "online/net/Net.h"
#include "online/net/NetData.h"
#include "server/GameServer.h"
#include "server/HttpListener.h"
#include "support/GameTest.h"
#include "ui/home/dialogs/ConfirmPanel.h"

namespace {

using namespace engine;
using testing::HasSubstr;

// The real server, except for the routes and commands that are given an answer of their own.
struct FlakyServer : HttpHandler {
  explicit FlakyServer(const std::filesystem::path& folder)
      : real({.dataFolder = folder, .secrets = server::Secrets::OfThisBuild(), .passwordRounds = 10}) {}

  // A request goes by its "cmd" form field, such as "login", or else by its path, such as
  // "/check". It is counted before the outcome is chosen, so refused requests count too. Being
  // down comes before a canned answer, and a canned answer before the real server. The lock is
  // held throughout, so requests are handled one at a time.
  HttpResponse Handle(const HttpRequest& request) override {
    const std::lock_guard lock(mutex);
    const std::string name = request.FormField("cmd").value_or(request.Path());
    ++calls[name];
    if (isDown) return {.status = 503};
    return answers.contains(name) ? answers[name] : real.Handle(request);
  }
  // Encodes the JSON in Base64 for the body. A test that needs a status code or a plain body, as
  // for "/time", writes to answers directly.
  void Answer(const std::string& name, std::string_view json) { answers[name] = {.body = Crypto::ToBase64(json)}; }

  server::GameServer real;
  std::mutex mutex;
  std::map<std::string, HttpResponse> answers;
  std::map<std::string, int> calls;
  bool isDown = false;
};

// Leaves starting the game to the test, and offers the steps that the tests share: launching,
// backing up and losing the save.
class LoginTest : public GameTest {
 protected:
  // Replaces the set-up of GameTest, so that a test can prepare answers and files before the first
  // request is sent.
  void SetUp() override {}

  // Starts the game against `server_`, which gets every request from the first on.
  void Launch() {
    playthrough.Start([this] { Web::UseHandler(server_); });
  }
  // The server object outlives the restart, so its canned answers still apply and its counts go on
  // from where they were.
  void Relaunch() {
    playthrough.Quit();
    Launch();
  }

  // Saves first, so that the upload holds the latest changes. The upload is not finished on
  // return: callers run the game for half a second before they quit or change the save.
  static void BackUp() {
    GameData::Instance().SaveAll(false);
    Core::GameModule::Get<GameDataUploadServer>()->TryUploadData(true, true);
  }

  // Leaves a backup of level 3 with 777 diamonds on the server, and no save on the device.
  void LoseTheSave() {
    AwaitPlaying();
    GameData& save = GameData::Instance();
    save.SetPlayerLevel(3);
    // AddDiamond takes a difference: with 100 in hand it adds 677.
    save.AddDiamond(777 - save.GetDiamond());
    BackUp();
    RunFor(0.5f);
    // The account and the folder are asked for while the game still runs, since both are needed
    // after it has quit.
    const std::string id = AccountManager::Instance().account()->id;
    const std::filesystem::path folder = DataFolder::Path();
    playthrough.Quit();
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      // Save files carry the account id in their names. The account list does not, so it stays,
      // and the next start logs in to the same account and finds its backup.
      if (file.path().filename().string().find(id) != std::string::npos) std::filesystem::remove(file);
    }
  }

  // Declared before server_, whose initializer needs the path. Members are destroyed in reverse
  // order, so the fixture also lets go of the server before the folder.
  TemporaryFolder serverData_;
  std::shared_ptr<FlakyServer> server_ = std::make_shared<FlakyServer>(serverData_.Path());
};

TEST_F(LoginTest, TheFirstStartSignsUpAndTheSecondLogsIn) {
  Launch();
  AwaitPlaying();
  // A copy, to be compared with the account of the second start.
  const AccountInfo guest = *AccountManager::Instance().account();
  EXPECT_THAT(guest.id + " " + guest.password, testing::MatchesRegex("[0-9a-f]{15} [0-9a-f]{7}"));
  EXPECT_GT(GameData::VerifyData()->pid, 0);
  EXPECT_TRUE(GameTime::isValid());
  EXPECT_THAT(Content::Read(AnalyticsLog::File()),
              HasSubstr(R"("kind":"attribution","name":"login_sign","properties":{})"));

  Relaunch();
  AwaitPlaying();
  EXPECT_EQ(AccountManager::Instance().account()->id, guest.id);
  // One sign-up and one login over two starts: signing up lets the guest in without a login
  // request.
  EXPECT_EQ(server_->calls["sign_up"], 1);
  EXPECT_EQ(server_->calls["login"], 1);
}

// The label has to be on screen already, because front() is called without a check. Callers await
// a part of the same dialog first.
std::string LabelOf(const std::string& name) {
  return play::FindShown(name).front()->GetComponent<engine::Label>()->Text();
}

// Every file of the account list as it lies on disk, its log included.
std::string AccountFileBytes() {
  std::string bytes;
  // A recent write may still lie in the write-ahead log and not in the main file, so a search of
  // the .db file alone could miss a password.
  for (const char* suffix : {".db", ".db-wal"}) {
    const std::filesystem::path file = DataFolder::Path() / (std::string("accounts") + suffix);
    if (std::filesystem::exists(file)) bytes += Content::Read(file);
  }
  return bytes;
}

// Starts the game on an account list as an older build, or a hostile hand, left it.
void LaunchOnAccountList(play::Playthrough& playthrough, const std::shared_ptr<FlakyServer>& server,
                         const std::string& id, const std::string& password) {
  // The list is written in the start callback, before the game loads it. The password goes in as
  // clear text, and the id is also set as the account of the previous login. Doubled braces are
  // how fmt writes a single one.
  playthrough.Start([&] {
    Web::UseHandler(server);
    KeyedStore& accounts = KeyedStore::Open("accounts");
    ASSERT_TRUE(
        accounts.Write("__key_AccountList",
                       fmt::format(R"({{"accountList":[{{"id":"{}","uId":null,"password":"{}"}}]}})", id, password)));
    ASSERT_TRUE(accounts.Write("__key_PreLoginAccount", id));
  });
}

// The list of accounts damaged, whole or in its list alone: the restaurant on the device plays on, not a new one.
TEST_F(LoginTest, ADamagedAccountListIsRebuiltFromTheSavesOnTheDevice) {
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"garbled file",
       [] {
         const std::filesystem::path accounts = DataFolder::Path() / "accounts.db";
         std::string bytes = Content::Read(accounts);
         // The first 100 bytes are the header of an SQLite file, without which it is not
         // recognised as a database.
         bytes.replace(0, 100, 100, '?');
         std::ofstream(accounts, std::ios::binary | std::ios::trunc) << bytes;
         // The log goes too, since the pages in it could stand in for the damaged ones.
         std::filesystem::remove(accounts.string() + "-wal");
       }},
      {"unreadable list",
       [] { ASSERT_TRUE(KeyedStore::Open("accounts").Write("__key_AccountList", "{\"accountList\": [")); }},
  };
  Launch();
  AwaitPlaying();
  // Level 3 tells this save from that of a new guest, so the check after each damage shows that
  // the old progress was found.
  GameData::Instance().SetPlayerLevel(3);
  GameData::Instance().SaveAll(false);
  const AccountInfo account = *AccountManager::Instance().account();
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    playthrough.Quit();
    // Taken before the start, so that the check below proves exactly one login for each damage.
    const int logins = server_->calls["login"];
    playthrough.Start([&] {
      Web::UseHandler(server_);
      damage();
    });
    AwaitPlaying();
    EXPECT_EQ(AccountManager::Instance().account()->id, account.id);
    EXPECT_EQ(GameData::Instance().GetPlayerLevel(), 3);
    // The save kept the login, sealed: the account logs in as before.
    EXPECT_EQ(AccountManager::Instance().account()->password, account.password);
    EXPECT_EQ(server_->calls["login"], logins + 1);
    EXPECT_TRUE(NetData::Instance().Connected);
  }
  EXPECT_THAT(Content::Read(DataFolder::Path() / (account.id + ".db")), testing::Not(HasSubstr(account.password)));
  playthrough.Quit();
}

TEST_F(LoginTest, TheAccountFileHoldsNoPasswordAndAnOldClearOneIsSealedAtTheNextStart) {
  Launch();
  AwaitPlaying();
  const AccountInfo guest = *AccountManager::Instance().account();
  // Finding the id shows that the right bytes were read. Without it, an empty result would pass
  // the password check below.
  EXPECT_THAT(AccountFileBytes(), HasSubstr(guest.id));
  EXPECT_THAT(AccountFileBytes(), testing::Not(HasSubstr(guest.password)));

  playthrough.Quit();
  // Puts the same account back with its password in clear text. The start has to log in with it,
  // without a second sign-up, and write it back sealed.
  LaunchOnAccountList(playthrough, server_, guest.id, guest.password);
  AwaitPlaying();
  EXPECT_TRUE(NetData::Instance().Connected);
  EXPECT_EQ(AccountManager::Instance().account()->password, guest.password);
  EXPECT_EQ(server_->calls["sign_up"], 1);
  EXPECT_EQ(server_->calls["login"], 1);
  EXPECT_THAT(AccountFileBytes(), HasSubstr(guest.id));
  EXPECT_THAT(AccountFileBytes(), testing::Not(HasSubstr(guest.password)));

  // Without the device's key the seal cannot be opened, and it is kept for the day the key comes back.
  const std::string key = Settings::GetString("__key_AccountSeal");
  ASSERT_FALSE(key.empty());
  Settings::DeleteKey("__key_AccountSeal");
  AccountList withoutKey = AccountList::Load();
  ASSERT_EQ(withoutKey.accountList.size(), 1u);
  EXPECT_EQ(withoutKey.accountList[0]->password, "");
  // Saving while the password reads as empty must write the unopened seal back, not the empty
  // text. Otherwise the password would still be lost once the key is restored below.
  withoutKey.Save();
  Settings::SetString("__key_AccountSeal", key);
  EXPECT_EQ(AccountList::Load().GetAccount(guest.id)->password, guest.password);
}

// The key that a login gives the device lets it in at the next start, so that the server hashes the password only at
// the first; it lies sealed in the account file, and each login gives the next.
TEST_F(LoginTest, AReturningDeviceLogsInWithTheKeyItsLastLoginGaveIt) {
  Launch();
  AwaitPlaying();
  const AccountInfo guest = *AccountManager::Instance().account();
  ASSERT_THAT(guest.deviceKey, testing::MatchesRegex("[0-9a-f]{64}"));
  EXPECT_THAT(AccountFileBytes(), testing::Not(HasSubstr(guest.deviceKey)));
  playthrough.Quit();

  std::string lastKey = guest.deviceKey;
  // The first round uses the key from the sign-up, the second the key that the first round's login
  // gave, so both sources of a key are tried.
  for (int start = 0; start < 2; ++start) {
    playthrough.Start([&] {
      Web::UseHandler(server_);
      // With a password that the server would refuse, only the key can let the device in.
      AccountList list = AccountList::Load();
      ASSERT_EQ(list.GetAccount(guest.id)->deviceKey, lastKey);
      list.GetAccount(guest.id)->password = "0000000";
      list.Save();
    });
    AwaitPlaying();
    EXPECT_TRUE(NetData::Instance().Connected);
    // The count rises by one at each start, so the key is accepted at the first attempt.
    EXPECT_EQ(server_->calls["login"], start + 1);
    // A login replaces the key, and the next round has to start with the new one.
    EXPECT_NE(AccountManager::Instance().account()->deviceKey, lastKey);
    lastKey = AccountManager::Instance().account()->deviceKey;
    playthrough.Quit();
  }
}

TEST_F(LoginTest, AnAccountIdThatNamesNoSaveIsToldAndANewGuestSignsUp) {
  // The id becomes part of the save's file name, and 5000 characters are far more than the 255
  // that common file systems allow.
  LaunchOnAccountList(playthrough, server_, std::string(5000, 'a'), "p");
  Await("ConfirmPanel/ok");
  EXPECT_EQ(Core::UI::GetModel<ConfirmModel>().txtDes, Texts::Get(OnlineTexts::kUnfitAccountId));
  // The sign-up waits until the player has confirmed the message.
  EXPECT_EQ(server_->calls["sign_up"], 0);
  Tap("ConfirmPanel/ok");
  AwaitPlaying();
  EXPECT_THAT(AccountManager::Instance().account()->id, testing::MatchesRegex("[0-9a-f]{15}"));
  EXPECT_EQ(server_->calls["sign_up"], 1);
  EXPECT_TRUE(NetData::Instance().Connected);
}

// A table whose rows do not fit its bytes: the game says that its data is damaged, names it in the log alone, and goes
// no further.
TEST_F(LoginTest, DamagedTablesKeepTheGameOnItsLoadingScreenWithAWord) {
  std::vector<std::string> errors;
  // Kept in a variable because the same listener is removed below, before the errors it writes to
  // go out of scope.
  const Signal<LogKind, std::string_view>::Listener listen = [&](LogKind kind, std::string_view text) {
    if (kind == LogKind::Error) errors.emplace_back(text);
  };
  playthrough.Start([&] {
    Log::OnMessage().Add(listen);
    Web::UseHandler(server_);
    // The length 4 is given because the literal holds zero bytes and would otherwise end at the
    // first of them.
    Korvel::ConfigData::Provide(Korvel::VipConfig::kName, {std::string("\x05\0\0\0", 4) + std::string(7, 'x')});
  });
  Await("tip/retry");
  EXPECT_EQ(LabelOf("tip/message"), Texts::Get(OnlineTexts::kDataDamaged));
  EXPECT_THAT(LabelOf("tip/message"), testing::Not(HasSubstr("VipConfig")));
  EXPECT_THAT(errors, testing::Contains(HasSubstr("stops here: VipConfig")));
  Log::OnMessage().Remove(listen);
  // Three more seconds give the game time to go on by mistake: it must neither reach play nor sign
  // up.
  RunFor(3);
  EXPECT_NE(game::state(), GameState::Playing);
  EXPECT_EQ(server_->calls["sign_up"], 0);
  // Here the button ends the game instead of trying again. The error may come from the tap or from
  // the step after it, so the comma puts both into one checked statement.
  EXPECT_THROW((Tap("tip/retry"), Step()), Error);
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(LoginTest, AReturningPlayerPlaysOnWhileAFailedLoginIsRetried) {
  Launch();
  AwaitPlaying();
  // Three ways for a login to fail: an HTTP error, a body that decodes to something other than
  // JSON, and a well-formed reply with a result code that does not let the player in. None of them
  // may keep a returning player from playing.
  for (const HttpResponse& answer : {HttpResponse{.status = 500}, HttpResponse{.body = Crypto::ToBase64("<html>")},
                                     HttpResponse{.body = Crypto::ToBase64(R"({"cmd":"login","rlt":3,"pid":5})")}}) {
    server_->answers["login"] = answer;
    Relaunch();
    AwaitPlaying();
    EXPECT_FALSE(NetData::Instance().Connected);
    // From here on the real server answers, and the retry during play has to get through within
    // four seconds.
    server_->answers.clear();
    RunFor(4);
    EXPECT_TRUE(NetData::Instance().Connected);
    EXPECT_EQ(game::state(), GameState::Playing);
    const int logins = server_->calls["login"];
    // Once a login has succeeded, seven more seconds must bring no further one.
    RunFor(7);
    EXPECT_EQ(server_->calls["login"], logins);
  }
}

TEST_F(LoginTest, TheLauncherOffersItsRetriesUntilTheServerIsBack) {
  server_->isDown = true;
  Launch();
  Tap("tip/retry");
  Await("tip/retry");
  // One check from the launch and one from the first retry. Both were answered with 503, and the
  // server counts those as well.
  EXPECT_EQ(server_->calls["/check"], 2);

  server_->isDown = false;
  // A number, but far outside any usable time. The launcher must reject it, leave the clock
  // invalid and offer its retry again, though the server is reachable.
  server_->answers["/time"] = {.body = "99999999999999999"};
  Tap("tip/retry");
  Await("tip/retry");
  EXPECT_FALSE(GameTime::isValid());
  server_->answers.clear();
  Tap("tip/retry");
  AwaitPlaying();
}

TEST_F(LoginTest, FailedSignUpsStopAfterThreeUntilThePlayerAsksAgain) {
  // The reply is well formed but carries player id 0, which has to be taken as a failed sign-up.
  server_->Answer("sign_up", R"({"cmd":"sign_up","rlt":0,"pid":0})");
  Launch();
  RunFor(5);
  // Five seconds would leave room for more attempts, but after the third the game stops and waits
  // for the dialog. The tap then starts an attempt that the real server answers.
  EXPECT_EQ(server_->calls["sign_up"], 3);
  server_->answers.clear();
  Tap("ConfirmPanel/ok");
  AwaitPlaying();
}

TEST_F(LoginTest, ALostSaveComesBackOverHttp) {
  // Port 0 lets the system pick a free port, which Port() then reports. The listener passes
  // requests on to the same server_ as the in-process handler.
  const server::HttpListener listener(server_, "127.0.0.1", 0);
  const auto overHttp = [&] {
    Net::UseServer(fmt::format("http://127.0.0.1:{}", listener.Port()));
    Web::UseNetwork();
  };
  playthrough.Start(overHttp);
  LoseTheSave();
  playthrough.Start(overHttp);
  Tap("ArchiveSelectPanel/server/open");
  // Cancelling must lead back to the choice with nothing restored, so the backup can be opened a
  // second time and then confirmed.
  Tap("TipsPanel/cancel");
  Tap("ArchiveSelectPanel/server/open");
  Tap("TipsPanel/ok");
  AwaitPlaying();
  EXPECT_EQ(GameData::Instance().GetPlayerLevel(), 3);
  EXPECT_EQ(GameData::Instance().GetDiamond(), 777);
  // Quits while the listener, a local of this test, still exists, so that the game does not
  // outlive its server.
  playthrough.Quit();
}

TEST_F(LoginTest, KeepingTheLocalSaveReplacesTheBackup) {
  Launch();
  LoseTheSave();
  // Launch and not Relaunch, because LoseTheSave has already quit the game.
  Launch();
  Tap("ArchiveSelectPanel/local/open");
  Tap("TipsPanel/ok");
  AwaitPlaying();
  // The local save is a fresh one, so its level is below the 3 of the backup.
  EXPECT_LT(GameData::Instance().GetPlayerLevel(), 3);
  Relaunch();
  AwaitPlaying();
  // The level that the server reports at the next login shows that the local save has taken the
  // place of the backup.
  EXPECT_LT(NetData::Instance().ServerStarLevel, 3);
}

// The level that the device reports beside its backup is the progress's own when its record was damaged.
TEST_F(LoginTest, ADamagedLevelRecordDoesNotMakeTheLocalSaveLookEmpty) {
  Launch();
  AwaitPlaying();
  GameData& save = GameData::Instance();
  save.SetPlayerLevel(3);
  BackUp();
  RunFor(0.5f);
  // The device is now one level ahead of the backup: 4 is saved here, 3 lies on the server.
  save.SetPlayerLevel(4);
  save.SaveAll(false);
  const std::filesystem::path file = DataFolder::Path() / (AccountManager::Instance().account()->id + ".db");
  playthrough.Quit();
  // The text breaks off inside the JSON, so the level beside the progress cannot be read. The
  // progress itself is untouched.
  ASSERT_TRUE(KeyedStore(file).Write("VerifyData_", "{\"level\": [4"));

  Launch();
  AwaitPlaying();
  // No choice is offered, and the damaged record has its level again, taken from the progress: 4.
  EXPECT_TRUE(play::FindShown("ArchiveSelectPanel").empty());
  EXPECT_EQ(GameData::Instance().GetPlayerLevel(), 4);
  EXPECT_EQ(GameData::VerifyData()->level, 4);
  playthrough.Quit();
}

// False when no toast exists. Labels that are inactive, by themselves or through a parent, are
// passed over, so a text left in a hidden one does not count.
bool ToastSays(int textId) {
  const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
  if (!toast) return false;
  for (const Ref<Label>& label : toast->GetNode().GetComponentsInChildren<Label>()) {
    if (label->GetNode().IsActiveInHierarchy() && label->Text() == Texts::Get(textId)) return true;
  }
  return false;
}

// The server says its backup is of level 10, but the backup holds level 3.
TEST_F(LoginTest, ABackupThatHoldsAnotherLevelThanItDeclaresIsNotRestored) {
  Launch();
  AwaitPlaying();
  GameData::Instance().SetPlayerLevel(3);
  BackUp();
  RunFor(0.5f);
  // The device goes down to level 2, so that restored progress, level 3, could be told from kept
  // progress at the end.
  GameData::Instance().SetPlayerLevel(2);
  GameData::Instance().SaveAll(false);
  const int pid = GameData::VerifyData()->pid;
  server_->Answer("data_info", fmt::format(R"({{"cmd":"data_info","pid":{},"archive_time":5,"star":10}})", pid));

  Relaunch();
  // The comma runs Await for its effect, then passes the name to LabelOf, which needs the label to
  // be on screen.
  EXPECT_EQ(LabelOf((Await("ArchiveSelectPanel/server/level"), "ArchiveSelectPanel/server/level")), "Level 10");
  Tap("ArchiveSelectPanel/server/open");
  Tap("TipsPanel/ok");
  // The refused restore leads back to the choice. No restart is pending, and the local save can
  // still be picked and plays on at level 2.
  Await("ArchiveSelectPanel/server/open");
  EXPECT_TRUE(ToastSays(OnlineTexts::kBackupLevelMismatch));
  EXPECT_FALSE(GameData::Instance().IsAwaitingRestart());
  Tap("ArchiveSelectPanel/local/open");
  Tap("TipsPanel/ok");
  AwaitPlaying();
  EXPECT_EQ(GameData::Instance().GetPlayerLevel(), 2);
  playthrough.Quit();
}

// The save on the device has lost its progress row, or holds another section's data in its place, checksum and all.
class LostProgressTest : public LoginTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    Launch();
    AwaitPlaying();
    GameData::Instance().SetPlayerLevel(3);
    BackUp();
    RunFor(0.5f);
    const std::filesystem::path file = DataFolder::Path() / (AccountManager::Instance().account()->id + ".db");
    playthrough.Quit();
    KeyedStore save(file);
    KeyedStore::Batch damage;
    // With true, the progress row gets the content of the flag row, which is readable data in the
    // wrong place. With false, the row is gone. The expression is used for its effect alone.
    GetParam() ? damage.Set("SerializationGameData_", save.Read("FlagData_").value)
               : damage.Remove("SerializationGameData_");
    ASSERT_TRUE(save.Commit(damage));
  }
  // The backup is offered at once, with word of what happened, and nothing has been uploaded meanwhile.
  void AwaitTheOffer() {
    // Noted before the launch, so that a later comparison also covers uploads made while the game
    // starts.
    uploads = server_->calls["upload_data"];
    Launch();
    Await("ArchiveSelectPanel/local/open");
    EXPECT_EQ(LabelOf("ArchiveSelectPanel/question"), Texts::Get(OnlineTexts::kLocalProgressLost));
    EXPECT_EQ(LabelOf("ArchiveSelectPanel/local/level"), Texts::Get(OnlineTexts::kUnreadableSave));
    EXPECT_EQ(LabelOf("ArchiveSelectPanel/server/level"), "Level 3");
  }

  int uploads = 0;
};

TEST_P(LostProgressTest, TheBackupComesBack) {
  AwaitTheOffer();
  Tap("ArchiveSelectPanel/server/open");
  Tap("TipsPanel/ok");
  AwaitPlaying();
  EXPECT_EQ(GameData::Instance().GetPlayerLevel(), 3);
  // A restore also has to clear the mark of lost progress.
  EXPECT_FALSE(GameData::Instance().IsProgressLost());
  playthrough.Quit();
}

TEST_P(LostProgressTest, StartingOverLeavesTheBackupAndIsNotAskedAgain) {
  AwaitTheOffer();
  Tap("ArchiveSelectPanel/local/open");
  Await("TipsPanel/ok");
  EXPECT_EQ(Core::UI::GetModel<TipsModel>().TxtDes, Texts::Get(OnlineTexts::kStartOver));
  Tap("TipsPanel/ok");
  AwaitPlaying();
  EXPECT_EQ(GameData::Instance().GetPlayerLevel(), 1);
  GameData::Instance().AddGold(10);
  // A changed save and 70 seconds of play must bring no upload, since one would put the new level
  // 1 progress over the level 3 backup.
  RunFor(70);
  EXPECT_EQ(server_->calls["upload_data"], uploads);
  Relaunch();
  AwaitPlaying();
  // The decision to start over is remembered across the restart: there is no second question, and
  // the server still reports level 3.
  EXPECT_TRUE(play::FindShown("ArchiveSelectPanel").empty());
  EXPECT_EQ(NetData::Instance().ServerStarLevel, 3);
  EXPECT_EQ(GameData::Instance().GetPlayerLevel(), 1);
  playthrough.Quit();
}

// Bool() gives false and then true: first the removed row, then the row with another section's
// data.
INSTANTIATE_TEST_SUITE_P(MissingOrAnothers, LostProgressTest, testing::Bool());

TEST_F(LoginTest, ARestartWithinTheProcessRunsTheLauncherAgain) {
  Launch();
  AwaitPlaying();
  RestartGameController::Instance().RestartGame();
  // A second request before the first is carried out must not lead to a second restart. The checks
  // count one "/check" for the launch and one for the restart.
  RestartGameController::Instance().RestartGame();
  Await("Launcher");
  AwaitPlaying();
  EXPECT_EQ(server_->calls["/check"], 2);
  EXPECT_EQ(server_->calls["login"], 1);
  // Objects that live on through the restart would show up twice here if the launcher made new
  // ones beside them.
  EXPECT_EQ(Scenes::FindComponents<Net>().Count(), 1);
  EXPECT_EQ(Scenes::FindComponents<Core::GameManager>().Count(), 1);
}

// The player id is known again, but the login that would offer the backup only gets through during play.
class LateChoiceTest : public LoginTest {
 protected:
  void SetUp() override {
    Launch();
    LoseTheSave();
    Launch();
    // When the choice appears, a login has got through and the player id is known. The failing
    // login of the next start can then keep the question away without keeping the player from the
    // game.
    Await("ArchiveSelectPanel");
    server_->answers["login"] = {.status = 500};
    Relaunch();
    AwaitPlaying();
    // Makes the running progress differ from the 777 diamonds of the backup, so each test can tell
    // which of the two was kept.
    GameData::Instance().AddDiamond(55 - GameData::Instance().GetDiamond());
    // The next retry reaches the real server, and the choice appears during play.
    server_->answers.clear();
  }
};

TEST_F(LateChoiceTest, TheLocalSaveKeepsItsUnwrittenChanges) {
  const auto progress = GameData::Data();
  Tap("ArchiveSelectPanel/local/open");
  Tap("TipsPanel/ok");
  // Keeping the local save must leave the loaded progress in place. Reading it again from the disk
  // could lose the 55 diamonds set during play.
  EXPECT_EQ(GameData::Data(), progress);
  EXPECT_EQ(GameData::Instance().GetDiamond(), 55);
}

TEST_F(LateChoiceTest, TheBackupSurvivesTheQuitThatFollowsItsRestore) {
  Tap("ArchiveSelectPanel/server/open");
  // A restore during play ends the application, and the error may come from the tap or from the
  // step after it. The save written on the way out must not put the 55 diamonds over the restored
  // 777.
  EXPECT_THROW((Tap("TipsPanel/ok"), Step()), Error);
  EXPECT_TRUE(Application::IsQuitting());
  Relaunch();
  AwaitPlaying();
  EXPECT_EQ(GameData::Instance().GetDiamond(), 777);
}

TEST_F(LoginTest, AnotherPlayerIdsBackupIsAskedAboutOnlyOnce) {
  Launch();
  AwaitPlaying();
  BackUp();
  RunFor(0.5f);
  // Takes the old id and clears the field in one step. The id set next, one higher, makes the save
  // look like another player's.
  const int pid = std::exchange(GameData::VerifyData()->pid, 0);
  GameData::VerifyData()->SetPid(pid + 1);

  // The backup cannot be loaded this time, so agreeing to it must leave the changed id as it is
  // and the question open for the next start.
  server_->Answer("load_data", R"({"cmd":"load_data","rlt":1})");
  Relaunch();
  Tap("TipsPanel/ok");
  AwaitPlaying();
  EXPECT_EQ(GameData::VerifyData()->pid, pid + 1);

  server_->answers.clear();
  Relaunch();
  Tap("TipsPanel/ok");
  AwaitPlaying();
  // After the successful load no dialog is tapped here: the game has to reach play by itself, with
  // the server's player id in the save.
  Relaunch();
  AwaitPlaying();
  EXPECT_EQ(GameData::VerifyData()->pid, pid);
}

}  // namespace
