#pragma once

#include <string>

#include "framework/core/singletons/ComponentSingleton.h"

// Opens the game's page in the store, where the player can rate it.
class Comment : public Korvel::ComponentSingleton<Comment> {
 public:
  static void Describe(engine::Type<Comment>& type);

  void Send();
};

// Signs in to the platform's account without asking the player.
class GoogleSDK : public Korvel::ComponentSingleton<GoogleSDK> {
 public:
  static void Describe(engine::Type<GoogleSDK>& type);

  // The callback gets the token, which is empty after a failure.
  void SilentSignIn(engine::Delegate<void(const std::string& token)> callback);
  void SignOut();
  bool IsLogining() const { return isLogining; }
  const std::string& Token() const { return token_; }

 private:
  bool m_debug = false;
  bool isLogining = false;
  std::string token_;
};
