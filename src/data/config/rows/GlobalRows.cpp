/*
 * Pairs names with members for the game's constants and its translated texts.
 */
#include "data/config/rows/GlobalRows.h"

#include "engine/core/Type.h"

namespace Korvel {

void GlobalConfig::Describe(engine::Type<GlobalConfig>& type) {
  // A constant is known by its id alone, so renumbering a row breaks its EnumGlobal entry.
  type.Field("id", &GlobalConfig::id)
      .Field("text", &GlobalConfig::text)
      .Field("value", &GlobalConfig::value)
      .Field("list", &GlobalConfig::list);
}

void LanguageConfig::Describe(engine::Type<LanguageConfig>& type) {
  // A further language needs both a member in the struct and a Field call here.
  type.Field("id", &LanguageConfig::id)
      .Field("ChineseSimplified", &LanguageConfig::ChineseSimplified)
      .Field("ChineseTraditional", &LanguageConfig::ChineseTraditional)
      .Field("English", &LanguageConfig::English)
      .Field("Thai", &LanguageConfig::Thai)
      .Field("Japanese", &LanguageConfig::Japanese)
      .Field("Korean", &LanguageConfig::Korean);
}

}  // namespace Korvel
