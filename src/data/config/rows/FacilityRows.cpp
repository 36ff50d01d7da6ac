/*
 * Pairs names with members for the facility model, its look and its skin sets. A model reaches its
 * look through the ids in resId, and a set reaches its skins through facilityId.
 */
#include "data/config/rows/FacilityRows.h"

#include "engine/core/Type.h"

namespace Korvel {

void FacilityConfig::Describe(engine::Type<FacilityConfig>& type) {
  // The compiler checks the member pointer but not the string, so renaming a member leaves its old
  // name in the string.
  type.Field("id", &FacilityConfig::id)
      .Field("sub_id", &FacilityConfig::sub_id)
      .Field("areaType", &FacilityConfig::areaType)
      .Field("categoryType", &FacilityConfig::categoryType)
      .Field("name", &FacilityConfig::name)
      .Field("tag", &FacilityConfig::tag)
      .Field("suitTag", &FacilityConfig::suitTag)
      .Field("preID", &FacilityConfig::preID)
      .Field("gold", &FacilityConfig::gold)
      .Field("type", &FacilityConfig::type)
      .Field("lv", &FacilityConfig::lv)
      .Field("resId", &FacilityConfig::resId)
      .Field("attributeId", &FacilityConfig::attributeId)
      .Field("exp", &FacilityConfig::exp)
      .Field("score", &FacilityConfig::score)
      .Field("way", &FacilityConfig::way)
      .Field("bonds", &FacilityConfig::bonds);
}

void FacilityInfoConfig::Describe(engine::Type<FacilityInfoConfig>& type) {
  // The string "name" also appears in the other two rows without a clash, since each struct fills
  // its own Type.
  type.Field("id", &FacilityInfoConfig::id)
      .Field("name", &FacilityInfoConfig::name)
      .Field("info", &FacilityInfoConfig::info)
      .Field("icon", &FacilityInfoConfig::icon)
      .Field("res", &FacilityInfoConfig::res);
}

void IllusionConfig::Describe(engine::Type<IllusionConfig>& type) {
  // In attr, {2, 501, 9001, 4, 502, 9002} gives bonus 501 at two owned skins and bonus 502 at
  // four.
  type.Field("id", &IllusionConfig::id)
      .Field("sub_id", &IllusionConfig::sub_id)
      .Field("area", &IllusionConfig::area)
      .Field("type", &IllusionConfig::type)
      .Field("tag", &IllusionConfig::tag)
      .Field("facilityId", &IllusionConfig::facilityId)
      .Field("icon", &IllusionConfig::icon)
      .Field("name", &IllusionConfig::name)
      .Field("attr", &IllusionConfig::attr);
}

}  // namespace Korvel
