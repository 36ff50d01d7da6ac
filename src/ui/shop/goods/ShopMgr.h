#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/TextCodec.h"

// What the shop's single-item cells hand out, and how the reward pop-up shows each kind.
class ShopMgr {
 public:
  enum class RewardType { None, Gold, Diamond, Power, Staff, Dish };

  struct RewardUIData {
    int LocalizationId = 0;  // the kind's name
    std::string IconPath;
  };

  static const engine::OrderedMap<RewardType, RewardUIData>& IconPathMap();
};
ENGINE_ENUM_NAMES(ShopMgr::RewardType, None, Gold, Diamond, Power, Staff, Dish)
