#include "online/net/TokenManager.h"

#include "engine/services/Crypto.h"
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
  std::string identity;  // the expiry and the fields after it, as the present token signs them
  std::string session;
  int64_t sequence = 0;
};

KeptToken& Kept() { return engine::PerRun<KeptToken>(); }

int64_t NowSeconds() { return GameTime::DateTimeToTimeStamp(GameTime::UtcNow()); }

std::string Signed(const std::string& fields) {
  return CryptographHelper::Md5String(fields + ":" + server::Secrets::OfThisBuild().salt) + ":" + fields;
}

// The kept identity with the next sequence number, signed with the login's secret.
std::string NextRequestToken() {
  KeptToken& kept = Kept();
  const std::string fields = fmt::format("{}:{}", kept.identity, ++kept.sequence);
  kept.mCurToken = engine::Crypto::ToHex(engine::Crypto::HmacSha256(kept.session, fields)) + ":" + fields;
  return kept.mCurToken;
}

}  // namespace

std::string TokenManager::GetToken() {
  const int64_t used = Kept().sequence;
  if (!Kept().mCurToken.empty()) CheckToken(Kept().mCurToken);
  // A renewal has just made the next token.
  if (!Kept().mCurToken.empty()) return Kept().sequence == used ? NextRequestToken() : Kept().mCurToken;
  const Net& net = Net::instance();
  int64_t expiry = 0;
  return MakeToken(net.Openid(), net.gate, net.gameid, net.pid, expiry);
}

void TokenManager::SetSession(std::string secret) { Kept().session = std::move(secret); }

std::string TokenManager::MakeToken(const std::string& OpenId, int Gate, int GameId, int pid, int64_t& TokenExp) {
  TokenExp = NowSeconds() + EXP_TIME;
  Kept().identity = fmt::format("{}:{}:{}:{}:{}", TokenExp, OpenId, Gate, GameId, pid);
  Kept().mTokenValidTime = TokenExp;
  return NextRequestToken();
}

void TokenManager::CheckToken(const std::string& token) {
  if (Kept().mTokenValidTime >= NowSeconds()) return;
  enum Field { kDigest, kExpiry, kOpenId, kGate, kGameId, kPid, kSequence, kFieldCount };
  const std::vector<std::string> fields = engine::Split(token, ':');
  // A token that cannot be renewed is made afresh from the identity that Net holds.
  if (fields.size() != kFieldCount) return Kept().mCurToken.clear();
  const auto gate = engine::ParseInt(fields[kGate]);
  const auto gameId = engine::ParseInt(fields[kGameId]);
  const auto pid = engine::ParseInt(fields[kPid]);
  if (!gate || !gameId || !pid) return Kept().mCurToken.clear();
  int64_t expiry = 0;
  MakeToken(fields[kOpenId], *gate, *gameId, *pid, expiry);
}

void TokenManager::ClearToken() { Kept() = {}; }

std::string TokenManager::MakeLoginToken(const std::string& OpenId, int64_t& TokenExp) {
  TokenExp = NowSeconds() + EXP_TIME;
  return Signed(fmt::format("{}:{}", TokenExp, OpenId));
}
