#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A stage of the praise rewards.
struct PraiseConfig : ConfigRow<PraiseConfig> {
  static constexpr std::string_view kName = "PraiseConfig";
  static void Describe(engine::Type<PraiseConfig>& type);

  int level = 0;
  int num = 0;  // praise points that the reward costs
  ItemPairs reward;
  ItemPairs lottery;         // prizes on the wheel
  engine::List<int> Weight;  // weight of each prize
  ItemPairs cost;            // price of a spin
  int limit = 0;
};

// A review; `sub_id` is its PraiseSubType.
struct PraiseInfoConfig : ConfigRow<PraiseInfoConfig> {
  static constexpr std::string_view kName = "PraiseInfoConfig";
  static void Describe(engine::Type<PraiseInfoConfig>& type);

  int type = 0;         // 1 is a good review
  TextId desc = 0;      // {0} is the dish, if any
  TextId roletalk = 0;  // the same as a spoken remark
};

// The name of a band of praise rates.
struct PraiseNameConfig : ConfigRow<PraiseNameConfig> {
  static constexpr std::string_view kName = "PraiseNameConfig";
  static void Describe(engine::Type<PraiseNameConfig>& type);

  engine::List<int> num;  // low and high end
  TextId name = 0;
};

}  // namespace Korvel
