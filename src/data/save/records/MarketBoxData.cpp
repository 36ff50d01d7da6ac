/*
 * Describes the market box's saved fields, its end and config id.
 */
#include "data/save/records/MarketBoxData.h"

void MarketBoxData::Describe(engine::Type<MarketBoxData>& type) {
  type.Field("endTime", &MarketBoxData::endTime).Field("cfgId", &MarketBoxData::cfgId);
}
