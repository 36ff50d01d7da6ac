#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/core/singletons/ComponentSingleton.h"
#include "game/restaurant/facilities/FacilityEnums.h"

class FacilityInstance;
class Table;
class WaitPew;
namespace engine {
class ClipPlayer;
}

// The register of the map's facility slots. It finds them for others, and keeps what they show in line with the
// facilities in use and the skins worn. Everything is listed in the order of registration.
class FacilityInstanceManager : public Korvel::ComponentManagerBase<FacilityInstanceManager> {
 public:
  template <class T>
  using Slots = engine::List<engine::Ref<T>>;

  static std::string GroupKey(RestaurantRegion region, FacilityArea category);

  // Registering a slot again changes nothing.
  void RegisterInstance(FacilityInstance& instance);
  // The first such slot, or null.
  engine::Ref<FacilityInstance> GetFacilityInstance(RestaurantRegion region, FacilityArea category) const;
  engine::Ref<FacilityInstance> GetFacilityInstance(RestaurantRegion region, FacilityArea category,
                                                    std::string_view tag) const;
  Slots<FacilityInstance> GetAllFacility() const { return facilitys.Values(); }
  // These are the live lists, which grow when a floor is created.
  const Slots<Table>& GetAllTables() const { return tables; }
  const Slots<Table>& GetTablesByArea(RestaurantRegion region) { return tableGroup[region]; }
  const Slots<WaitPew>& GetAllWaitPews() const { return waitPews; }
  int GetAllTablesCount() const { return tables.Count(); }

  // Hands every slot the facility in use there. With `isInit` there is no building smoke, and the models keep still
  // for a moment.
  void ApplyFacilityInstances(bool isInit);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnInitialize() override { ApplyFacilityInstances(true); }

 private:
  // Drops the slots of floors that were destroyed.
  void ForgetDestroyed();
  void ResetAnimationsEnabled();
  void OnSkinChange(std::string suitTag, int facilityId);

  engine::OrderedMap<int, engine::Ref<FacilityInstance>> facilitys;
  engine::OrderedMap<std::string, Slots<FacilityInstance>> facilityGroup;
  Slots<WaitPew> waitPews;
  Slots<Table> tables;
  engine::OrderedMap<RestaurantRegion, Slots<Table>> tableGroup;
  engine::List<engine::Ref<engine::ClipPlayer>> _animations;
};
