/*
 * Registers the columns of the cooking card game's tables. The rows hold only numbers, texts and
 * lists of ints, which the generic code in BaseConfig can store without any code per table.
 */
#include "data/config/rows/CookRows.h"

#include "engine/core/Type.h"

namespace Korvel {

void CookConfig::Describe(engine::Type<CookConfig>& type) {
  // Two foods, no points and a buff take 4 + 12 + 4 + 4 = 24 bytes; the empty list still stores
  // its zero count.
  type.Field("id", &CookConfig::id)
      .Field("food", &CookConfig::food)
      .Field("point", &CookConfig::point)
      .Field("buff", &CookConfig::buff);
}

void CookBuffConfig::Describe(engine::Type<CookBuffConfig>& type) {
  type.Field("id", &CookBuffConfig::id).Field("icon", &CookBuffConfig::icon).Field("effect", &CookBuffConfig::effect);
}

void CookCardConfig::Describe(engine::Type<CookCardConfig>& type) {
  type.Field("id", &CookCardConfig::id)
      .Field("name", &CookCardConfig::name)
      .Field("picture", &CookCardConfig::picture)
      .Field("effect", &CookCardConfig::effect);
}

void CookPointConfig::Describe(engine::Type<CookPointConfig>& type) {
  // TextId is an int, so name is stored as a 4-byte id, while icon is stored as its length and
  // characters.
  type.Field("id", &CookPointConfig::id).Field("name", &CookPointConfig::name).Field("icon", &CookPointConfig::icon);
}

void CookScoreConfig::Describe(engine::Type<CookScoreConfig>& type) {
  type.Field("id", &CookScoreConfig::id)
      .Field("score", &CookScoreConfig::score)
      .Field("reward", &CookScoreConfig::reward);
}

void CookStepConfig::Describe(engine::Type<CookStepConfig>& type) {
  type.Field("id", &CookStepConfig::id).Field("name", &CookStepConfig::name).Field("card", &CookStepConfig::card);
}

}  // namespace Korvel
