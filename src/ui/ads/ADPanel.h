#pragma once

#include "data/ads/ADData.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"

// Offers one ad's reward for watching it, or for diamonds. Its parameter is the ADId.
class ADPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<ADPanel>& type);

  void OnShow(const std::any& adId) override;
  void OnHide() override;
  void OnUpdate();
  void OnRewardAd();
  void OnRewardDiamond();

 private:
  void RefreshLook();
  void OnResult(bool ok, ADId adId);

  engine::Ref<engine::Label> countText, numText, timeText, dimText;
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Node> adBtn, noAdBtn;
  engine::Shared<ADData> _data;
};
