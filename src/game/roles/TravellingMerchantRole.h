#pragma once

#include "game/roles/RoleBase.h"

class CustomerEventTipsHudItem;

// The travelling merchant's figure on the map. While he stands at his place and can be visited, a bubble over him
// invites a tap, and a tap on him or on it opens his questions.
class TravellingMerchantRole : public RoleBase {
 public:
  static void Describe(engine::Type<TravellingMerchantRole>& type);

  void OnUpdate() override;
  // He has arrived: his walk is over and his path agent is off.
  bool CanEvent() const;
  void TapRole();
  // Dresses the guest that the visit names as a trader, when the figures have such a look.
  void ReloadSkeletonDataAsset(const std::string& look) override;

 protected:
  void InitStateMachine() override {}
  void OnDisable() override;

 private:
  void ShowMarker(bool show);

  engine::Ref<engine::Node> isOpenTrans;  // where the bubble stands
  engine::Lease<CustomerEventTipsHudItem> marker_;
};
