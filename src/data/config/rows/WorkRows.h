#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A job. Row n is job type n.
struct JobConfig : ConfigRow<JobConfig> {
  static constexpr std::string_view kName = "JobConfig";
  static void Describe(engine::Type<JobConfig>& type);

  TextId job_name = 0;
  engine::List<std::string> state;  // class names of its work states, the initial one first
  std::string ico;
};

// A work post for one staff member. Row n is post n.
struct WorkConfig : ConfigRow<WorkConfig> {
  static constexpr std::string_view kName = "WorkConfig";
  static void Describe(engine::Type<WorkConfig>& type);

  TextId name = 0;
  int job = 0;        // JobConfig id
  int technique = 0;  // FoodSubType that a kitchen post handles
  UnlockCondition unlock;
  engine::List<int> region;          // RestaurantRegion values served; the first is its own
  engine::List<int> service_region;  // service regions whose orders it takes
};

// A tab of the staff panel.
struct StaffWorkConfig : ConfigRow<StaffWorkConfig> {
  static constexpr std::string_view kName = "StaffWorkConfig";
  static void Describe(engine::Type<StaffWorkConfig>& type);

  TextId name = 0;
  engine::List<int> work_id;  // WorkConfig ids under the tab
};

}  // namespace Korvel
