#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "game/progress/items/RewardItemData.h"

namespace Korvel {
struct MarketLotteryConfig;
}
class CheckList;
class FruitSlots;

// The draw that a full replenishment bar opens: the fruit wheel gives one free spin at once, then as many priced spins
// as the draw table has further rows. The wheel's lamps keep the prizes of the first row for the whole visit.
class MarketSlotsPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MarketSlotsPanel>& type);

  void OnShow(const std::any&) override;
  void RefreshUI();
  void SetLotteryData(const Korvel::MarketLotteryConfig& row);
  // The close button: a spin still running is handed out first.
  void HidePanel();
  int LotteryCount() const { return lotteryCount; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFruitSlotsEnd(const engine::List<RewardItemData>& won);
  const Korvel::MarketLotteryConfig& CurrentRow();

  engine::Ref<FruitSlots> fruitSlots;
  engine::Ref<CheckList> checkList;
  engine::List<engine::Ptr<const Korvel::MarketLotteryConfig>> marketLotteryConfigs;
  int maxLotteryCount = 0;
  int lotteryCount = 0;
  bool isFirstMarketLottery = false;
  engine::List<RewardItemData> lotterys;
  engine::List<int> weights;
  engine::List<RewardItemData> items;
};
