#include "data/save/GameDataUploadServer.h"

#include "data/save/GameData.h"
#include "data/save/sections/SmallSections.h"
#include "engine/core/Log.h"
#include "engine/services/Strings.h"
#include "engine/storage/Settings.h"
#include "framework/core/boot/TimeInfo.h"
#include "online/GameTime.h"
#include "online/net/NetData.h"
#include "online/net/RPCSenders.h"

namespace {

constexpr std::string_view kLastUploadSetting = "key_last_upload_time";

}  // namespace

void GameDataUploadServer::OnAwake() {
  lastUploadTime = engine::ParseLong(engine::Settings::GetString(kLastUploadSetting)).value_or(0);
}

void GameDataUploadServer::TryUploadData(bool force, bool verifyLevel) {
  if (GameData::Instance().IsAwaitingRestart()) return;
  if (CheckSave(lastUploadTime, force)) Core::RPCGameData::DoUploadData(verifyLevel);
}

bool GameDataUploadServer::CheckSave(int64_t upload_time, bool force) const {
  if (force) return true;
  const NetData& server = NetData::Instance();
  if (!server.Connected || server.ServerStarLevel > GameData::VerifyData()->level) return false;
  // A record that disagrees with its progress, as after the progress was lost, would declare a level it does not hold.
  if (GameData::VerifyData()->level != GameData::Instance().GetPlayerLevel()) return false;

  const int64_t saveTime = GameData::Instance().saveTime();
  if (saveTime == 0 || saveTime - upload_time < NetDataSaveCD) return false;
  engine::Log::Info("间隔时间超过5分钟，上传数据 , 上次存储时间 : {},本地存储时间 : {}",
                    GameTime::GetDateTime(upload_time * 1000).ToString(),
                    GameTime::GetDateTime(saveTime * 1000).ToString());
  return true;
}

void GameDataUploadServer::UpdateUploadTime() {
  lastUploadTime = game::time()->ServerTime();
  engine::Settings::SetString(kLastUploadSetting, std::to_string(lastUploadTime));
}
