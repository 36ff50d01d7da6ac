#pragma once

#include "framework/core/singletons/SingletonBase.h"

// What the game server said when it was last asked about the player.
class NetData : public SingletonBase<NetData> {
 public:
  void ResetData() {
    ServerStarLevel = 0;
    Connected = false;
  }

  int ServerStarLevel = 0;  // the player level of the backup
  bool Connected = false;

 protected:
  void OnDispose() override { ResetData(); }
};
