/*
 * Tests the game's side of the network against a canned HTTP handler and a frozen clock. A message
 * given to Net::Send is signed with a token from TokenManager, scrambled and posted as a form. The
 * answer, lines of Base64 JSON, is handled as Step and RunFor drive the engine, and the callback
 * learns how the request ended. Net, TokenManager and RPC keep their state outside the fixture, so
 * the constructor sets the ids, the address and the session anew for each test. The last tests
 * turn to the game's clock, version numbers and remote settings.
 */
#include "online/net/Net.h"

#include <algorithm>

#include <httplib.h>

#include "data/protocol/Records.h"
#include "engine/core/Json.h"
#include "engine/services/Clock.h"
#include "engine/services/Crypto.h"
#include "engine/services/Strings.h"
#include "engine/web/Web.h"
#include "online/GameTime.h"
#include "online/net/Crypt.h"
#include "online/net/RPC.h"
#include "online/net/RemoteConfig.h"
#include "online/net/TokenManager.h"
#include "server/Secrets.h"
#include "support/EngineTest.h"
#include "support/Mutants.h"

namespace {

using namespace engine;
using namespace Core::Network;
using testing::ElementsAre;

// Keeps the latest request for a test to look at, and gives the same answer to each one until the
// test changes it.
struct CannedServer : HttpHandler {
  HttpResponse Handle(const HttpRequest& request) override {
    last = request;
    return answer;
  }

