/*
 * Describes the tables for praise rewards, review texts and the names of praise bands.
 */
#include "data/config/rows/PraiseRows.h"

#include "engine/core/Type.h"

namespace Korvel {

// `Weight` has one entry for each prize pair in `lottery`, not one for each number, so adding or
// removing a prize means changing both columns at the same position.
void PraiseConfig::Describe(engine::Type<PraiseConfig>& type) {
  type.Field("id", &PraiseConfig::id)
      .Field("level", &PraiseConfig::level)
      .Field("num", &PraiseConfig::num)
      .Field("reward", &PraiseConfig::reward)
      .Field("lottery", &PraiseConfig::lottery)
      .Field("Weight", &PraiseConfig::Weight)
      .Field("cost", &PraiseConfig::cost)
      .Field("limit", &PraiseConfig::limit);
}

// `sub_id` is not declared in PraiseInfoConfig; it is inherited.
void PraiseInfoConfig::Describe(engine::Type<PraiseInfoConfig>& type) {
  type.Field("id", &PraiseInfoConfig::id)
      .Field("sub_id", &PraiseInfoConfig::sub_id)
      .Field("type", &PraiseInfoConfig::type)
      .Field("desc", &PraiseInfoConfig::desc)
      .Field("roletalk", &PraiseInfoConfig::roletalk);
}

void PraiseNameConfig::Describe(engine::Type<PraiseNameConfig>& type) {
  type.Field("id", &PraiseNameConfig::id).Field("num", &PraiseNameConfig::num).Field("name", &PraiseNameConfig::name);
}

}  // namespace Korvel
