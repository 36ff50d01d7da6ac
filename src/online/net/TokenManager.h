#pragma once

#include <cstdint>
#include <string>

#include "framework/core/singletons/Singleton.h"

// Signs the tokens that requests carry: a digest, then the signed fields, all joined by colons. Each lasts an hour.
class TokenManager : public Korvel::Singleton<TokenManager> {
 public:
  static constexpr int EXP_TIME = 3600;

  // The token for game requests: made from the logged-in identity, and renewed once it has expired.
  std::string GetToken();
  // Makes that token and keeps it.
  std::string MakeToken(const std::string& OpenId, int Gate, int GameId, int pid, int64_t& TokenExp);
  // Renews the kept token, for the identity in `token`, if it has expired.
  void CheckToken(const std::string& token);
  // Drops the kept token, for when the identity changes.
  void ClearToken();

  // The token for one login or sign-up.
  std::string MakeLoginToken(const std::string& OpenId, int64_t& TokenExp);
};
