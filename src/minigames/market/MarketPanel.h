#pragma once

#include <map>

#include "engine/anim/Tween.h"
#include "framework/ui/panels/BaseUI.h"

namespace engine {
class Label;
class Node;
class Slider;
}  // namespace engine

enum class FlyType : int;
class ADButton;
class FlyCell;
class MarketBoxRewardUI;
class MarketBoxUI;
class MarketGridBoard;
class MarketUICell;
class PropItemUI;
class RollAndFly;

// The market's full screen: the shelves in the middle, above them the market level, the power with its countdown
// and the research item, below them the replenish bar and the ways to the bag, the levels and the one-key compound.
// It grants what the clears draw and flies it from the shelf to its counter.
class MarketPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MarketPanel>& type);

  void OnShow(const std::any& arg) override;
  void OnHide() override;

  void OnOpenBag();
  void OnOpenMarketLevelPanel();
  void OnShopTiliPanel();
  void OnCompoundAllItem();
  void OnAdvertisement();
  void OnGMRefresh();
  void OnBack();
  // The power ad of the "+": the screen's own refill once it was watched.
  void OnPowerAd(bool watched);
  // The one-key window's start: the screen collects what the compound pays and flies it at the end.
  void OnStartCompound();
  void OnEndCompound();
  // The box: none, a new one won by a clear at `cell` (which flies in), or the one that waits.
  void OnRefreshBoxUI(bool isNew, engine::Ref<MarketUICell> cell);
  void OnOpenBox();

  engine::Ref<MarketGridBoard> Board() const { return marketGridBoard; }
  bool IsCompound() const { return isCompound; }
  // Grants a reward that a clear drew and flies it from the cell.
  void AddReward(int item, int amount, engine::Ref<MarketUICell> cell);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SpawnMap(const std::string& path);
  void SpawnWidget(const std::string& name, engine::Ref<engine::Node> slot);
  void RefreshLevel();
  void RefreshGoodItem();
  void RefreshItemNum();
  void CheckAddGoods(float dt);
  void OnUpdateGood();
  void UpdateExp();
  void ShowResearchItemNum();
  static int ResearchNeed();
  void ShowResearchHeld(int held);
  void RefreshResearch();
  void OnCheckReward();
  void InitCompound();
  void AdBackCell(float multiplier);

  void OnMarketShopGoodChange() { ShowResearchItemNum(); }
  void OnResearchItemAdd();
  void MarketLevelUp();
  void OnRefreshGoodItem();
  void OnItemFlyOver(FlyType type, engine::Ref<FlyCell> cell);
  void OnItemNumChange(int itemId);
  void OnMarketFruitSlotsEnd() { OnCheckReward(); }
  void OnMarketMatch(engine::Ref<MarketUICell> cell);
  void OnMarketAddReward(int item, int amount, engine::Ref<MarketUICell> cell) { AddReward(item, amount, cell); }
  void OnMarketSpecialRewardFly(int item, engine::Ref<MarketUICell> cell);
  void OnMarketAddGridFly(int id, engine::Ref<MarketUICell> cell);
  void OnMarketCompoundFly(int id, engine::Ref<MarketUICell> cell);
  void OnItemRemove() { marketItemRemoveComplete = true; }
  void OnFlyEffectOver(engine::Ref<RollAndFly> fly);
  void OnItemFly(int item, int amount, engine::Vec3 from);
  engine::Routine GiftIconMove();
  void PlayGiftEff();
  void GiftEffEnd();
  void OnMarketCompound(engine::Ref<MarketUICell> cell) { OnRefreshBoxUI(true, cell); }
  engine::Routine FlyBoxIcon(engine::Vec3 from);
  void OnShowBoxUI();

  // Layout.
  engine::Ref<engine::Node> mapHolder;
  std::string initMapPath = "MarketGridBoard";
  engine::Ref<engine::Node> refreshBtn;
  engine::Ref<engine::Label> marketLevelText;
  engine::Ref<engine::Slider> expSlider;
  engine::Ref<engine::Label> expText;
  engine::Ref<RollAndFly> shopItemBtn;
  engine::Ref<engine::Label> shopItemText;
  engine::Ref<engine::Label> refreshTime;
  engine::Ref<engine::Node> refreshTimeGroup;
  engine::Ref<RollAndFly> researchBtn;
  engine::Ref<engine::Slider> researchSlider;
  engine::Ref<engine::Label> researchText;
  engine::Ref<engine::Label> researchReadyText;
  engine::Ref<engine::Label> researchHeldText;
  engine::Ref<RollAndFly> bagBtn;
  // The player's gold, which the shelves' gold prizes fly into, so that gold won here is seen coming in.
  engine::Ref<RollAndFly> goldCounter;
  engine::Ref<engine::Node> howToNode;  // how the shelves play, which each board places under its shelves
  engine::Ref<FlyCell> flyCell;
  engine::Ref<FlyCell> compoundCell;
  engine::Ref<engine::Node> compoundMask;
  engine::Ref<FlyCell> specialFlyCell;
  engine::Ref<RollAndFly> expFlyCell;
  engine::Ref<engine::Slider> replenishmentSlider;
  engine::Ref<engine::Label> replenishmentSliderText;
  engine::Ref<PropItemUI> costItem;  // what a fresh deal of the shelves costs
  engine::Ref<ADButton> adButton;
  engine::Ref<engine::Node> giftIcon;
  engine::Ref<engine::Node> giftFlyer;        // the icon that flies from the bar to the gift
  engine::Ref<engine::Node> skeletonGraphic;  // the grocer with the hamper, who plays "idle" before the draw
  engine::Ref<engine::Node> compoundBtn;
  engine::Ref<engine::Node> boxSlot;
  engine::Ref<engine::Node> boxRewardSlot;
  engine::Ref<engine::Node> boxUIFlyIcon;
  float boxFlyTime = 2;
  engine::Ref<engine::Node> onekeySlot;
  float giftIconMoveTime = 0.5f;

  // State.
  engine::Ref<MarketGridBoard> marketGridBoard;
  engine::Ref<engine::Node> boardNode;
  engine::Ref<engine::Node> onekeyPanelUI;
  engine::Ref<MarketBoxUI> boxUI;
  engine::Ref<MarketBoxRewardUI> boxRewardUI;
  bool boxFlying = false;
  engine::RoutineHandle boxFlight;
  bool mapLoading = false;
  int tolTime = 0;
  float nowTime = 0;
  bool isAddGoodItem = false;
  bool marketUpLevel = false;
  // The research counter owes a redraw: its item changed while something was flying to it, or in this frame.
  bool researchDirty = false;
  bool marketItemRemoveComplete = false;
  bool isCompound = false;
  bool giftPlaying = false;
  engine::Tween expTween;
  engine::Tween researchTween;
  engine::List<std::pair<int, engine::Vec3>> specialList;
  std::map<int, int> compoundItemMap;
};
