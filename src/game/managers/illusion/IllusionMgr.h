#pragma once

#include "framework/core/singletons/Singleton.h"
#include "game/restaurant/attributes/CompAttribute.h"

// The skin sets: how many of a set's facilities the player owns and wears, and the bonuses that owning them brings.
class IllusionMgr : public Korvel::Singleton<IllusionMgr> {
 public:
  // The facilities of the set that are owned; 0 for an unknown or empty set.
  int GetIllusionLockCount(int setId) const;
  // The facilities of the set that are the worn look of their own skin group.
  int GetIllusionWearNum(int setId) const;
  // The bonuses of every set, for the steps that its owned count reaches. Rebuilt on every read.
  const ::CompAttribute& CompAttribute();

 private:
  ::CompAttribute _compAttribute;
};