  HttpRequest last;
  HttpResponse answer;
};

class NetTest : public EngineTest {
 protected:
  NetTest() {
    Clock::Freeze(DateTime::FromUnixSeconds(1'700'000'000));
    Web::UseHandler(server_);
    Spawn(R"(<Node><Net><urls mode="Release" url="http://web"/></Net></Node>)");
    Net::Init();
    Net::instance().pid = 7;
    Net::instance().SetOpenId("ann");
    Net::instance().SetUrl("http://game:1/", Net::EUrlType::GameServer);
    // ClearToken restarts the sequence number, so a test's first request token ends in :1 whatever
    // the test before it sent.
    TokenManager::Instance().ClearToken();
    TokenManager::Instance().SetSession(kSession);
    Step();
  }

  static constexpr const char* kSession = "the login's secret";
  // A request token with its fields: expiry, open id, gate, game id, player id and sequence number.
  static std::string RequestToken(const std::string& fields) {
    // The signature covers the fields exactly as they stand after the colon, so changing one digit
    // of them calls for another signature.
    return Crypto::ToHex(Crypto::HmacSha256(kSession, fields)) + ":" + fields;
  }

  static std::string Line(std::string_view json) { return Crypto::ToBase64(json) + "\n"; }

  // Returns what Send returns: the number that Cancel takes, or -1 without a player id. Endings
  // are appended, so a second ending of one request shows as an extra element. info_ is
  // overwritten at each ending and becomes null when the message is missing or of another class.
  int AskForInfo() {
    Korvel::req_data_info request;
    return Net::Send(request, [this](ERpcResult ending, int, Shared<Korvel::ProtoBase> msg) {
      endings_.push_back(ending);
      info_ = std::dynamic_pointer_cast<Korvel::res_data_info>(msg);
    });
  }

  std::shared_ptr<CannedServer> server_ = std::make_shared<CannedServer>();
  std::vector<ERpcResult> endings_;
  Shared<Korvel::res_data_info> info_;
};

TEST_F(NetTest, ARequestIsIndentedSignedScrambledAndPrefixed) {
  Korvel::req_load_data request;
  Net::Send(request);
  Step(2);
  EXPECT_EQ(server_->last.url, "http://game:1/op");
  EXPECT_EQ(server_->last.FormField("cmd"), "load_data");

  const server::Secrets& secrets = server::Secrets::OfThisBuild();
  const std::string data = server_->last.FormField("data").value();
  // The first five characters are the checksum prefix. The rest is Base64 of the JSON XORed with
  // the key, and the same XOR gives the text back.
  const std::string json = Korvel::Crypt::XOR(Crypto::FromBase64(data.substr(5)).value(), secrets.bodyKey);
  EXPECT_EQ(json, "{\n  \"auto_load\": false,\n  \"token\": \"" + RequestToken("1700003600:ann:0:0:7:1") +
                      "\",\n  \"exp\": 0,\n  \"pid\": 7,\n  \"cmd\": \"load_data\"\n}");
  std::string abc = "abc";
  // The bytes of "abc" add up to 97 + 98 + 99 = 294, the first three digits; the next two may be
  // any. XOR with "k" (0x6B) gives 0A 09 08, which is CgkI in Base64.
  EXPECT_THAT(Korvel::Crypt::EncryptBytes(abc, "k"), testing::MatchesRegex("294[0-9]{2}CgkI"));
}

TEST_F(NetTest, TheCallbackGetsTheFirstAnswerOfItsClassWhateverElseCame) {
  // An unknown command, JSON cut short and an empty line come before the two good answers. None of
  // them stops the lines after it, and the unknown field "extra" does not spoil its message.
  server_->answer.body = Line(R"({"cmd":"unheard_of"})") + Line("{") + "\n" +
                         Line(R"({"cmd":"data_info","star":4,"extra":1})") + Line(R"({"cmd":"data_info","star":9})");
  AskForInfo();
  RunFor(6);
  EXPECT_THAT(endings_, ElementsAre(ERpcResult::Finish));
  EXPECT_EQ(info_->star, 4);
  EXPECT_EQ(TakeErrors().Count(), 2);
}

TEST_F(NetTest, EachKindOfFailureEndsTheRequestOnce) {
  server_->answer.status = 500;
  AskForInfo();
  RunFor(6);
  // AskForInfo runs first and hands Cancel its number. The RunFor after it would bring a second
  // ending if the cancelled request were still waiting for its time-out.
  Net::Cancel(AskForInfo());
  RunFor(6);

  // An answer that cannot be read ends its handling: the good line after it is not handled, and the request ends
  // as its time-out, once.
  server_->answer = {.body = "*** no Base64 ***\n" + Line(R"({"cmd":"data_info","star":4})")};
  TakeErrors();
  AskForInfo();
  Step(3);
  // The two endings are those of the status 500 and of the cancel. The third request is still open
  // here, though its error is already logged.
  EXPECT_EQ(endings_.size(), 2);
  EXPECT_EQ(TakeErrors().Count(), 1);
  RunFor(6);
  EXPECT_EQ(endings_.size(), 3);
  EXPECT_EQ(info_, nullptr);

  // A server that takes the connection and never answers: the time-out ends the request, and the transfer that
  // fails when the connection closes ends nothing more.
  httplib::Server silent;
  // Binding opens the port, but nothing runs the server's loop: the system takes the connection
  // and no answer is ever written.
  const int port = silent.bind_to_any_port("127.0.0.1");
  Web::UseNetwork();
  Net::instance().SetUrl(fmt::format("http://127.0.0.1:{}/", port), Net::EUrlType::GameServer);
  AskForInfo();
  RunFor(6);
  Web::UseHandler(server_);
  Step(3);

  Net::instance().pid = 0;
  // Without a player id the callback runs inside Send, before -1 is returned: no Step follows, and
  // the ending is already in the list.
  EXPECT_EQ(AskForInfo(), -1);
  EXPECT_THAT(endings_, ElementsAre(ERpcResult::FinishNoResult, ERpcResult::Cancel, ERpcResult::Timeout,
                                    ERpcResult::Timeout, ERpcResult::UnknownError));
}

TEST_F(NetTest, AHandlerThatFailsEndsTheHandlingOfItsAnswerAndTheRequestEndsAtItsTimeOut) {
  // Handlers are found by the answer's cmd with "res_" before it, so the line with "login" reaches
  // this one.
  RPC::Instance().Add("res_login", [](Korvel::ProtoBase&) { throw std::runtime_error("the handler failed"); });
  server_->answer = {.body = Line(R"({"cmd":"login","rlt":0})") + Line(R"({"cmd":"data_info","star":4})")};
  TakeErrors();
  AskForInfo();
  Step(3);
  EXPECT_TRUE(endings_.empty());
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("the handler failed")));
  RunFor(6);
  EXPECT_THAT(endings_, ElementsAre(ERpcResult::Timeout));
  EXPECT_EQ(info_, nullptr);
  // The RPC instance is shared, so a handler left behind would throw in later tests that receive a
  // login answer.
  RPC::Instance().Remove("res_login");
}

// An answer that cannot be read is logged without the secrets it carries, whole or cut off mid-value.
TEST_F(NetTest, AnUnreadableAnswerIsLoggedWithoutItsSecrets) {
  // The first line is whole JSON with a word where rlt is otherwise a number; the second stops
  // inside the session's value. Searching for "s3c" finds the full secret as well as its cut-off
  // start.
  server_->answer.body = Line(R"({"cmd":"login","rlt":"one","session":"s3cret","device_key":"k3y"})") +
                         Line(R"({"cmd":"login","session":"s3c)");
  TakeErrors();
  AskForInfo();
  RunFor(6);
  const engine::List<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.Count(), 2);
  for (const std::string& error : errors) {
    EXPECT_THAT(error, testing::HasSubstr(R"("session":"***)"));
    EXPECT_THAT(error, testing::Not(testing::HasSubstr("s3c")));
    EXPECT_THAT(error, testing::Not(testing::HasSubstr("k3y")));
  }
}

// However an answer is damaged, its request ends once: at once, or by its time-out when a line is no Base64.
TEST_F(NetTest, SeededDamageToAnAnswerEndsItsRequestOnce) {
  const std::string json = R"({"cmd":"data_info","star":4,"archive_time":1700000000})";
  std::vector<std::string> bodies;
  // These mutants are damaged before encoding, so each line is still Base64 and the damage reaches
  // the JSON reader. The next loop damages the encoded line itself.
  for (const std::string& mutant : Mutants(json, 150)) bodies.push_back(Line(mutant));
  for (const std::string& mutant : Mutants(Line(json), 150)) bodies.push_back(mutant);
  for (const std::string& body : bodies) {
    server_->answer.body = body;
    endings_.clear();
    AskForInfo();
    RunFor(6);
    // A mutant may hold line feeds of its own, so each piece is checked. Empty pieces count as
    // readable, because the reader skips them.
    const bool readable = std::ranges::all_of(engine::Split(body, '\n'), [](const std::string& line) {
      return line.empty() || Crypto::FromBase64(line).has_value();
    });
    const testing::Matcher<ERpcResult> ending =
        readable ? testing::Matcher<ERpcResult>(testing::Ne(ERpcResult::Timeout)) : ERpcResult::Timeout;
    EXPECT_THAT(endings_, ElementsAre(ending)) << body;
    TakeErrors();
    TakeFaults();
  }
}

TEST_F(NetTest, ACallbackThatThrowsIsNotRunAgainByTheTimeOut) {
  int calls = 0;
  Korvel::req_data_info request;
  // The count goes up before the throw, so a second run would show as 2 even though each run
  // fails.
  Net::Send(request, [&] { throw Error(std::to_string(++calls)); });
  RunFor(6);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(TakeFaults().Count(), 1);
}

// Each request has a token of its own, which no second request can pass for.
TEST_F(NetTest, ATokenIsRenewedOnlyAfterItsLastSecondKeepsItsIdentityAndCountsEachRequest) {
  TokenManager& tokens = TokenManager::Instance();
  EXPECT_EQ(tokens.GetToken(), RequestToken("1700003600:ann:0:0:7:1"));
  Net::instance().pid = 8;
  // The clock now equals the expiry, 1700000000 + 3600, and the token still holds. One second
  // later it is renewed to 1700003601 + 3600 = 1700007201. Both keep player 7, although pid is 8
  // by now; only ClearToken makes the next token take the new id.
  Clock::Advance(TimeSpan::FromSeconds(3600));
  EXPECT_EQ(tokens.GetToken(), RequestToken("1700003600:ann:0:0:7:2"));
  Clock::Advance(TimeSpan::FromSeconds(1));
  EXPECT_EQ(tokens.GetToken(), RequestToken("1700007201:ann:0:0:7:3"));
  tokens.ClearToken();
  EXPECT_THAT(tokens.GetToken(), testing::EndsWith(":8:1"));
}

TEST_F(NetTest, TokensMadeAfterTheThirtyTwoBitSecondsRunOutKeepTheirTrueExpiry) {
  // A quarter of an hour before 2038-01-19 03:14:07 UTC.
  Clock::Freeze(DateTime::FromUnixSeconds(2'147'482'800));
  TokenManager& tokens = TokenManager::Instance();
  int64_t expiry = 0;
  // The expiry is 2147482800 + 3600 = 2147486400, beyond the largest signed 32-bit number,
  // 2147483647. A login token has only the expiry and the open id as its fields.
  EXPECT_THAT(tokens.MakeLoginToken("ann", expiry), testing::EndsWith(":2147486400:ann"));
  EXPECT_EQ(expiry, 2'147'486'400);

  tokens.ClearToken();
  tokens.SetSession(kSession);
  EXPECT_EQ(tokens.GetToken(), RequestToken("2147486400:ann:0:0:7:1"));
  Clock::Advance(TimeSpan::FromSeconds(3601));
  EXPECT_EQ(tokens.GetToken(), RequestToken("2147490001:ann:0:0:7:2"));
  EXPECT_EQ(GameTime::DateTimeToTimeStamp(GameTime::UtcNow()), 2'147'486'401);
}

// The server's seconds and backup times after 2038-01-19 still fit the answers.
TEST_F(NetTest, AnswersHoldTimesPastTheThirtyTwoBitSeconds) {
  // The low 32 bits of 2^32 are all zero, so a field cut to 32 bits would read 0 instead of this
  // time.
  constexpr int64_t kAfter2038 = int64_t{1} << 32;
  EXPECT_EQ(FromJson<Korvel::res_sync_stime>(R"({"time": 4294967296})").time, kAfter2038);
  EXPECT_EQ(FromJson<Korvel::res_data_info>(R"({"archive_time": 4294967296})").archive_time, kAfter2038);
  EXPECT_EQ(FromJson<Korvel::res_upload_data>(R"({"archive_time": 4294967296})").archive_time, kAfter2038);
}

TEST_F(NetTest, TheGameClockFollowsTheServerAndIgnoresTheDevicesDate) {
  // The server gives milliseconds, here with white space around them: 1800000000 seconds, which is
  // 2027-01-15 08:00:00 UTC.
  server_->answer.body = " 1800000000000\n";
  Spawn("<Node><GameTime/></Node>");
  EXPECT_FALSE(GameTime::isValid());
  Step(3);
  ASSERT_TRUE(GameTime::isValid());
  // Setting the device's date must change nothing, while the two seconds that pass must count.
  // Now() reads eight hours ahead of UTC, hence 16:00:02, yet it and UtcNow() give the same time
  // stamp.
  Clock::SetUtcNow(DateTime(2050, 1, 1));
  Clock::Advance(TimeSpan::FromSeconds(2));
  EXPECT_EQ(GameTime::Now().ToString(), "2027-01-15 16:00:02");
  EXPECT_EQ(GameTime::DateTimeToTimeStamp(GameTime::Now()), 1'800'000'002);
  EXPECT_EQ(GameTime::DateTimeToTimeStamp(GameTime::UtcNow()), 1'800'000'002);

  // What a player reads is in the player's own zone; the game's resets keep to its own.
  TimeZone::SetFixedOffset(TimeSpan(-5, 0, 0));
  EXPECT_EQ(GameTime::PlayerNow().ToString(), "2027-01-15 03:00:02");
  EXPECT_EQ(GameTime::ForPlayer(GameTime::UtcNow()).ToString(), "2027-01-15 03:00:02");
  EXPECT_EQ(GameTime::Now().ToString(), "2027-01-15 16:00:02");
  // The zone was set by a static call, not on the fixture, so it is put back for the tests that
  // follow.
  TimeZone::SetFixedOffset({});
}

TEST_F(NetTest, VersionsBecomeComparableNumbers) {
  // Parts weigh powers of 1000: 1.2.3 is 1 * 1000000 + 2 * 1000 + 3. Empty parts are dropped and
  // fewer than three are filled up with zeros, so 1..2 counts as 1.2.0. The five-part case gives
  // the single-precision number nearest to 10^12. Text that is no number, or a result too large
  // for 64 bits, gives 0.
  const std::pair<const char*, int64_t> cases[] = {{"", 0},
                                                   {"1.2.3", 1'002'003},
                                                   {"1..2", 1'002'000},
                                                   {"1.2.3.4", 1'002'003'004},
                                                   {"1.0.0.0.0", 999'999'995'904},
                                                   {"1.2b", 0},
                                                   {"9999999999999999.0", 0},
                                                   {"1.1.1.1.1.1.1.1.1", 0}};
  for (const auto& [text, number] : cases) EXPECT_EQ(Net::ToVersion(text), number) << text;
}

TEST_F(NetTest, RemoteSettingsAreReplacedWhole) {
  // The second text does not name "unselected", so the 9 must be gone and the default, 3, must be
  // back; merging the two texts would keep the 9.
  RemoteConfig::SetData(R"({"unselected":9})");
  RemoteConfig::SetData(R"({"shopAdInterval":30,"cdkItems":[{"cdkey":"a","num":[2]}]})");
  EXPECT_EQ(RemoteConfig::Instance().ShopAdInterval(), 30);
  EXPECT_EQ(RemoteConfig::Instance().Unselected(), 3);
  EXPECT_EQ(RemoteConfig::Instance().CDKItems()[0].Num()[0], 2);
}

}  // namespace
