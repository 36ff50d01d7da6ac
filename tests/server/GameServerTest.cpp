/*
 * Tests the game server through its request handler, mostly without a socket, on a frozen clock
 * and a folder of its own. Enter signs up or logs in at /gop and keeps the session secret and
 * device key it is given; As signs a request to /op with that secret, so an account must be
 * admitted before As can succeed for it. Building a new server on the same folder plays a restart,
 * and a new folder a fresh start. The tests cover accounts, limits on tries, tokens, backups and
 * damaged input.
 */
#include "server/GameServer.h"

#include <httplib.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Content.h"
#include "engine/services/Clock.h"
#include "engine/services/Crypto.h"
#include "engine/services/DataFolder.h"
#include "server/HttpListener.h"
#include "support/EngineTest.h"
#include "support/Mutants.h"

namespace server {
namespace {

using namespace engine;
using Wire::Json;

class GameServerTest : public EngineTest {
 protected:
  GameServerTest() { Clock::Freeze(DateTime::Parse("2026-01-05T09:00:00Z")); }

  // Ten rounds keep password hashing quick, since many tests log in dozens of times. Body uses the
  // same body key and Token the same salt, so they must change together.
  static Options On(const std::filesystem::path& folder) {
    return {.dataFolder = folder, .secrets = {"requestkeys", "bodykeys", "extra salty"}, .passwordRounds = 10};
  }

  // The token for signing up and logging in, made before there is a session secret: an MD5 over
  // the fields and the shared salt, followed by the fields. The identity is the open id, and the
  // lifetime counts in seconds from the frozen clock.
  static std::string Token(const std::string& identity, int lifetime = 3600, std::string_view salt = "extra salty") {
    const std::string fields = fmt::format("{}:{}", Clock::UnixSeconds() + lifetime, identity);
    return Crypto::Md5Hex(fmt::format("{}:{}", fields, salt)) + ":" + fields;
  }

  // Scrambles a request as the game does. The sum is taken before the XOR, over unsigned bytes, so
  // that UTF-8 text does not count as negative. For "abc" it is 294, and 294 * 100 + 7 gives the
  // prefix 29407; a small sum is padded with zeros to five digits.
  static std::string Body(std::string text) {
    int sum = 0;
    for (const unsigned char byte : text) sum += byte;
    // The key has eight characters, so the index must wrap at 8.
    for (size_t i = 0; i < text.size(); ++i) text[i] ^= "bodykeys"[i % 8];
    return fmt::format("{:05}{}", sum % 1000 * 100 + 7, Crypto::ToBase64(text));
  }

  // Calls the server directly, with client_ as the address the request comes from; the limits for
  // each client depend on it. The outer cmd is a form field of its own, beside the one inside the
  // data.
  HttpResponse Post(const std::string& route, const std::string& cmd, const std::string& data) {
    return server_->Handle({"POST", "http://kitchen:81" + route, "", EncodeForm({{"cmd", cmd}, {"data", data}})},
                           client_);
  }

  // The answer, or {"status": N} for an error.
  Json Call(const std::string& route, const Json& request) {
    // The request must hold a cmd, because reading a missing key of a constant Json is undefined.
    // Answers are plain Base64, not XORed like requests.
    const HttpResponse response = Post(route, request["cmd"], Body(request.dump(2)));
    return response.status == 200 ? Json::parse(Crypto::FromBase64(response.body).value())
                                  : Json{{"status", response.status}};
  }

  // Keeps the secret and the device key that an admission gives.
  Json Enter(const std::string& cmd, const std::string& id, const std::string& password,
             const std::string& deviceKey = {}) {
    // Without a device key the field is left out altogether. A refusal carries neither a secret
    // nor a key, so the ones from the last admission stay in use.
    Json request = {{"cmd", cmd}, {"openid", id}, {"passwd", password}, {"token", Token(id)}};
    if (!deviceKey.empty()) request["device_key"] = deviceKey;
    Json answer = Call("/gop", request);
    if (answer.contains("session")) sessions_[id] = answer["session"];
    if (answer.contains("device_key")) deviceKeys_[id] = answer["device_key"];
    return answer;
  }

