#pragma once

#include "data/ads/ADData.h"
#include "framework/ui/panels/UIBind.h"
#include "ui/shop/goods/ShopMgr.h"

// A shop cell with a fixed amount of gold or diamonds: the first claim of a day is free, later ones need a watched ad,
// with half a minute between claims and at most 200 a day.
class ShopAdItem : public UIBind {
 public:
  static constexpr float intervalTime = 30.0f;
  static constexpr int dailyLimit = 200;
  static constexpr int freeItemNum = 20;
  static constexpr int adItemNum = 20;

  static void Describe(engine::Type<ShopAdItem>& type);

  void OnFreeReward();
  void OnAdReward();
  void OnUpdate();

  bool IsFreeToday() const;
  int Remaining() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateUI();
  void Claim();
  void OnReward();
  void OnAdOver(bool ok, ADId adId);

  std::string itemTag;
  ShopMgr::RewardType itemType = ShopMgr::RewardType::None;
  int itemNum = 20;
  std::string adKey;
  engine::Ref<engine::Node> getTrans, freeGetBtn, adGetBtn;
  engine::Ref<engine::Label> nextText, rewardText, remainingText;
};
