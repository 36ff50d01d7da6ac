/*
 * Lets components reach the installed Platform: one opens the store page, the other signs in and
 * keeps the token.
 */
#include "online/platform/PlatformBridges.h"

#include "engine/services/Device.h"
#include "online/platform/Platform.h"

void Comment::Describe(engine::Type<Comment>& type) { type.Base<Component>().Action("Send", &Comment::Send); }

void Comment::Send() {
  Platform& platform = Platform::Current();
  platform.OpenStoreLink(std::string(engine::Device::kStoreLinkPrefix) + platform.PackageId());
}

void GoogleSDK::Describe(engine::Type<GoogleSDK>& type) { type.Base<Component>().Field("debug", &GoogleSDK::m_debug); }

void GoogleSDK::SilentSignIn(engine::Delegate<void(const std::string&)> callback) {
  // Set before the call, because the base Platform answers at once: set afterwards, it would stay
  // true for good.
  isLogining = true;
  // Holds its own copy of `callback`, since a port may answer after this method has returned.
  const auto onComplete = [this, callback](bool result, const std::string& msg) {
    // After a success the message is the token, which no log may hold.
    if (m_debug) engine::Log::Error("result : {}  msg: {}", result ? "True" : "False", result ? "<token>" : msg);
    token_ = result ? msg : "";
    isLogining = false;
    callback(token_);
  };
  Platform::Current().SilentSignIn({this, onComplete});
}

void GoogleSDK::SignOut() { Platform::Current().SignOut(); }
