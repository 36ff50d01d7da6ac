/*
 * Pairs names with members for talents, their level curves, staff bonds and collection tiers.
 */
#include "data/config/rows/GrowthRows.h"

#include "engine/core/Type.h"

namespace Korvel {

void TalentConfig::Describe(engine::Type<TalentConfig>& type) {
  // The ids in attr2 count once for each level above 1, so at level 3 they apply twice, while
  // attr1 still applies once.
  type.Field("id", &TalentConfig::id)
      .Field("icon", &TalentConfig::icon)
      .Field("name", &TalentConfig::name)
      .Field("desc", &TalentConfig::desc)
      .Field("unlock", &TalentConfig::unlock)
      .Field("quality", &TalentConfig::quality)
      .Field("qualityico", &TalentConfig::qualityico)
      .Field("cost", &TalentConfig::cost)
      .Field("attr1", &TalentConfig::attr1)
      .Field("attr2", &TalentConfig::attr2)
      .Field("cardid", &TalentConfig::cardid)
      .Field("weight", &TalentConfig::weight);
}

void TalentLevelConfig::Describe(engine::Type<TalentLevelConfig>& type) {
  // The costs are factors, not amounts: with 10 base cards, a costcard of 15000 asks for 10 *
  // 15000 / 10000 = 15.
  type.Field("id", &TalentLevelConfig::id)
      .Field("sub_id", &TalentLevelConfig::sub_id)
      .Field("level", &TalentLevelConfig::level)
      .Field("costcard", &TalentLevelConfig::costcard)
      .Field("costmoney", &TalentLevelConfig::costmoney);
}

void BondsConfig::Describe(engine::Type<BondsConfig>& type) {
  // In attr, {2, 601, 4, 602} grants 601 once all the staff have two stars and 602 at four.
  type.Field("id", &BondsConfig::id)
      .Field("name", &BondsConfig::name)
      .Field("staff", &BondsConfig::staff)
      .Field("attr", &BondsConfig::attr);
}

void BondsAttrConfig::Describe(engine::Type<BondsAttrConfig>& type) {
  type.Field("id", &BondsAttrConfig::id)
      .Field("type", &BondsAttrConfig::type)
      .Field("target", &BondsAttrConfig::target)
      .Field("attr", &BondsAttrConfig::attr);
}

}  // namespace Korvel
