#pragma once

#include "framework/core/boot/IFramework.h"

// Decides when the save may go to the server as a backup, and remembers when it last did.
class GameDataUploadServer : public Core::IFrameworkModule {
 public:
  static constexpr int NetDataSaveCD = 300;  // seconds between two ordinary uploads

  // Without `verifyLevel` the upload replaces even a backup of a higher level.
  void TryUploadData(bool force, bool verifyLevel);
  bool CheckSave(int64_t upload_time, bool force) const;
  // After the server has taken an upload.
  void UpdateUploadTime();

 protected:
  void OnAwake() override;

 private:
  int64_t lastUploadTime = 0;
};
