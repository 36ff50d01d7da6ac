#pragma once

#include "data/protocol/Records.h"
#include "online/net/RPC.h"

// Which answer each request waits for, and which requests leave the screen free.
class NetHandleConfig : public Core::Network::IMessageLockScreen {
 public:
  bool IsLockScreen(std::string_view reqName) const override;
  const std::type_info* GetResType(const std::type_info& reqType) const override;
};

// A shorter list of the names that leave the screen free.
namespace NetRequestUrlConfig {

inline bool IsLockScreen(std::string_view netReq) { return netReq != "NetHandleConfig"; }

}  // namespace NetRequestUrlConfig

// What the game does with an answer, whichever request it came with.
class NetResponse : public Core::Network::INetResponse {
 public:
  void RegisterHandlers() override;

 private:
  void res_sync_stime(const Korvel::res_sync_stime& answer);
  void res_show_error(const Korvel::res_show_error& answer);
  void res_upload_data(const Korvel::res_upload_data& answer);
  void res_copydata(const Korvel::res_copydata& answer);
  // The login acts on these two through its callbacks.
  void res_data_info(const Korvel::res_data_info&) {}
  void res_load_data(const Korvel::res_load_data&) {}
};
