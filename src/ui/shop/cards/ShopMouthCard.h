#pragma once

#include "data/config/rows/ShopRows.h"
#include "framework/core/timers/Timer.h"
#include "ui/shop/ShopTab.h"

class IAPItem;
class ItemMulti;

// The month card tab of the shop: the resource card, the rights card and both together. A card that runs swaps its
// offer for its daily gift, which can be claimed once each calendar day.
class ShopMouthCard : public ShopTab {
 public:
  static void Describe(engine::Type<ShopMouthCard>& type);

  // Builds the view once per opening of the shop.
  void Show();
  void UpdateView();
  void OnClaimResReward();
  void OnClaimMouthRightsReward();

  // Whether today's gift of the card with that product id is still to be claimed.
  static bool DailyCanBuy(const std::string& iapId);
  // The privilege that the card pack grants: its first content's item's first value; 0 when there is none.
  static int PrivilegeOf(const Korvel::PurchaseConfig& card);
  // Whether that privilege is running.
  static bool IsRunning(int privilegeId);
  // Whether the pack holds cards (privilege items) and every one of them is running.
  static bool AllCardsRun(const Korvel::PurchaseConfig& pack);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Card {
    engine::Ptr<const Korvel::PurchaseConfig> cfg;
    engine::Ref<engine::Node> iapGroup, dailyGroup, claimed;
    engine::Ref<engine::Button> claim;
  };

  void LoadRows();
  void ShowContents();
  void UpdateLimits();
  // Shows the card's offer or its daily gift; true when its gift is still to be claimed today.
  bool UpdateCard(const Card& card);
  void UpdateResPanel();
  void UpdateMouthRightsPanel();
  void CountDownRefreshResPanel();
  void ClaimDaily(const Card& card);
  void OnPayHelpBuy(engine::Ptr<const Korvel::PurchaseConfig> row);

  engine::Ref<IAPItem> buyRes, buyRight, buyTogether;
  engine::Ref<engine::Node> objIapGroup, objRightsIapGroup, objDailyGroup, objRightsDailyGroup;
  engine::Ref<engine::Button> btnDailyClaim, btnRightsDailyClaim;
  engine::Ref<engine::Node> objDailyClaimed, objRightsDailyClaimed;
  engine::Ref<engine::Node> redot;
  engine::Ref<ItemMulti> resDaily, rightsDaily, togetherContents;  // what the cards give
  int rightsId = 0;  // the resource card's privilege, whose end the timer watches
  Core::Timer::TimerRef timerId;
  Card res_, rights_;
};
