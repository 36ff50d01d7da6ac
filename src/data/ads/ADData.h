#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/Type.h"

namespace Korvel {
struct ADConfig;
}

// The rows of the ad table. `None` is a video without limits.
enum class ADId {
  None,
  Cash,
  Power,
  BranchIdleDouble,
  Praise,
  EventSettle,
  OfflineDouble,
  Diamond,
  RecruitTicket,
  TaskReward,
  FreeRecruit,
  ShelfRefresh,
  FreeShelf,
  SupermarketChest,
};
ENGINE_ENUM_NAMES(ADId, None, Cash, Power, BranchIdleDouble, Praise, EventSettle, OfflineDouble, Diamond, RecruitTicket,
                  TaskReward, FreeRecruit, ShelfRefresh, FreeShelf, SupermarketChest)

enum class ADType { ItemReward = 1, ExtraMultiplier = 2 };

// The saved state of one ad: its plays left today, and its cool-down.
class ADData {
 public:
  static void Describe(engine::Type<ADData>& type);

  void Init(int id);
  // Null when the table has lost the row.
  engine::Ptr<const Korvel::ADConfig> Cfg();

  ADId Id() const { return static_cast<ADId>(_id); }
  ADType Type();
  // Plays left today; negative for unlimited.
  int Limit() const { return _limit; }
  // Seconds of cool-down left; 0 or less when it is over.
  int Time();
  bool IsTime() { return Time() <= 0; }
  bool IsLimit() const { return _limit != 0; }
  // Whether it may be played now.
  bool IsAD() { return Cfg() && IsTime() && IsLimit(); }

  void PlayAdOver();
  void RestData() { Init(_id); }

 private:
  int _id = 0;
  int64_t _getTime = 0;  // Unix seconds of the last counted play
  int _limit = 0;
  engine::Ptr<const Korvel::ADConfig> _cfg;
};

using ADDataMap = engine::OrderedMap<int, engine::Shared<ADData>>;
