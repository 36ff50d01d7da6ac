#include "online/net/TokenManager.h"

#include "engine/services/Strings.h"
#include "online/GameTime.h"
#include "online/net/CryptographHelper.h"
#include "online/net/Net.h"
#include "server/Secrets.h"

namespace {

// Outlives the manager, which a restart drops.
struct KeptToken {
  std::string mCurToken;
  int64_t mTokenValidTime = 0;
};

KeptToken& Kept() { return engine::PerRun<KeptToken>(); }

int64_t NowSeconds() { return GameTime::DateTimeToTimeStamp(GameTime::UtcNow()); }

std::string Signed(const std::string& fields) {
  return CryptographHelper::Md5String(fields + ":" + server::Secrets::OfThisBuild().salt) + ":" + fields;
}

}  // namespace

std::string TokenManager::GetToken() {
  if (!Kept().mCurToken.empty()) CheckToken(Kept().mCurToken);
  if (!Kept().mCurToken.empty()) return Kept().mCurToken;
  const Net& net = Net::instance();
  int64_t expiry = 0;
  return MakeToken(net.Openid(), net.gate, net.gameid, net.pid, expiry);
}

std::string TokenManager::MakeToken(const std::string& OpenId, int Gate, int GameId, int pid, int64_t& TokenExp) {
  TokenExp = NowSeconds() + EXP_TIME;
  Kept() = {Signed(fmt::format("{}:{}:{}:{}:{}", TokenExp, OpenId, Gate, GameId, pid)), TokenExp};
  return Kept().mCurToken;
}

void TokenManager::CheckToken(const std::string& token) {
  if (Kept().mTokenValidTime >= NowSeconds()) return;
  enum Field { kDigest, kExpiry, kOpenId, kGate, kGameId, kPid, kFieldCount };
  const std::vector<std::string> fields = engine::Split(token, ':');
  if (fields.size() != kFieldCount) return ClearToken();
  const auto gate = engine::ParseInt(fields[kGate]);
  const auto gameId = engine::ParseInt(fields[kGameId]);
  const auto pid = engine::ParseInt(fields[kPid]);
  if (!gate || !gameId || !pid) return ClearToken();
  int64_t expiry = 0;
  MakeToken(fields[kOpenId], *gate, *gameId, *pid, expiry);
}

void TokenManager::ClearToken() { Kept() = {}; }

std::string TokenManager::MakeLoginToken(const std::string& OpenId, int64_t& TokenExp) {
  TokenExp = NowSeconds() + EXP_TIME;
  return Signed(fmt::format("{}:{}", TokenExp, OpenId));
}
