/*
 * Registers the attribute table's columns in stored order, for the generic reader and writer in
 * BaseConfig to follow.
 */
#include "data/config/rows/AttributeRows.h"

#include "engine/core/Type.h"

namespace Korvel {

void AttributeConfig::Describe(engine::Type<AttributeConfig>& type) {
  // sub_id is inherited, but it is stored and loaded only because it is listed here; otherwise it
  // would stay 0.
  type.Field("id", &AttributeConfig::id)
      .Field("sub_id", &AttributeConfig::sub_id)
      .Field("icon", &AttributeConfig::icon)
      .Field("type", &AttributeConfig::type)
      .Field("attribute", &AttributeConfig::attribute)
      .Field("percent", &AttributeConfig::percent)
      .Field("score", &AttributeConfig::score);
}

}  // namespace Korvel
