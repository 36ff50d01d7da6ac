#pragma once

#include "engine/core/Routine.h"
#include "framework/ui/panels/UIBind.h"
#include "game/progress/items/RewardItemData.h"
#include "minigames/slots/SlotsWheel.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine
class FruitSlotsItem;
class ItemGridCell4;
class RollAndFly;

// Which panel a wheel serves; the praise wheel is paid in its cost item and counts for the tasks.
enum class FruitSlotsType { Praise = 1, Supermarket = 2 };
ENGINE_ENUM_NAMES(FruitSlotsType, Praise, Supermarket)

// A ring of prize lamps round which a light walks. A draw picks its prize first, runs the light round fast for a few
// turns, slows it down onto the prize, blinks it and hands it out. The host panel fills the lamps, sets the price and
// the number of draws, and hears of each prize by `MsgType::FruitSlotsEnd`. The market's slots draw starts its own
// wheel (of kind Supermarket) with `OnRotate`.
//
// A paid draw is written down in the save with its price, and struck out with its prize, so that a game killed
// between the two still hands the prize out at the next start (`SettleUnfinishedDraw`).
class FruitSlots : public UIBind {
 public:
  using Rewards = engine::List<RewardItemData>;
  using State = SlotsWheel::State;

  static void Describe(engine::Type<FruitSlots>& type);

  // A new series of draws: `lotteryCount` draws at most, and every lamp may win again.
  void Init(int lotteryCount);
  // One prize and one weight per lamp, in ring order.
  void UpdateSlotsItems(const Rewards& lottery, int costId, int costNum, const engine::List<int>& weight);
  void RefreshUI();
  void Show() { RefreshUI(); }
  // A draw that the host pays for itself: on lamp `gridId`, or by weight when it is negative. It counts as a play only
  // when it starts.
  void OnRotate(int gridId);
  // The draw button: takes the price and draws by weight.
  void OnDiamondRotate();
  // Hands out the prize of the running draw at once and ends it; nothing while idle. Hosts call it when they close.
  void GetReward();
  void RotateTest();
  void UpdateExtraPlayLimit() {}

  State SlotsState() const { return wheel.GetState(); }
  // No draw runs and no prize is on its way to its card.
  bool IsAtRest() const { return wheel.IsIdle() && !popUp.IsRunning(); }
  int CurrentIndex() const { return wheel.CurrentIndex(); }
  int Target() const { return wheel.Target(); }
  int RemainingDraws() const { return _lotteryCount - _curLotteryCount; }
  const SlotsWheel& Wheel() const { return wheel; }
  // The prizes of the last draw of any wheel; the next draw refills the list, so a listener that keeps it copies it.
  static const Rewards& LastRewards();

  // Hands out the prize of a paid draw that a killed game never finished.
  static void SettleUnfinishedDraw();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 public:
  // The light's walk, every frame while the wheel shows.
  void OnUpdate();

 private:
  // False, and nothing changes, while a draw runs or when there is nothing to draw.
  bool StartDraw();
  void ShowLit(bool inFull);
  void RefreshBadge();
  void OnItemNumChange(int itemId);
  void ShowRewards(Rewards rewards);
  // Grants the target and ends the draw; the prize flies to its counter first when `withFlight` and the wheel shows.
  void Pay(bool withFlight);
  engine::Routine Flicker();
  engine::Routine ShowRewardsLater();

  float idleMoveInterval = 0.5f;
  int rollingTurn = 3;
  float rollingMoveInterval = 0.1f;
  int slowdownDist = 3;
  float rollingSlowMoveInterval = 0.5f;
  bool isOnceLottery = false;
  int rollEndFlickerNum = 3;
  float rollEndFlickerInterval = 0.4f;
  float showGetDelay = 0.1f;
  FruitSlotsType fruitSlotsType = FruitSlotsType::Praise;
  std::string tickSound = "s_click_normal";  // each step of the light in a draw
  std::string stopSound = "s_reward";        // the light stops on the prize

  engine::List<engine::Ref<FruitSlotsItem>> fruitSlotsItems;
  engine::Ref<engine::Node> turnEffect;
  engine::Ref<engine::Button> playBtn;
  engine::Ref<engine::Label> remainText;
  engine::Ref<engine::Label> costNumText;
  engine::Ref<engine::Label> priceText;  // the price of one spin, on the spin button
  engine::Ref<engine::Node> redDotNode;
  engine::Ref<engine::Node> rotatingMask;
  engine::Ref<ItemGridCell4> item;
  engine::Ref<RollAndFly> costFly;   // the owned amount of the price, where a prize of that item flies
  engine::Ref<RollAndFly> prizeFly;  // where any other prize flies
  // What the last spin won, by name and amount, until the next spin: the list of prizes goes at a tap, this stays.
  engine::Ref<engine::Label> wonText;
  float flyDelay = 0.9f;  // the flight before the prizes are listed

  SlotsWheel wheel;
  int _costId = 0;
  int _costNum = 0;
  int _lotteryCount = 0;
  int _curLotteryCount = 0;
  int _gridId = -1;
  engine::RoutineHandle flicker;
  engine::RoutineHandle popUp;  // the list of prizes, once their flight has landed
  Rewards flyingRewards;
};
