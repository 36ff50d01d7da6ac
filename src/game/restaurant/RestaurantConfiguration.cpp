/*
 * Answers where things are in the restaurant: which region holds a point, and where the staff of a
 * post stand or rest. Region lookups go through Outline, which keeps world-space shapes in
 * outlines_ and rebuilds one when its collider has changed. Station lookups search the configured
 * list by post id, which OnLoaded has checked for duplicates. RegionMemo sits in front of
 * GetRegion and repeats the last answer while the point and the configuration stay the same.
 */
#include "game/restaurant/RestaurantConfiguration.h"

#include "engine/core/Log.h"
#include "engine/nav/Collider.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/facilities/Destination.h"

void RestaurantConfiguration::RegionConfiguration::Describe(engine::Type<RegionConfiguration>& type) {
  type.Required("region", &RegionConfiguration::region).Required("collider", &RegionConfiguration::collider);
}

void RestaurantConfiguration::StaffStationConfig::Describe(engine::Type<StaffStationConfig>& type) {
  type.Required("workConfigId", &StaffStationConfig::workConfigId)
      .Required("stand", &StaffStationConfig::stand)
      .Field("rest", &StaffStationConfig::rest);
}

void RestaurantConfiguration::Describe(engine::Type<RestaurantConfiguration>& type) {
  type.Base<Component>()
      .Field("regionConfigurations", &RestaurantConfiguration::regionConfigurations)
      .Required("staffBirthPoint", &RestaurantConfiguration::staffBirthPoint)
      .Field("staffStationConfigs", &RestaurantConfiguration::staffStationConfigs);
}

void RestaurantConfiguration::OnLoaded() {
  for (const StaffStationConfig& station : staffStationConfigs) {
    // The lookup returns the first station with the id, so a different address means an earlier
    // one has claimed it. With ids 3, 5, 3 the third entry finds the first and throws.
    if (GetStaffStationConfig(station.workConfigId).Get() != &station) {
      throw std::invalid_argument(fmt::format("post {} has two stations", station.workConfigId));
    }
  }
}

// Where regions overlap, the one listed first wins.
RestaurantRegion RestaurantConfiguration::GetRegion(engine::Vec2 point) const {
  for (size_t i = 0; i < regionConfigurations.size(); ++i) {
    const RegionOutline& outline = Outline(i);
    // The bounding box turns most distant points away before the costlier polygon test.
    if (outline.bounds.Contains(point) && outline.shape.Contains(point)) return regionConfigurations[i].region;
  }
  return RestaurantRegion::None;
}

auto RestaurantConfiguration::Outline(size_t index) const -> const RegionOutline& {
  // A changed count drops all the cached outlines, so each is built again on its next use.
  if (outlines_.size() != regionConfigurations.size()) outlines_.assign(regionConfigurations.size(), {});
  const engine::Collider& collider = *regionConfigurations[index].collider;
  const engine::Affine& placement = collider.GetNode().LocalToWorld();
  RegionOutline& outline = outlines_[index];
  const auto same = [](const engine::Affine& a, const engine::Affine& b) {
    return a.x == b.x && a.y == b.y && a.origin == b.origin;
  };
  // The offset is compared too, because it can change while the node stands still.
  if (!outline.made || !same(outline.placement, placement) || outline.offset != collider.offset) {
    outline = {placement, collider.offset, collider.WorldShape(), {}, true};
    // Bounds come from the stored shape, so the two always match.
    outline.bounds = outline.shape.Bounds();
  }
  return outline;
}

auto RestaurantConfiguration::GetStaffStationConfig(int workConfigId) const -> engine::Ptr<const StaffStationConfig> {
  for (const StaffStationConfig& station : staffStationConfigs) {
    if (station.workConfigId == workConfigId) return &station;
  }
  return nullptr;
}

engine::Ref<Destination> RestaurantConfiguration::GetStaffStationPosition(int workConfigId,
                                                                          StaffStationConfig::StationType type) const {
  const auto station = GetStaffStationConfig(workConfigId);
  if (!station) {
    engine::Log::Error("GetStaffStationPosition Is Null: {}", workConfigId);
    return nullptr;
  }
  // A station without a rest place gives null here, with no log line.
  return type == StaffStationConfig::StationType::Rest ? station->rest : station->stand;
}

RestaurantRegion RegionMemo::Of(engine::Vec3 point) const {
  const engine::Ref<RestaurantConfiguration>& configuration = Restaurant::Instance().configuration;
  if (configuration.Get() != configuration_.Get() || point != point_) {
    region_ = configuration->GetRegion(point);
    configuration_ = configuration;
    point_ = point;
  }
  return region_;
}
