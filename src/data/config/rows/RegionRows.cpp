/*
 * Describes the tables that divide the restaurant into regions, floors and areas, and the suits
 * that furnish them.
 */
#include "data/config/rows/RegionRows.h"

#include "engine/core/Type.h"

namespace Korvel {

void RegionConfig::Describe(engine::Type<RegionConfig>& type) {
  type.Field("id", &RegionConfig::id)
      .Field("number", &RegionConfig::number)
      .Field("level", &RegionConfig::level)
      .Field("gold", &RegionConfig::gold)
      .Field("initialSuit", &RegionConfig::initialSuit)
      .Field("unlockSuit", &RegionConfig::unlockSuit)
      .Field("info", &RegionConfig::info)
      .Field("localization", &RegionConfig::localization)
      .Field("work", &RegionConfig::work);
}

void FloorConfig::Describe(engine::Type<FloorConfig>& type) {
  type.Field("id", &FloorConfig::id)
      .Field("name", &FloorConfig::name)
      .Field("floor", &FloorConfig::floor)
      .Field("res", &FloorConfig::res);
}

// The column `facilityConfig` is bound to the integer `facilitySubId`, the one place here where
// the name and the member differ. The RowList member that is called `facilityConfig` is not
// described, so this description does not fill it. Binding the column to that member instead would
// change its type from a number to a list of rows.
void AreaConfig::Describe(engine::Type<AreaConfig>& type) {
  type.Field("id", &AreaConfig::id)
      .Field("sub_id", &AreaConfig::sub_id)
      .Field("regionType", &AreaConfig::regionType)
      .Field("name", &AreaConfig::name)
      .Field("prerequisiteId", &AreaConfig::prerequisiteId)
      .Field("unlockLv", &AreaConfig::unlockLv)
      .Field("gold", &AreaConfig::gold)
      .Field("facilityConfig", &AreaConfig::facilitySubId)
      .Field("link", &AreaConfig::link)
      .Field("ifShow", &AreaConfig::ifShow);
}

// With three entries in `type` and five in `facilityId`, three facilities are applied, so a longer
// `facilityId` has no effect until `type` grows too.
void SuitConfig::Describe(engine::Type<SuitConfig>& type) {
  type.Field("id", &SuitConfig::id)
      .Field("area", &SuitConfig::area)
      .Field("type", &SuitConfig::type)
      .Field("tag", &SuitConfig::tag)
      .Field("facilityId", &SuitConfig::facilityId);
}

}  // namespace Korvel
