/*
 * Registers the columns of the commission tables, in the order their values are stored.
 */
#include "data/config/rows/CommissionRows.h"

#include "engine/core/Type.h"

namespace Korvel {

void ContractsConfig::Describe(engine::Type<ContractsConfig>& type) {
  // Columns from quality to staffnum are plain ints side by side, so reordering them would load
  // without an error and put values in the wrong members. max is unused but still takes its 4
  // bytes at the end of each row.
  type.Field("id", &ContractsConfig::id)
      .Field("name", &ContractsConfig::name)
      .Field("des", &ContractsConfig::des)
      .Field("quality", &ContractsConfig::quality)
      .Field("time", &ContractsConfig::time)
      .Field("stafflevel", &ContractsConfig::stafflevel)
      .Field("staffquality", &ContractsConfig::staffquality)
      .Field("staffnum", &ContractsConfig::staffnum)
      .Field("marking", &ContractsConfig::marking)
      .Field("reward", &ContractsConfig::reward)
      .Field("unlock", &ContractsConfig::unlock)
      .Field("weights", &ContractsConfig::weights)
      .Field("max", &ContractsConfig::max);
}

void ContractsGlobalConfig::Describe(engine::Type<ContractsGlobalConfig>& type) {
  // The list carries its own count, so settings of different lengths fit one table: a row with
  // three numbers takes 4 + 4 + 12 = 20 bytes.
  type.Field("id", &ContractsGlobalConfig::id).Field("info", &ContractsGlobalConfig::info);
}

}  // namespace Korvel
