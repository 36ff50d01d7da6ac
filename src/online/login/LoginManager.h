#pragma once

#include "framework/core/boot/IFramework.h"
#include "online/net/RpcResult.h"

namespace Core {
class WorkFlow;
}
namespace Korvel {
struct res_data_info;
}

namespace GameLogic {

// Signs the current account up or in, and settles which save the player goes on with. When a login fails the game
// starts offline, and this keeps trying behind it.
class LoginManager : public Core::IFrameworkModule {
 public:
  LoginManager();

  // Starts over. The callback comes after success and failure alike, but not while the login waits for the player.
  void RequestLogin(Core::Network::RpcResult callback);
  // A success ends the retries; the first failure since ResetData starts them.
  void LoginResult(bool isSuccess);
  void ResetData() { isLoopLogin = false; }
  void OnUpdate() { RequestLogin({}); }

  void EnterGame() { ReleaseCaller(); }
  void LoginFail() { ReleaseCaller(); }

  // How the server's backup stands to the local save.
  static bool IsHaveCloudData(const Korvel::res_data_info& info);
  static bool IsHaveLocalData();
  static bool AccountIsSameWithCloud(const Korvel::res_data_info& info);
  static bool IsCloudDataHigh(const Korvel::res_data_info& info);
  static bool IsHaveAccountSign();

 private:
  void ReleaseCaller() const { onLoginAction(Core::Network::ERpcResult::Finish, 0, {}); }

  engine::Ref<Core::WorkFlow> _flow;
  Core::Network::RpcResult onLoginAction;
  bool isLoopLogin = false;
};

}  // namespace GameLogic
