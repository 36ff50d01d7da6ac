#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/singletons/Singleton.h"
#include "game/managers/facilities/FacilityData.h"

class RegionLockTipsHud;
namespace Korvel {
struct RegionConfig;
}

// The facilities that the player owns, which of them each slot shows, and the opening of areas and regions. It never
// takes a price: whoever sells does that first.
class FacilityManager : public Korvel::Singleton<FacilityManager> {
 public:
  using Facilities = engine::List<engine::Shared<FacilityData>>;
  // Where the score and experience of a purchase fly from.
  using FlyFrom = std::optional<engine::Vec3>;

  // Names a slot, as in "2-1-table1". Empty for an unknown facility.
  static std::string GetGroupKey(RestaurantRegion region, FacilityArea category, std::string_view tag);
  std::string GetGroupKey(int facilityId) const;

  // Null unless owned.
  engine::Shared<FacilityData> GetFacilityData(int id) const { return facilityMap.Get(id); }
  bool IsUnlockFacility(int id) const { return facilityMap.Contains(id); }
  engine::Shared<FacilityData> GetUsingFacility(RestaurantRegion region, FacilityArea category,
                                                std::string_view tag) const;
  // These two refill `list`.
  void GetAllFacility(Facilities& list) const { list = facilityList; }
  void GetAllUsingFacility(Facilities& list) const;
  bool IsUnlockRegion(int region) const;
  bool IsUnlockRegion(RestaurantRegion region) const { return IsUnlockRegion(static_cast<int>(region)); }
  // The cheapest facility that gold could buy now, or null.
  engine::Ptr<const Korvel::FacilityConfig> GetMinGoldFacilityConfig() const;
  // The store offers it for gold now: its region is open, its level reached and the tier before it owned.
  bool IsOnSaleForGold(const Korvel::FacilityConfig& row) const;

  // Adds the facility to those owned, without putting it in use. `paidGold` is what the player gave for it, which the
  // save books with it.
  void Buy(int facilityId, bool save, FlyFrom flyFrom = {}, int paidGold = 0);
  // Makes an owned facility the one of its slot. With `isAuto` the change is not animated.
  void Use(int facilityId, bool isAuto, bool save);
  // Opens an area with its first facility, bought for `paidGold`.
  void UnlockArea(int areaId, bool isAuto, FlyFrom flyFrom = {}, int paidGold = 0);
  // Opens a region with its suit, its free areas and its work posts, bought for `paidGold`.
  void UnlockRegion(int region, FlyFrom flyFrom = {}, int paidGold = 0);
  // Grants a facility that was won as an item, and opens its region and area for it.
  void UnlockItemFacility(int facilityId);
  // Opens the work posts of the open regions whose conditions are now met, and reports each of those regions again.
  void CheckUnlockRegion();
  void CheckUnlockAllWork() { CheckUnlockRegion(); }
  // Puts a tip over each locked region, and takes it off the others.
  void CheckRegionLockTipsHud();
  void SaveData();

 protected:
  void OnCreate() override;

 private:
  using Row = engine::Ptr<const Korvel::FacilityConfig>;

  void Restore();
  void Own(const engine::Shared<FacilityData>& facility);
  void OpenRegion(const Korvel::RegionConfig& region);
  void ShowLockTip(const Korvel::RegionConfig& region);

  engine::OrderedMap<int, Row> cfgMap;
  engine::OrderedMap<std::string, engine::List<Row>> cfgGroup;
  Facilities facilityList;
  engine::OrderedMap<int, engine::Shared<FacilityData>> facilityMap;
  engine::OrderedMap<int, engine::Ref<RegionLockTipsHud>> _regionLockTipsHudMap;
};
