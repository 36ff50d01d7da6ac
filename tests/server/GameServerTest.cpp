#include "server/GameServer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Content.h"
#include "engine/services/Clock.h"
#include "engine/services/Crypto.h"
#include "engine/services/DataFolder.h"
#include "support/EngineTest.h"
#include "support/Mutants.h"

namespace server {
namespace {

using namespace engine;
using Wire::Json;

class GameServerTest : public EngineTest {
 protected:
  GameServerTest() { Clock::Freeze(DateTime::Parse("2026-01-05T09:00:00Z")); }

  static Options On(const std::filesystem::path& folder) {
    return {.dataFolder = folder, .secrets = {"requestkeys", "bodykeys", "extra salty"}, .passwordRounds = 10};
  }

  static std::string Token(const std::string& identity, int lifetime = 3600, std::string_view salt = "extra salty") {
    const std::string fields = fmt::format("{}:{}", Clock::UnixSeconds() + lifetime, identity);
    return Crypto::Md5Hex(fmt::format("{}:{}", fields, salt)) + ":" + fields;
  }

  static std::string Body(std::string text) {
    int sum = 0;
    for (const unsigned char byte : text) sum += byte;
    for (size_t i = 0; i < text.size(); ++i) text[i] ^= "bodykeys"[i % 8];
    return fmt::format("{:05}{}", sum % 1000 * 100 + 7, Crypto::ToBase64(text));
  }

  HttpResponse Post(const std::string& route, const std::string& cmd, const std::string& data) {
    return server_->Handle({"POST", "http://kitchen:81" + route, "", EncodeForm({{"cmd", cmd}, {"data", data}})});
  }

  // The answer, or {"status": N} for an error.
  Json Call(const std::string& route, const Json& request) {
    const HttpResponse response = Post(route, request["cmd"], Body(request.dump(2)));
    return response.status == 200 ? Json::parse(Crypto::FromBase64(response.body).value())
                                  : Json{{"status", response.status}};
  }

  Json Enter(const std::string& cmd, const std::string& id, const std::string& password) {
    return Call("/gop", {{"cmd", cmd}, {"openid", id}, {"passwd", password}, {"token", Token(id)}});
  }

  Json As(const std::string& id, int pid, Json request) {
    request.update({{"pid", pid}, {"token", Token(fmt::format("{}:1:1:{}", id, pid))}});
    return Call("/op", request);
  }

  static Json Upload(const std::string& text, int star, bool absolute = false) {
    return {{"cmd", "upload_data"}, {"data", text}, {"star", star}, {"version", "1"}, {"abs_upload", absolute}};
  }

