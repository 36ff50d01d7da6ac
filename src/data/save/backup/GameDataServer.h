#pragma once

#include "data/protocol/INetResponse.h"
#include "data/save/backup/BackupRecords.h"

// Tells the server which sections the save has, and of when. The backup itself does not go this way.
class GameDataServer : public Core::Network::INetResponse {
 public:
  static void UploadAllData(const std::string& uId);
  static void DownLoadData(const std::string& uId);

  void RegisterHandlers() override { Listen(&GameDataServer::S_DownloadDB); }

 private:
  // The answer is accepted, and changes nothing: only a restore replaces sections.
  void S_DownloadDB(const Core::Data::S_DownloadDB& /*answer*/) {}
};
