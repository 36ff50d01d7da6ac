#pragma once

#include <string>

#include "engine/core/Ptr.h"
#include "engine/scene/Node.h"
#include "game/restaurant/facilities/FacilityEnums.h"

class CompAttribute;
class FacilityData;
namespace Korvel {
struct FacilityInfoConfig;
}

// One slot of the map. It shows the model of the facility that the player uses there, and holds that facility's bonus.
// While guests occupy the slot, a new model waits.
class FacilityInstance : public engine::Component {
 public:
  using Look = engine::Ptr<const Korvel::FacilityInfoConfig>;

  static void Describe(engine::Type<FacilityInstance>& type);
  FacilityInstance();

  const std::string& FacilityTag() const { return facilityTag; }
  RestaurantRegion Region() const { return region; }
  FacilityArea Category() const { return category; }
  FacilityState State() const { return state; }
  // True for the judges' table of the checkpoint challenge.
  bool IsCheck() const;
  // The node that models are built under.
  engine::Ref<engine::Node> CreateNode() const;
  // The model and the facility on show; null for an empty slot.
  engine::Ref<engine::Node> FacilityGo() const { return facilityGo; }
  const engine::Shared<FacilityData>& GetFacilityData() const { return currFacilityData; }
  CompAttribute& GetCompAttribute() const { return *compAttribute; }

  // Shows this facility, or none, as soon as the slot is free. `playAnim` builds it in a puff of smoke.
  void SetNewFacilityData(engine::Shared<FacilityData> data, bool playAnim);
  // Swaps the model for that of a look; null is the facility's own. Nothing happens in a busy slot, nor in an empty one
  // unless `isNew`.
  void SetSkin(Look newInfoConfig, bool isNew = false);

  virtual void OnUpdate();
  // Brings the model in line with the newest data and the skin that is worn.
  virtual void SetFacilityData();
  // After a model went or came. An override calls this one first.
  virtual void OnInstanceChange();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  FacilityState state = FacilityState::Free;

 private:
  void RemoveModel();
  void BuildModel(const std::string& res);
  void AnnounceChange();

  std::string facilityTag;
  RestaurantRegion region = RestaurantRegion::None;
  FacilityArea category = FacilityArea::None;
  engine::Ref<engine::Node> createNode;
  engine::Shared<FacilityData> newFacilityData;
  engine::Shared<FacilityData> currFacilityData;
  Look currFacilityInfoConfig;
  engine::Ref<engine::Node> facilityGo;
  bool isPlayAnim = false;
  engine::Shared<CompAttribute> compAttribute;
};