  // "in", "wrong" or the refusal's status.
  std::string Admitted(const std::string& id, const std::string& password, const std::string& deviceKey = {}) {
    // A successful call also replaces the kept secret and device key, as Enter does. A test that
    // needs the earlier key must copy it first.
    const Json answer = Enter("login", id, password, deviceKey);
    return answer.contains("status") ? std::to_string(answer["status"].get<int>())
           : answer["rlt"] == 0      ? "in"
                                     : "wrong";
  }

  // A request token of the identity, signed with the secret of the last login of `signer` (by default the identity's
  // own), with the next sequence number.
  std::string RequestToken(const std::string& id, int pid, int64_t lifetime = 3600, std::string signer = {}) {
    // The sequence number rises with each token made, even one that is never sent, and all
    // accounts share it. A token made later therefore always has the higher number.
    const std::string fields = fmt::format("{}:{}:1:1:{}:{}", Clock::UnixSeconds() + lifetime, id, pid, ++sequence_);
    return Crypto::ToHex(Crypto::HmacSha256(sessions_[signer.empty() ? id : signer], fields)) + ":" + fields;
  }

  Json As(const std::string& id, int pid, Json request) {
    // Adds the player id and a fresh token, overwriting any in the request, so the same request
    // can be passed again without being taken for a repeat.
    request.update({{"pid", pid}, {"token", RequestToken(id, pid)}});
    return Call("/op", request);
  }

  // A backup as the game makes it, whose progress holds the level and a note.
  static std::string Archive(const std::string& note, int level) {
    // The progress is JSON inside Base64 inside the table, so the server has to decode it to
    // compare its level with the declared star. The braces around the table make a list of one.
    const Json progress = {{"playerLevel", level}, {"restaurantTitle", note}};
    const Json table = {{"key", "SerializationGameData_"},
                        {"name", "SerializationGameData"},
                        {"time", 0},
                        {"data", Crypto::ToBase64(progress.dump())}};
    return Json{{"uId", nullptr}, {"tables", {table}}}.dump(2);
  }
  // star is the level the request declares and held the level inside the archive. They are equal
  // unless held is given, which is how a test makes a backup that contradicts its declaration.
  static Json Upload(const std::string& note, int star, bool absolute = false, std::optional<int> held = {}) {
    return {{"cmd", "upload_data"},
            {"data", Archive(note, held.value_or(star))},
            {"star", star},
            {"version", "1"},
            {"abs_upload", absolute}};
  }

