/*
 * Names the two saved fields of an inventory stack.
 */
#include "data/save/records/PropsData.h"

void PropsData::Describe(engine::Type<PropsData>& type) {
  type.Field("id", &PropsData::id).Field("num", &PropsData::num);
}
