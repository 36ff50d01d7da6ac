#pragma once

#include <memory>
#include <string>

#include "engine/core/Delegate.h"

// What the game asks of the system that it runs on. This base is the Linux desktop: store pages open through the link
// handler, and there is no account to sign in to.
class Platform {
 public:
  using SignInListener = engine::Delegate<void(bool result, const std::string& msg)>;

  virtual ~Platform() = default;

  static Platform& Current();
  // For a port, or a test.
  static void Install(std::unique_ptr<Platform> platform);

  virtual std::string PackageId() const { return "org.bistrostreet.game"; }
  virtual void OpenStoreLink(const std::string& link);
  // `msg` is the token after a success, and else the reason.
  virtual void SilentSignIn(SignInListener listener) { listener(false, "this system has no sign-in"); }
  virtual void SignOut() {}
};
