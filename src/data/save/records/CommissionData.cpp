/*
 * Describes the saved fields of a commission: its config id, start and end, state and staff sent.
 */
#include "data/save/records/CommissionData.h"

void CommissionData::Describe(engine::Type<CommissionData>& type) {
  type.Field("taskStartTime", &CommissionData::taskStartTime)
      .Field("cfgId", &CommissionData::cfgId)
      .Field("endTime", &CommissionData::endTime)
      .Field("taskState", &CommissionData::taskState)
      .Field("staffList", &CommissionData::staffList);
}
