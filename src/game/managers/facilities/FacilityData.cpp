/*
 * Ties a saved facility to its config row, from which its attribute and slot are read. Only `id`
 * and `isUsing` are described as fields; the row is looked up on first use.
 */
#include "game/managers/facilities/FacilityData.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FacilityRows.h"
#include "game/restaurant/attributes/IndivAttribute.h"

void FacilityData::Describe(engine::Type<FacilityData>& type) {
  type.Field("id", &FacilityData::id).Field("isUsing", &FacilityData::isUsing);
}

// A failed lookup is tried again on the next call. The getters below dereference the result, so
// they need an id that has a row.
engine::Ptr<const Korvel::FacilityConfig> FacilityData::Config() const {
  if (!config) config = GameDataHelp::Instance().GetFacilityConfigById(id);
  return config;
}

IndivAttribute FacilityData::AttributeUnit() const { return IndivAttribute(Config()->attributeId); }

RestaurantRegion FacilityData::Region() const { return static_cast<RestaurantRegion>(Config()->areaType); }

FacilityArea FacilityData::Area() const { return static_cast<FacilityArea>(Config()->categoryType); }

const std::string& FacilityData::Tag() const { return Config()->tag; }