  std::unique_ptr<GameServer> server_ = std::make_unique<GameServer>(On(DataFolder::Path()));
};

TEST_F(GameServerTest, AnAccountKeepsItsPlayerIdAndNeedsItsPassword) {
  const Json first = Enter("sign_up", "ann", "open sesame");
  ASSERT_GT(first["pid"], 0);
  EXPECT_EQ(first["ip"], "http://kitchen");
  EXPECT_EQ(first["port"], 81);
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
  server_ = std::make_unique<GameServer>(On(empty.Path()));
  EXPECT_EQ(Enter("login", "ann", "open sesame")["pid"], first["pid"]);
}

TEST_F(GameServerTest, RefusesForgedExpiredAndBorrowedTokens) {
  const int ann = Enter("sign_up", "ann", "a")["pid"];
  const int bob = Enter("sign_up", "bob", "b")["pid"];
  const std::string annsIdentity = fmt::format("ann:1:1:{}", ann);
  const auto status = [&](const std::string& token) {
    return Call("/op", {{"cmd", "data_info"}, {"pid", ann}, {"token", token}}).value("status", 200);
  };

  EXPECT_EQ(status(Token(annsIdentity, 0)), 200);
  for (const std::string& token :
       {Token(annsIdentity, -1), Token(annsIdentity, 60, "other salts"), Token("ann"),
        Token(fmt::format("bob:1:1:{}", bob)), Token(fmt::format("bob:1:1:{}", ann)), std::string()}) {
    EXPECT_EQ(status(token), 403) << token;
  }
  EXPECT_EQ(Call("/gop", {{"cmd", "login"}, {"openid", "ann"}, {"passwd", "a"}, {"token", Token("bob")}})["status"],
            403);
}

TEST_F(GameServerTest, ABackupIsItsOwnersAndOnlyAForcedUploadLowersIt) {
  const int ann = Enter("sign_up", "ann", "a")["pid"];
  const int bob = Enter("sign_up", "bob", "b")["pid"];
  const std::string text = "'); DROP TABLE backups; -- 面";
  EXPECT_EQ(As("ann", ann, Upload(text, 5))["archive_time"], Clock::UnixSeconds());
  EXPECT_EQ(As("ann", ann, Upload("older", 4))["rlt"], 1);
  EXPECT_EQ(As("ann", ann, {{"cmd", "load_data"}})["data"]["archive"], text);
  EXPECT_EQ(As("bob", bob, {{"cmd", "data_info"}})["archive_time"], 0);
  EXPECT_EQ(As("bob", bob, {{"cmd", "load_data"}})["rlt"], 1);

  EXPECT_EQ(As("ann", ann, Upload("older", 4, true))["rlt"], 0);
  EXPECT_EQ(As("ann", ann, {{"cmd", "data_info"}})["star"], 4);
}

TEST_F(GameServerTest, MalformedRequestsGetAnErrorAndChangeNothing) {
  const int ann = Enter("sign_up", "ann", "a")["pid"];
  for (const std::string& data :
       {std::string(), std::string("12345!!"), Body("[1]"), Body("{"), Body(std::string(5000, '[')),
        Body(R"({"cmd":7})"), "999" + Body(R"({"cmd":"upload_data"})").substr(3)}) {
    EXPECT_EQ(Post("/op", "upload_data", data).status, 400);
  }
  Json wrongType = Upload("text", 1);
  wrongType["star"] = int64_t{1} << 40;
  EXPECT_EQ(As("ann", ann, wrongType)["status"], 400);
  EXPECT_EQ(As("ann", ann, {{"cmd", "gm"}})["status"], 400);
  EXPECT_EQ(Post("/op", "upload_data", std::string(GameServer::kMaxRequestBytes, 'x')).status, 413);
  EXPECT_EQ(Post("/nowhere", "", "").status, 404);
  EXPECT_EQ(As("ann", ann, {{"cmd", "data_info"}})["archive_time"], 0);
}

// Damaged requests of every kind get an answer or a refusal, never a fault, and take nothing from the account.
TEST_F(GameServerTest, SeededDamageToRequestsIsAnsweredOrRefusedAndLosesNothing) {
  const int ann = Enter("sign_up", "ann", "a")["pid"];
  ASSERT_EQ(As("ann", ann, Upload("kept", 5))["rlt"], 0);
  const auto signed_ = [&](Json request) {
    request.update({{"pid", ann}, {"token", Token(fmt::format("ann:1:1:{}", ann))}});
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
    for (const std::string& json : Mutants(request.dump(2), 40)) answers.push_back(Post(route, cmd, Body(json)));
    for (const std::string& body : Mutants(form, 40)) {
      answers.push_back(server_->Handle({"POST", "http://kitchen:81" + route, "", body}));
    }
    for (const HttpResponse& answer : answers)
      EXPECT_LT(answer.status, Wire::kServerFault) << cmd << ": " << answer.body;
  }
  EXPECT_EQ(Enter("login", "ann", "a")["pid"], ann);
  EXPECT_EQ(As("ann", ann, {{"cmd", "load_data"}})["data"]["archive"], "kept");
}

TEST_F(GameServerTest, KnowsTheShippedSecretsForPublic) {
  const Secrets own = On({}).secrets;
  EXPECT_FALSE(own.HasPublishedValue());
  for (const auto secret : {&Secrets::requestKey, &Secrets::bodyKey, &Secrets::salt}) {
    Secrets mixed = own;
    mixed.*secret = Secrets::OfThisBuild().*secret;
    EXPECT_TRUE(mixed.HasPublishedValue());
  }
}

}  // namespace
}  // namespace server
