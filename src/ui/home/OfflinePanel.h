#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "ui/hud/BaseHudItem.h"

// Hands over what the restaurant earned while the player was away, as it is or multiplied by a watched ad.
class OfflinePanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<OfflinePanel>& type);

  void OnShow(const std::any&) override { Update(); }
  void OnReward() { Pay(1); }
  // Doubles without an ad; no control is bound to it.
  void OnGet2x() { Pay(2); }
  void OnRewardAd();

 private:
  void Update() override;
  void Pay(float rate);

  engine::Ref<engine::Label> offlineDescText, descText, rewardText;
  engine::Ref<engine::Node> getRewardTrans, adBtn, noAdBtn;
};

// The bubble that holds those earnings.
class OfflineHud : public BaseHudItem {
 public:
  static void Describe(engine::Type<OfflineHud>& type);

  void UpdateData();
  void OnOfflinePanel();

 private:
  void Update() override { UpdateData(); }

  engine::Ref<engine::Label> rewardText;
};
