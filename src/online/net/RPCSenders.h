#pragma once

#include <string>

#include "online/net/RpcResult.h"

// The requests that the game makes of its server.

namespace Core::RPCCommon {

// Asks for the server's time; silent until the game server has answered once.
void ReqSyncTime();

}  // namespace Core::RPCCommon

namespace Core::RPCGameData {

// Uploads the loaded save. Without `verifyLevel` it replaces even a backup of a higher level.
void DoUploadData(bool verifyLevel);
void UploadData(std::string netData, int star, bool verifyLevel);
void DownloadData(Network::RpcResult callback);

}  // namespace Core::RPCGameData

namespace Core::RPCLogin {

// Both give the request's id. `deviceKey` is what the last login gave this device, or empty.
int Login(const std::string& uId, const std::string& passwd, const std::string& deviceKey, Network::RpcResult callback);
int SignUp(const std::string& uId, const std::string& passwd, Network::RpcResult callback);

}  // namespace Core::RPCLogin
