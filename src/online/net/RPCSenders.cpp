#include "online/net/RPCSenders.h"

#include "data/protocol/Records.h"
#include "data/save/GameData.h"
#include "data/save/sections/SmallSections.h"
#include "engine/core/Application.h"
#include "framework/core/pools/PoolData.h"
#include "online/net/Net.h"
#include "online/net/NetData.h"
#include "online/net/RPC.h"
#include "online/net/TokenManager.h"

namespace Core {
namespace {

constexpr int kLoginTimeout = 2;
constexpr int kSignUpTimeout = 5;

// There is no player id yet, so these go to the gateway under a login token.
template <class Request>
int SendToGateway(Request& request, const std::string& uId, const std::string& passwd, Network::RpcResult callback,
                  int timeout) {
  request.openid = uId;
  request.passwd = passwd;
  request.token = TokenManager::Instance().MakeLoginToken(uId, request.exp);
  request.urlType = Korvel::ReqProtoBase::kGateway;
  return Network::RPC::Instance().Send("gop", request, std::move(callback), timeout);
}

}  // namespace

void RPCCommon::ReqSyncTime() {
  if (!NetData::Instance().Connected) return;
  Korvel::req_server_time request;
  Net::Send(request);
}

void RPCGameData::DoUploadData(bool verifyLevel) {
  UploadData(GameData::Instance().SaveNetData(), GameData::VerifyData()->level, verifyLevel);
}

void RPCGameData::UploadData(std::string netData, int star, bool verifyLevel) {
  Korvel::req_upload_data request;
  request.data = std::move(netData);
  request.version = engine::Application::Version();
  request.star = star;
  request.abs_upload = !verifyLevel;
  Net::Send(request);
}

void RPCGameData::DownloadData(Network::RpcResult callback) {
  Korvel::req_load_data request;
  request.auto_load = true;
  Net::Send(request, std::move(callback));
}

int RPCLogin::Login(const std::string& uId, const std::string& passwd, const std::string& deviceKey,
                    Network::RpcResult callback) {
  auto& request = *game::poolData().Pop<Korvel::req_login>();
  request.chanel = Net::instance().Channel();
  request.device_key = deviceKey.empty() ? Korvel::ProtoText() : Korvel::ProtoText(deviceKey);
  return SendToGateway(request, uId, passwd, std::move(callback), kLoginTimeout);
}

int RPCLogin::SignUp(const std::string& uId, const std::string& passwd, Network::RpcResult callback) {
  return SendToGateway(*game::poolData().Pop<Korvel::req_sign_up>(), uId, passwd, std::move(callback), kSignUpTimeout);
}

}  // namespace Core
