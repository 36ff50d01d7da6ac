#pragma once

#include "data/ads/ADData.h"
#include "framework/ui/panels/UIBind.h"

// A button inside another panel that plays one ad. It shows the plays left and the cool-down, and tells its owner the
// multiplier after each watched ad.
class ADButton : public engine::Component {
 public:
  static void Describe(engine::Type<ADButton>& type);

  // Without `isGetReward` the owner pays, and the ad's own items are not granted.
  void Init(engine::Delegate<void(float multiplier)> backCall, bool isGetReward);
  ADId AdId() const { return adId; }
  void OnRewardAd();
  void OnUpdate();

 protected:
  void Awake() override;
  void Start() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  void RefreshLook();
  void OnResult(bool ok);

  engine::Ref<engine::Label> countText, timeText;
  engine::Ref<engine::Node> adBtn, noAdBtn;
  ADId adId = ADId::None;
  std::string adKey;
  bool isGetItemReward = true;
  engine::Delegate<void(float)> _backCall;
  engine::Shared<ADData> _data;
};
