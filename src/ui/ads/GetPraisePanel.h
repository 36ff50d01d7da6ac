#pragma once

#include "data/ads/ADData.h"
#include "framework/ui/panels/BaseUI.h"
#include "ui/widgets/CheckList.h"

// Pays the reward of the present praise level, as it is or multiplied by a watched ad, and then closes for good.
class GetPraisePanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<GetPraisePanel>& type);

  void OnShow(const std::any&) override;
  void OnRewardAd();
  void OnReward(float rate);

 private:
  void OnResult(bool ok, ADId adId);

  engine::Ref<CheckList> itemList;
};
