#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/nav/Polygon.h"
#include "engine/scene/Node.h"
#include "game/restaurant/facilities/FacilityEnums.h"

namespace engine {
class Collider;
}
class Destination;

// The map's regions, and the places where the staff of each post stand and rest.
class RestaurantConfiguration : public engine::Component {
 public:
  struct RegionConfiguration {
    static void Describe(engine::Type<RegionConfiguration>& type);

    RestaurantRegion region = RestaurantRegion::None;
    engine::Ref<engine::Collider> collider;
  };

  struct StaffStationConfig {
    enum class StationType { Standby, Rest };

    static void Describe(engine::Type<StaffStationConfig>& type);

    int workConfigId = 0;
    engine::Ref<Destination> stand;
    engine::Ref<Destination> rest;
  };

  static void Describe(engine::Type<RestaurantConfiguration>& type);

  // `None` outside all regions.
  RestaurantRegion GetRegion(engine::Vec2 point) const;
  engine::Ptr<const StaffStationConfig> GetStaffStationConfig(int workConfigId) const;
  // Null, and logged, for a post without a station.
  engine::Ref<Destination> GetStaffStationPosition(int workConfigId, StaffStationConfig::StationType type) const;
  engine::Vec3 StaffBirthPoint() const { return staffBirthPoint->Position(); }

 protected:
  void OnLoaded() override;

 private:
  engine::List<RegionConfiguration> regionConfigurations;
  engine::Ref<engine::Node> staffBirthPoint;
  engine::List<StaffStationConfig> staffStationConfigs;

  // A region's outline in the world, as it was when its collider's node stood where it stands. Regions are asked
  // about many times a frame, and they never move, so the outline is made again only if its node does.
  struct RegionOutline {
    engine::Affine placement;
    engine::Vec2 offset;
    engine::Polygon shape;
    engine::Rect bounds;
    bool made = false;
  };
  const RegionOutline& Outline(size_t index) const;
  mutable std::vector<RegionOutline> outlines_;
};

// The region of a point that is asked about again and again, such as where somebody stands or their station: looked
// up in the restaurant's configuration again only when the point moves. Regions stand still, so it answers as the
// configuration would.
class RegionMemo {
 public:
  RestaurantRegion Of(engine::Vec3 point) const;

 private:
  mutable engine::Ref<RestaurantConfiguration> configuration_;  // false once it is gone, as after a restart
  mutable engine::Vec3 point_{};
  mutable RestaurantRegion region_ = RestaurantRegion::None;
};
