/*
 * Owns the login's chain of states and answers their questions about the local record and the
 * cloud's. RequestLogin starts the chain from its beginning, and LoginResult decides whether the
 * manager stays registered for periodic updates. The comparisons read the record through
 * AccountManager each time, so they follow it from the early copy to the loaded save.
 */
#include "online/login/LoginManager.h"

#include "data/save/sections/SmallSections.h"
#include "framework/core/update/UpdateSystem.h"
#include "online/login/AccountManager.h"
#include "online/login/LoginStates.h"

namespace GameLogic {
namespace {

constexpr int kRetryFrames = 180;

engine::Shared<VerifyData> Local() { return AccountManager::Instance().verifyData(); }

}  // namespace

LoginManager::LoginManager() : _flow(Core::Entity::Pop<Core::WorkFlow>()) {
  _flow->AddState<ReqLoginState>()->mgr = this;
  _flow->AddState<ReqPlayerInfoState>()->mgr = this;
  _flow->AddState<ReqServerDataState>()->mgr = this;
  _flow->AddState<LoginFinishState>()->mgr = this;
  _flow->AddState<LoginFailState>()->mgr = this;
}

void LoginManager::RequestLogin(Core::Network::RpcResult callback) {
  onLoginAction = std::move(callback);
  _flow->Restart();
}

void LoginManager::LoginResult(bool isSuccess) {
  if (isSuccess) {
    game::update().Remove(this);
  } else if (!std::exchange(isLoopLogin, true)) {
    // isLoopLogin turns true at the first failure, so further failures in a row do not register
    // the manager twice.
    game::update().Add(this, kRetryFrames);
  }
}

bool LoginManager::IsHaveCloudData(const Korvel::res_data_info& info) { return info.archive_time > 0; }

bool LoginManager::IsHaveLocalData() { return Local()->IsHaveData(); }

bool LoginManager::AccountIsSameWithCloud(const Korvel::res_data_info& info) { return info.pid == Local()->pid; }

// Equal levels do not count as higher: local 12 against a star of 12 gives false, against 13 true.
bool LoginManager::IsCloudDataHigh(const Korvel::res_data_info& info) { return Local()->level < info.star; }

bool LoginManager::IsHaveAccountSign() { return Local()->pid > 0; }

}  // namespace GameLogic
