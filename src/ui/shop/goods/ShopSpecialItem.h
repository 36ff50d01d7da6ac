#pragma once

#include "data/ads/ADData.h"
#include "framework/ui/panels/UIBind.h"

// A shop cell that hands out one item: free, for diamonds, gold or gourmet tickets, or for a watched ad, up to a daily
// limit and perhaps with a cool-down between claims. Energy bought with diamonds costs more with each purchase of the
// day. Its fields come from the template.
class ShopSpecialItem : public UIBind {
 public:
  enum class PayWay { Diamond, Gold, GourmetCoin };

  static void Describe(engine::Type<ShopSpecialItem>& type);

  void OnReward();
  void OnAdReward();
  void OnOpenItemDetailPanel();
  void OnUpdate();
  // Draw the amounts again; the price that the second takes is not read.
  void SetBuyNum() { RefreshBuyNum(); }
  void SetBuyNumWithPrice(int /*price*/) { RefreshBuyNum(); }
  // The counts renew with the day change of the whole game; there is nothing to do here.
  void CheckReset() {}

  // What this claim costs now.
  int GetPayNum() const;
  // Claims left: today's, or the ad's plays left.
  int CurLimit() const;
  int MaxLimit() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsDiamondEnergy() const;
  void UpdateItemNum();
  void RefreshBuyNum();
  void SetCountText();
  void UpdateUI();
  bool TakePrice();
  void Grant();
  void OnLevelChange(int level);
  void OnAdOver(bool ok, ADId adId);

  int itemId = 0;
  int itemNum = 0;
  std::string itemTag;
  int dailyLimit = 20;
  bool isFree = true;
  PayWay payWay = PayWay::Diamond;
  int payNum = 0;
  float intervalTime = 0;
  ADId adId = ADId::None;
  std::string adKey;
  int useSpecCode = 0;
  int useSpecCodeIdx = 0;
  engine::Ref<engine::Node> getBtn;
  engine::Ref<engine::Label> nextText, rewardText, payNumText, countText;
};
ENGINE_ENUM_NAMES(ShopSpecialItem::PayWay, Diamond, Gold, GourmetCoin)
