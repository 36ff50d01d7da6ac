#pragma once

#include "game/restaurant/attributes/IndivAttribute.h"

// Adds what other attributes contribute to one: the bonus to all talents to each talent's bonus, and the four talents,
// each raised by its bonus, to the ability. `valueOf` gives the staff member's value of another type.
float WithTalentTerms(float value, IndivAttributeType type, auto valueOf) {
  using enum IndivAttributeType;
  if (type >= ServeBonus && type <= GlamourBonus) return value + valueOf(AllTalentBonus);
  if (type != Ability) return value;
  return value + valueOf(Serve) * (valueOf(ServeBonus) + 1) + valueOf(Cooperation) * (valueOf(CooperationBonus) + 1) +
         valueOf(Innovate) * (valueOf(InnovateBonus) + 1) + valueOf(Glamour) * (valueOf(GlamourBonus) + 1);
}
