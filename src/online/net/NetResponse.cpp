#include "online/net/NetResponse.h"

#include "data/protocol/AccountRecords.h"
#include "data/save/GameDataUploadServer.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/boot/TimeInfo.h"
#include "framework/ui/panels/Toast.h"
#include "online/OnlineTexts.h"
#include "online/net/Net.h"

bool NetHandleConfig::IsLockScreen(std::string_view reqName) const {
  constexpr std::string_view kUnlockScreen[] = {"NetHandleConfig", "req_upload_data", "req_login", "req_sign_up"};
  return std::find(std::begin(kUnlockScreen), std::end(kUnlockScreen), reqName) == std::end(kUnlockScreen);
}

const std::type_info* NetHandleConfig::GetResType(const std::type_info& reqType) const {
  using namespace Korvel;
  const std::pair<const std::type_info&, const std::type_info&> answers[] = {
      {typeid(req_server_time), typeid(res_sync_stime)},
      {typeid(req_data_info), typeid(res_data_info)},
      {typeid(req_load_data), typeid(res_load_data)},
      {typeid(req_antiadition_result), typeid(res_antiadition_result)},
      {typeid(req_bind_account), typeid(res_bind_account)},
      {typeid(req_login), typeid(res_login)},
      {typeid(req_sign_up), typeid(res_sign_up)},
      {typeid(req_upload_data), typeid(res_upload_data)},
  };
  for (const auto& [request, answer] : answers) {
    if (request == reqType) return &answer;
  }
  return nullptr;
}

void NetResponse::RegisterHandlers() {
  Listen(&NetResponse::res_sync_stime);
  Listen(&NetResponse::res_show_error);
  Listen(&NetResponse::res_data_info);
  Listen(&NetResponse::res_load_data);
  Listen(&NetResponse::res_upload_data);
  Listen(&NetResponse::res_copydata);
}

void NetResponse::res_sync_stime(const Korvel::res_sync_stime& answer) { game::time()->SetServerTime(answer.time); }

void NetResponse::res_show_error(const Korvel::res_show_error& answer) { Toast::Show(answer.msg); }

void NetResponse::res_upload_data(const Korvel::res_upload_data& answer) {
  if (answer.rlt != 0) return Toast::Show(OnlineTexts::kUploadFailed);
  game::time()->SetServerTime(answer.archive_time);
  Core::GameModule::Get<GameDataUploadServer>()->UpdateUploadTime();
}

void NetResponse::res_copydata(const Korvel::res_copydata& answer) {
  if (answer.rlt != 0) return;
  Korvel::req_load_data request;
  Net::Send(request);
}
