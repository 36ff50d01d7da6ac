#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A character. Customers, staff, merchants, passers-by and story roles all point here.
struct PersonConfig : ConfigRow<PersonConfig> {
  static constexpr std::string_view kName = "PersonConfig";
  static void Describe(engine::Type<PersonConfig>& type);

  TextId name = 0;
  std::string res;   // template in the restaurant
  std::string res2;  // template of the full figure in panels; may be empty
  int sex = 0;
  engine::List<int> skin;  // SkinConfig ids; the first is the default
  int info = 0;            // unused
};

// One look of a character.
struct SkinConfig : ConfigRow<SkinConfig> {
  static constexpr std::string_view kName = "SkinConfig";
  static void Describe(engine::Type<SkinConfig>& type);

  int role_ID = 0;          // unused
  std::string res;          // figure in dialogues and battles
  std::string clothesIcon;  // unused
  std::string icon;         // head sprite
  std::string role;         // portrait as a duel opponent
  std::string battleRole;   // portrait in the battle's comparison bar
  int name = 0;             // unused
  int cost = 0;             // unused
  int costType = 0;         // unused
};

}  // namespace Korvel
