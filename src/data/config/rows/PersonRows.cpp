/*
 * Describes the character table and the table of looks that its rows point to.
 */
#include "data/config/rows/PersonRows.h"

#include "engine/core/Type.h"

namespace Korvel {

// `skin` stores ids rather than rows, and its order matters because the first entry is the default
// look. Putting a new look at the front would change how the character appears by default.
void PersonConfig::Describe(engine::Type<PersonConfig>& type) {
  type.Field("id", &PersonConfig::id)
      .Field("name", &PersonConfig::name)
      .Field("res", &PersonConfig::res)
      .Field("res2", &PersonConfig::res2)
      .Field("sex", &PersonConfig::sex)
      .Field("skin", &PersonConfig::skin)
      .Field("info", &PersonConfig::info);
}

void SkinConfig::Describe(engine::Type<SkinConfig>& type) {
  type.Field("id", &SkinConfig::id)
      .Field("role_ID", &SkinConfig::role_ID)
      .Field("res", &SkinConfig::res)
      .Field("clothesIcon", &SkinConfig::clothesIcon)
      .Field("icon", &SkinConfig::icon)
      .Field("role", &SkinConfig::role)
      .Field("battleRole", &SkinConfig::battleRole)
      .Field("name", &SkinConfig::name)
      .Field("cost", &SkinConfig::cost)
      .Field("costType", &SkinConfig::costType);
}

}  // namespace Korvel
