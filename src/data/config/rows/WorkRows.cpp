/*
 * Describes the rows for jobs, work posts and staff tabs to the engine by field name. The rows
 * refer to one another by id: a tab's work_id lists posts, and a post's job names a JobConfig row.
 */
#include "data/config/rows/WorkRows.h"

#include "engine/core/Type.h"

namespace Korvel {

// The job's name is a text id, whereas state and ico hold plain strings.
void JobConfig::Describe(engine::Type<JobConfig>& type) {
  type.Field("id", &JobConfig::id)
      .Field("job_name", &JobConfig::job_name)
      .Field("state", &JobConfig::state)
      .Field("ico", &JobConfig::ico);
}

void WorkConfig::Describe(engine::Type<WorkConfig>& type) {
  type.Field("id", &WorkConfig::id)
      .Field("name", &WorkConfig::name)
      .Field("job", &WorkConfig::job)
      .Field("technique", &WorkConfig::technique)
      .Field("unlock", &WorkConfig::unlock)
      .Field("region", &WorkConfig::region)
      .Field("service_region", &WorkConfig::service_region);
}

void StaffWorkConfig::Describe(engine::Type<StaffWorkConfig>& type) {
  type.Field("id", &StaffWorkConfig::id)
      .Field("name", &StaffWorkConfig::name)
      .Field("work_id", &StaffWorkConfig::work_id);
}

}  // namespace Korvel