  std::unique_ptr<GameServer> server_ = std::make_unique<GameServer>(On(DataFolder::Path()));
  std::string client_ = "192.0.2.1";
  std::map<std::string, std::string> sessions_;
  std::map<std::string, std::string> deviceKeys_;
  int64_t sequence_ = 0;
};

TEST_F(GameServerTest, AnAccountKeepsItsPlayerIdAndNeedsItsPassword) {
  const Json first = Enter("sign_up", "ann", "open sesame");
  ASSERT_GT(first["pid"], 0);
  EXPECT_EQ(first["ip"], "http://kitchen");
  EXPECT_EQ(first["port"], 81);
  // Both commands admit an existing account with its password, and neither gives away the player
  // id when the password is wrong.
  for (const char* cmd : {"login", "sign_up"}) {
    EXPECT_EQ(Enter(cmd, "ann", "open sesame")["pid"], first["pid"]);
    const Json refused = Enter(cmd, "ann", "open barley");
    EXPECT_EQ(refused["rlt"], 1);
    EXPECT_FALSE(refused.contains("pid"));
  }
  for (const auto& file : std::filesystem::directory_iterator(DataFolder::Path())) {
    EXPECT_EQ(Content::Read(file.path()).find("open sesame"), std::string::npos);
  }

  const TemporaryFolder empty;
  // This server has never seen the account. The login creates it and gives the same player id as
  // the first server did.
  server_ = std::make_unique<GameServer>(On(empty.Path()));
  EXPECT_EQ(Enter("login", "ann", "open sesame")["pid"], first["pid"]);
}

TEST_F(GameServerTest, NewAccountsAndWrongPasswordsAreBoundedForEachClientAndAccount) {
  const auto admitted = [&](const std::string& id, const std::string& password) { return Admitted(id, password); };
  // A login with an unknown id signs it up, so these five use up the client's new accounts and the
  // sixth gets 429. Another client still has its own allowance, and after 61 seconds this one may
  // sign up again.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(admitted(fmt::format("guest{}", i), "pw"), "in");
  EXPECT_EQ(admitted("guest5", "pw"), "429");
  EXPECT_EQ(admitted("guest0", "pw"), "in");  // an account that exists is no sign-up
  client_ = "192.0.2.2";
  EXPECT_EQ(admitted("guest5", "pw"), "in");
  client_ = "192.0.2.1";
  Clock::Advance(TimeSpan::FromSeconds(61));
  EXPECT_EQ(admitted("guest6", "pw"), "in");

  // Ten wrong passwords close the account's password login, so even the right one gets 429
  // afterwards, until ten minutes have passed.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(admitted("guest1", "guess"), "wrong");
  EXPECT_EQ(admitted("guest1", "pw"), "429");
  client_ = "192.0.2.3";
  EXPECT_EQ(admitted("guest1", "pw"), "429");  // the account is bounded wherever the guesses come from
  EXPECT_EQ(admitted("guest2", "pw"), "in");
  Clock::Advance(TimeSpan::FromMinutes(10));
  EXPECT_EQ(admitted("guest1", "pw"), "in");

  // And each client, across accounts.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(admitted(fmt::format("guest{}", i % 5), "guess"), "wrong");
  EXPECT_EQ(admitted("guest6", "pw"), "429");
  client_ = "192.0.2.4";
  EXPECT_EQ(admitted("guest6", "pw"), "in");
}

// The key proves the device, so a returning device costs no password's hash: its password is not even looked at. Each
// key lets it in once, and the server's files hold no key, only its digest.
TEST_F(GameServerTest, AReturningDeviceIsLetInOnceByEachKeyItsLastLoginGaveIt) {
  const int ann = Enter("sign_up", "ann", "open sesame")["pid"];
  const std::string first = deviceKeys_["ann"];
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{64}"));
  // The password is wrong on purpose: only the key can have let the device in. The login swaps the
  // key for a new one, which deviceKeys_ now holds.
  EXPECT_EQ(Admitted("ann", "not the password", first), "in");
  const std::string second = deviceKeys_["ann"];
  EXPECT_NE(second, first);
  EXPECT_EQ(As("ann", ann, {{"cmd", "data_info"}})["pid"], ann) << "the key's login signs requests as any other";
  // The used key proves nothing, so the wrong password decides. On the next line the right
  // password decides in the same way.
  EXPECT_EQ(Admitted("ann", "not the password", first), "wrong") << "a key sent again";
  EXPECT_EQ(Admitted("ann", "open sesame", first), "in") << "the password still lets the device in";

  server_ = std::make_unique<GameServer>(On(DataFolder::Path()));
  EXPECT_EQ(Admitted("ann", "not the password", deviceKeys_["ann"]), "in") << "after a restart";
  for (const auto& file : std::filesystem::directory_iterator(DataFolder::Path())) {
    for (const std::string& key : {first, second, deviceKeys_["ann"]})
      EXPECT_EQ(Content::Read(file.path()).find(key), std::string::npos) << file.path();
  }

  // Someone else's guesses bound the password's tries, not the device's own key.
  client_ = "192.0.2.9";
  // These guesses come without a key. They close the password's way in, even for the right
  // password, while the key goes past that limit.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Admitted("ann", "guess"), "wrong");
  EXPECT_EQ(Admitted("ann", "open sesame"), "429");
  EXPECT_EQ(Admitted("ann", "open sesame", deviceKeys_["ann"]), "in");
}

// Each of these keys falls back on the password: a wrong one is refused and counted as any wrong password.
TEST_F(GameServerTest, AKeyMadeUpUsedPushedOutExpiredOrAnotherAccountsIsNoProof) {
  // Each function spoils a key in its own way and returns it. They are functions because they must
  // run after the loop has built a fresh server and signed ann up.
  const std::pair<const char*, std::function<std::string()>> keys[] = {
      {"made up", [] { return std::string(64, 'a'); }},
      {"used",
       [&] {
         const std::string key = deviceKeys_["ann"];
         Enter("login", "ann", "pw", key);
         return key;
       }},
      {"pushed out by the logins of four more devices",
       [&] {
         const std::string key = deviceKeys_["ann"];
         // The sign-up and these four logins give five keys, and the oldest no longer works: an
         // account keeps the latest four.
         for (int i = 0; i < 4; ++i) Enter("login", "ann", "pw");
         return key;
       }},
      {"a month old",
       [&] {
         Clock::Advance(TimeSpan::FromDays(30) + TimeSpan::FromSeconds(1));
         return deviceKeys_["ann"];
       }},
      {"another account's",
       [&] {
         Enter("sign_up", "bob", "b");
         return deviceKeys_["bob"];
       }},
  };
  for (const auto& [name, keyOf] : keys) {
    SCOPED_TRACE(name);
    // A new folder and server for each case keep the wrong guesses of one case from counting in
    // the next.
    const TemporaryFolder folder;
    server_ = std::make_unique<GameServer>(On(folder.Path()));
    ASSERT_EQ(Enter("sign_up", "ann", "pw")["rlt"], 0);
    const std::string key = keyOf();
    // Ten refusals and then 429 for the right password show that a try with a useless key counts
    // like any other wrong password.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Admitted("ann", "guess", key), "wrong");
    EXPECT_EQ(Admitted("ann", "pw", key), "429");
  }
}

// A device's key spares it the hash, so a client that keeps logging in with a password is flooding the server.
TEST_F(GameServerTest, LoginsWithAPasswordAreBoundedForEachClientAndLoginsWithAKeyAreNot) {
  Enter("sign_up", "ann", "pw");
  // The sign-up and these 59 logins make sixty in one frozen instant, and the next one with a
  // password is refused. The loop starts at 1 to count the sign-up.
  for (int i = 1; i < 60; ++i) ASSERT_EQ(Admitted("ann", "pw"), "in") << i;
  EXPECT_EQ(Admitted("ann", "pw"), "429");
  EXPECT_EQ(Admitted("ann", "pw", deviceKeys_["ann"]), "in");
  client_ = "192.0.2.2";
  EXPECT_EQ(Admitted("ann", "pw"), "in");
  client_ = "192.0.2.1";
  Clock::Advance(TimeSpan::FromSeconds(61));
  EXPECT_EQ(Admitted("ann", "pw"), "in");
}

TEST_F(GameServerTest, AWeakerHashIsMadeStrongAtTheNextGoodLogin) {
  const int pid = Enter("sign_up", "ann", "pw")["pid"];
  // Reads the account through a store of its own, so it sees what has reached the file, not what
  // the running server remembers.
  const auto rounds = [] { return PlayerStore(DataFolder::Path() / "server.db").FindAccount("ann").value().rounds; };
  Options stronger = On(DataFolder::Path());
  stronger.passwordRounds = 20;
  server_ = std::make_unique<GameServer>(stronger);
  // Only a login with the right password gives the server a text it can hash again, so a wrong one
  // must leave the ten rounds alone.
  EXPECT_EQ(Enter("login", "ann", "wrong")["rlt"], 1);
  EXPECT_EQ(rounds(), 10);
  EXPECT_EQ(Enter("login", "ann", "pw")["pid"], pid);
  EXPECT_EQ(rounds(), 20);
  // The new hash must still tell the right password from a wrong one.
  EXPECT_EQ(Enter("login", "ann", "pw")["pid"], pid);
  EXPECT_EQ(Enter("login", "ann", "wrong")["rlt"], 1);
}

// A client that keeps signing up costs the others no waiting: hashing runs beside their requests.
TEST_F(GameServerTest, OtherRequestsGoOnWhileAPasswordIsHashed) {
  Options slow = On(DataFolder::Path());
  // Enough rounds to keep the hash running well past the head start given below; the last check
  // fails the test if it was too quick to prove anything.
  slow.passwordRounds = 6'000'000;
  auto server = std::make_shared<GameServer>(slow);
  // Port 0 lets the system choose a free port, which listener.Port() then tells. Real connections
  // are needed here, because the test is about two requests at the same time.
  const HttpListener listener(server, "127.0.0.1", 0);
  const std::string form = EncodeForm(
      {{"cmd", "sign_up"},
       {"data", Body(Json{{"cmd", "sign_up"}, {"openid", "ann"}, {"passwd", "pw"}, {"token", Token("ann")}}.dump())}});

  httplib::Client signing("127.0.0.1", listener.Port());
  signing.set_read_timeout(30);
  // The engine's clock is frozen in these tests, so real time is measured with the steady clock.
  const auto started = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point signedUp;
  std::thread signUp([&] {
    EXPECT_EQ(signing.Post("/gop", form, "application/x-www-form-urlencoded")->status, 200);
    signedUp = std::chrono::steady_clock::now();
  });
  // Gives the sign-up time to arrive and start hashing before the second request is sent.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  httplib::Client asking("127.0.0.1", listener.Port());
  const auto asked = std::chrono::steady_clock::now();
  const auto time = asking.Get("/time");
  const auto answered = std::chrono::steady_clock::now();
  // The join comes before the checks for two reasons: signedUp is written by the thread and may be
  // read only after it ends, and a failed ASSERT returns at once, which would destroy a running
  // thread and end the program.
  signUp.join();
  ASSERT_TRUE(time);
  EXPECT_EQ(time->status, 200);
  // Measured against the hash itself, so that a busy machine, which slows both, does not decide it.
  EXPECT_LT(answered, signedUp) << "the answer waited for the hash";
  EXPECT_LT(answered - asked, (signedUp - started) / 3);
  EXPECT_GT(signedUp - started, std::chrono::milliseconds(200)) << "the hashing was too quick";
}

TEST_F(GameServerTest, ADamagedFileOfAccountsIsRefusedAtTheStartAndLeftAsItIs) {
  Enter("sign_up", "ann", "pw");
  // The server is stopped first, so that the file is complete and nothing writes to it while it is
  // damaged.
  server_.reset();
  const std::filesystem::path file = DataFolder::Path() / "server.db";
  std::string bytes = Content::Read(file);
  // The first 100 bytes stay as they were, so the start of the file still looks right and the
  // damage lies further in.
  for (size_t i = 100; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(~bytes[i]);
  std::ofstream(file, std::ios::binary) << bytes;
  // The constructor stands outside the try because it must not fail on such a file; Open is what
  // reports it, naming the file.
  GameServer damaged(On(DataFolder::Path()));
  try {
    damaged.Open();
    ADD_FAILURE() << "a damaged file was opened";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("server.db"));
  }
  // The file must be neither repaired nor replaced, so that whoever runs the server can still try
  // to recover it.
  EXPECT_EQ(Content::Read(file), bytes);
}

// Only the secret of a login of the account signs its requests: the salt that ships with the game, another account's
// secret, a token that would outlive what the server allows, and a request sent again are refused.
TEST_F(GameServerTest, RefusesForgedExpiredBorrowedLongLivedAndReplayedTokens) {
  const int ann = Enter("sign_up", "ann", "a")["pid"];
  const int bob = Enter("sign_up", "bob", "b")["pid"];
  const auto status = [&](const std::string& token) {
    // Call sets "status" only for an error, so an answer without it counts as 200.
    return Call("/op", {{"cmd", "data_info"}, {"pid", ann}, {"token", token}}).value("status", 200);
  };

  // A token is good through its last second, and may run up to 300 seconds beyond the hour. One
  // second past either edge is refused below.
  EXPECT_EQ(status(RequestToken("ann", ann, 0)), 200);
  EXPECT_EQ(status(RequestToken("ann", ann, 3600 + 300)), 200);
  const std::string saltSigned = Token(fmt::format("ann:1:1:{}:{}", ann, ++sequence_));
  // Adding the clock to 2^62 still fits 64 bits, so that expiry really lies far ahead.
  // RequestToken("bob", bob) is a good token of bob's, refused because the request names ann's
  // player id.
  for (const std::string& token :
       {RequestToken("ann", ann, -1), RequestToken("ann", ann, 3600 + 301), RequestToken("ann", ann, int64_t{1} << 62),
        saltSigned, RequestToken("ann", ann, 3600, "bob"), RequestToken("bob", bob), RequestToken("bob", ann),
        Token("ann"), std::string()}) {
    EXPECT_EQ(status(token), 403) << token;
  }
  const std::string once = RequestToken("ann", ann);
  EXPECT_EQ(status(once), 200);
  EXPECT_EQ(status(once), 403);
  EXPECT_EQ(Call("/gop", {{"cmd", "login"}, {"openid", "ann"}, {"passwd", "a"}, {"token", Token("bob")}})["status"],
            403);

  // A login's secret lasts a week; the next login gives a new one.
  Clock::Advance(TimeSpan::FromDays(7) + TimeSpan::FromSeconds(1));
  EXPECT_EQ(status(RequestToken("ann", ann)), 403);
  Enter("login", "ann", "a");
  EXPECT_EQ(status(RequestToken("ann", ann)), 200);
}

// A login outlasts a restart of the server, though no file of the server holds its secret; a request sent before the
// restart is not taken again after it. Without the server's key the login is void, and the player logs in anew.
TEST_F(GameServerTest, ALoginOutlastsARestartOfTheServerWhoseFilesHoldNoSecret) {
  const int ann = Enter("sign_up", "ann", "a")["pid"];
  // Kept whole, token included, so that exactly the same request can be sent once before the
  // restart and once after it.
  Json sent = {{"cmd", "data_info"}, {"pid", ann}, {"token", RequestToken("ann", ann)}};
  ASSERT_EQ(Call("/op", sent).value("status", 200), 200);
  for (const auto& file : std::filesystem::directory_iterator(DataFolder::Path())) {
    const std::string bytes = Content::Read(file.path());
    EXPECT_EQ(bytes.find(sessions_["ann"]), std::string::npos) << file.path();
  }

  const auto keyFile = std::filesystem::status(DataFolder::Path() / "session.key");
  EXPECT_EQ(keyFile.permissions() & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);

  server_ = std::make_unique<GameServer>(On(DataFolder::Path()));
  EXPECT_EQ(Call("/op", sent).value("status", 200), 403) << "a request sent again";
  // The old secret still signs after the restart, and the second request shows that the sequence
  // goes on from there.
  EXPECT_EQ(As("ann", ann, {{"cmd", "data_info"}})["pid"], ann);
  EXPECT_EQ(As("ann", ann, {{"cmd", "data_info"}})["pid"], ann);

  // Stopped before its key is removed, so that no running server still holds the key in memory.
  server_.reset();
  std::filesystem::remove(DataFolder::Path() / "session.key");
  server_ = std::make_unique<GameServer>(On(DataFolder::Path()));
  EXPECT_EQ(As("ann", ann, {{"cmd", "data_info"}}).value("status", 200), 403);
  Enter("login", "ann", "a");
  EXPECT_EQ(As("ann", ann, {{"cmd", "data_info"}})["pid"], ann);
}

// An upload that someone kept and sends again does not roll the backup back.
TEST_F(GameServerTest, AnOldUploadSentAgainIsRefused) {
  const int ann = Enter("sign_up", "ann", "a")["pid"];
  Json older = Upload("older", 5);
  older.update({{"pid", ann}, {"token", RequestToken("ann", ann)}});
  // The scrambled text is kept so that the second sending is the same to the byte. Both uploads
  // declare star 5, which the server accepts without force, so the rule against lower levels
  // cannot be what refuses the old one: its used sequence number is.
  const std::string body = Body(older.dump());
  EXPECT_EQ(Post("/op", "upload_data", body).status, 200);
  EXPECT_EQ(As("ann", ann, Upload("newer", 5))["rlt"], 0);
  EXPECT_EQ(Post("/op", "upload_data", body).status, 403);
  EXPECT_EQ(As("ann", ann, {{"cmd", "load_data"}})["data"]["archive"], Archive("newer", 5));
}

TEST_F(GameServerTest, ABackupIsItsOwnersAndOnlyAForcedUploadLowersIt) {
  const int ann = Enter("sign_up", "ann", "a")["pid"];
  const int bob = Enter("sign_up", "bob", "b")["pid"];
  // Quotes, SQL and a character of several bytes must come back unchanged, which shows that the
  // text is stored as data and not run as part of a statement.
  const std::string text = "'); DROP TABLE backups; -- 面";
  EXPECT_EQ(As("ann", ann, Upload(text, 5))["archive_time"], Clock::UnixSeconds());
  // The refusal is an rlt of 1 in a normal answer, not an HTTP error, and the stored backup stays
  // as it was.
  EXPECT_EQ(As("ann", ann, Upload("older", 4))["rlt"], 1);
  EXPECT_EQ(As("ann", ann, {{"cmd", "load_data"}})["data"]["archive"], Archive(text, 5));
  EXPECT_EQ(As("bob", bob, {{"cmd", "data_info"}})["archive_time"], 0);
  EXPECT_EQ(As("bob", bob, {{"cmd", "load_data"}})["rlt"], 1);

  EXPECT_EQ(As("ann", ann, Upload("older", 4, true))["rlt"], 0);
  EXPECT_EQ(As("ann", ann, {{"cmd", "data_info"}})["star"], 4);
}

// Also when forced: the star is what the server tells of the backup before anyone downloads it.
TEST_F(GameServerTest, ABackupThatDoesNotHoldTheLevelItDeclaresIsRefused) {
  const int ann = Enter("sign_up", "ann", "a")["pid"];
  // Lower, negative and one too high: the level inside must equal the declared 10, even though
  // each upload is forced.
  for (const std::optional<int> held : {std::optional(1), std::optional(-1), std::optional(11)}) {
    EXPECT_EQ(As("ann", ann, Upload("forged", 10, true, held))["rlt"], 1) << *held;
  }
  Json withoutProgress = Upload("none", 10, true);
  withoutProgress["data"] = R"({"tables": []})";
  EXPECT_EQ(As("ann", ann, withoutProgress)["rlt"], 1);
  // An archive_time of 0 means no backup is stored, so none of the refused uploads left anything
  // behind.
  EXPECT_EQ(As("ann", ann, {{"cmd", "data_info"}})["archive_time"], 0);
  EXPECT_EQ(As("ann", ann, Upload("true", 10))["rlt"], 0);
}

TEST_F(GameServerTest, MalformedRequestsGetAnErrorAndChangeNothing) {
  const int ann = Enter("sign_up", "ann", "a")["pid"];
  // In turn: nothing at all, no Base64 after the prefix, a list instead of an object, JSON cut
  // short, very deep nesting, a cmd that is no text, and a wrong checksum. The last text adds up
  // to 1900, so its prefix should start with 900, not 999.
  for (const std::string& data :
       {std::string(), std::string("12345!!"), Body("[1]"), Body("{"), Body(std::string(5000, '[')),
        Body(R"({"cmd":7})"), "999" + Body(R"({"cmd":"upload_data"})").substr(3)}) {
    EXPECT_EQ(Post("/op", "upload_data", data).status, 400);
  }
  Json wrongType = Upload("text", 1);
  // 2^40 is a whole number but does not fit 32 bits; it must be refused, not cut down to a smaller
  // star.
  wrongType["star"] = int64_t{1} << 40;
  EXPECT_EQ(As("ann", ann, wrongType)["status"], 400);
  EXPECT_EQ(As("ann", ann, {{"cmd", "gm"}})["status"], 400);
  // The data alone has the greatest size allowed, so the field names around it take the request
  // over the limit.
  EXPECT_EQ(Post("/op", "upload_data", std::string(GameServer::kMaxRequestBytes, 'x')).status, 413);
  EXPECT_EQ(Post("/nowhere", "", "").status, 404);
  EXPECT_EQ(As("ann", ann, {{"cmd", "data_info"}})["archive_time"], 0);
}

// Damaged requests of every kind get an answer or a refusal, never a fault, and take nothing from the account.
TEST_F(GameServerTest, SeededDamageToRequestsIsAnsweredOrRefusedAndLosesNothing) {
  const int ann = Enter("sign_up", "ann", "a")["pid"];
  ASSERT_EQ(As("ann", ann, Upload("kept", 5))["rlt"], 0);
  // The tokens are made once, before the damage, so mutants of one request share a sequence
  // number. The name ends in an underscore because "signed" is a keyword.
  const auto signed_ = [&](Json request) {
    request.update({{"pid", ann}, {"token", RequestToken("ann", ann)}});
    return request;
  };
  const std::pair<std::string, Json> requests[] = {
      {"/gop", {{"cmd", "login"}, {"openid", "ann"}, {"passwd", "a"}, {"token", Token("ann")}}},
      {"/op", signed_({{"cmd", "data_info"}})},
      {"/op", signed_({{"cmd", "load_data"}})},
      {"/op", signed_({{"cmd", "server_time"}})},
  };
  for (const auto& [route, request] : requests) {
    const std::string cmd = request["cmd"];
    const std::string form = EncodeForm({{"cmd", cmd}, {"data", Body(request.dump(2))}});
    std::vector<HttpResponse> answers;
    // Damaged before scrambling, the text gets a matching checksum and reaches the JSON reader.
    // The next loop damages the finished form, which also tries the form, the prefix and the
    // Base64.
    for (const std::string& json : Mutants(request.dump(2), 40)) answers.push_back(Post(route, cmd, Body(json)));
    for (const std::string& body : Mutants(form, 40)) {
      answers.push_back(server_->Handle({"POST", "http://kitchen:81" + route, "", body}));
    }
    for (const HttpResponse& answer : answers)
      EXPECT_LT(answer.status, Wire::kServerFault) << cmd << ": " << answer.body;
  }
  // This login also gives the secret that signs the load after it.
  EXPECT_EQ(Enter("login", "ann", "a")["pid"], ann);
  EXPECT_EQ(As("ann", ann, {{"cmd", "load_data"}})["data"]["archive"], Archive("kept", 5));
}

TEST_F(GameServerTest, KnowsTheShippedSecretsForPublic) {
  const Secrets own = On({}).secrets;
  EXPECT_FALSE(own.HasPublishedValue());
  // Pointers to members let one loop swap a single secret at a time: one shipped value among two
  // own ones is enough to be reported.
  for (const auto secret : {&Secrets::requestKey, &Secrets::bodyKey, &Secrets::salt}) {
    Secrets mixed = own;
    mixed.*secret = Secrets::OfThisBuild().*secret;
    EXPECT_TRUE(mixed.HasPublishedValue());
  }
}

}  // namespace
}  // namespace server
