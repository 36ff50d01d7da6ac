#pragma once

#include <cstdint>
#include <string>

#include "framework/core/singletons/Singleton.h"

// Signs the tokens that requests carry: a digest, then the signed fields, all joined by colons. A login token is signed
// with the salt that the game and its server share; a request token with the secret that the login gave this device,
// and it carries a number that grows with each request, so that none can be sent twice. Its expiry lasts an hour.
class TokenManager : public Korvel::Singleton<TokenManager> {
 public:
  static constexpr int EXP_TIME = 3600;

  // The token for the next game request: made from the logged-in identity, renewed once it has expired, and new for
  // each request.
  std::string GetToken();
  // The secret of the present login, which signs the request tokens.
  void SetSession(std::string secret);
  // Makes that token and keeps it.
  std::string MakeToken(const std::string& OpenId, int Gate, int GameId, int pid, int64_t& TokenExp);
  // Renews the kept token, for the identity in `token`, if it has expired.
  void CheckToken(const std::string& token);
  // Drops the kept token and the login's secret, for when the identity changes.
  void ClearToken();

  // The token for one login or sign-up.
  std::string MakeLoginToken(const std::string& OpenId, int64_t& TokenExp);
};
