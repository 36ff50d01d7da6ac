/*
 * Walks the save's sections and sends the server one request per call, listing their keys and
 * update times.
 */
#include "data/save/backup/GameDataServer.h"

#include "data/save/GameData.h"
#include "online/net/Net.h"

void GameDataServer::UploadAllData(const std::string& uId) {
  Core::Data::C_UploadDB request;
  request.uId = uId;
  for (const auto& section : GameData::Instance().Tables()) {
    // The empty last member is the section's data, so the class name goes out but no content.
    request.tables.push_back({section->key(), section->TableName(), section->updateTime, {}});
  }
  Net::Send(request);
}

void GameDataServer::DownLoadData(const std::string& uId) {
  Core::Data::C_DownLoadDBList request;
  request.uId = uId;
  for (const auto& section : GameData::Instance().Tables())
    request.tables.push_back({section->key(), section->updateTime});
  Net::Send(request);
}
