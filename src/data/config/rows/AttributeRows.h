#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// One bonus. Facilities, staff, skills, talents and bonds all point here.
struct AttributeConfig : ConfigRow<AttributeConfig> {
  static constexpr std::string_view kName = "AttributeConfig";
  static void Describe(engine::Type<AttributeConfig>& type);

  std::string icon;
  int type = 0;       // IndivAttributeType
  int attribute = 0;  // raw amount; the value is `attribute / percent`
  float percent = 0;  // divisor: 1000 reads as seconds, 10000 as a percentage
  int score = 0;      // its worth in a staff member's score
};

}  // namespace Korvel
