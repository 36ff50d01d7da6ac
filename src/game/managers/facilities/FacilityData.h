#pragma once

#include <string>

#include "engine/core/Ptr.h"
#include "engine/core/Type.h"
#include "game/restaurant/facilities/FacilityEnums.h"

class IndivAttribute;
namespace Korvel {
struct FacilityConfig;
}

// A facility that the player owns: a record of the save.
class FacilityData {
 public:
  static void Describe(engine::Type<FacilityData>& type);
  FacilityData() = default;
  explicit FacilityData(int configId) : id(configId) {}

  int Id() const { return id; }
  engine::Ptr<const Korvel::FacilityConfig> Config() const;
  // The bonus that it gives while in use.
  IndivAttribute AttributeUnit() const;
  // These three name its slot.
  RestaurantRegion Region() const;
  FacilityArea Area() const;
  const std::string& Tag() const;
  // True for the one facility that its slot shows.
  bool IsUsing() const { return isUsing; }
  void SetIsUsing(bool value) { isUsing = value; }

 private:
  int id = 0;
  bool isUsing = false;
  mutable engine::Ptr<const Korvel::FacilityConfig> config;
};
