#pragma once

#include <optional>
#include <vector>

#include "data/save/records/StreetMapRecords.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"

#include <functional>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class ListView;
struct ListCell;
class Node;
class Toggle;
class UiFigure;
}  // namespace engine
class CheckList;
class RollAndFly;
class StreetDiceView;
class MonopolyBossPosViewUI;
class MonopolyTaskData;

// One street event record: what happened, its rewards and when.
class MonopolyRecordCell : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyRecordCell>& type);

  void SetData(const MonopolyEventRecord& record);

 private:
  engine::Ref<engine::Label> descText, timeText;
  engine::Ref<CheckList> rewardList;
};

// Asks before a roll leaves a square whose battle was offered; "not again today" stops the question.
class DiceconfirmPanelUI : public engine::Component {
 public:
  static void Describe(engine::Type<DiceconfirmPanelUI>& type);

  void Show(std::function<void()> callback);
  void Hide();
  void OnConfirm();

 private:
  engine::Ref<engine::Toggle> toggle;
  std::function<void()> _callback;
};

// The street's main screen: dice and their refill, the counters, tasks, records and the boss ladder, the dice button,
// the control dice and automatic rolls, and the ways to the other street screens. Hiding it goes back to the
// restaurant.
class MonopolyPanel : public Korvel::BaseUI {
 public:
  static constexpr int kDiceItem = 6;
  static constexpr int kControlDiceItem = 21;

  static void Describe(engine::Type<MonopolyPanel>& type);

  void OnShow(const std::any&) override;
  void OnHide() override;

  // The dice button.
  void OnDice();
  // A roll, when the board may start one.
  void Dice();
  void OnBtnSelected(bool on);
  void OnOpenControlDice();
  void OnCloseControlDice();
  void OnPlayingDice(int point);
  // The branch stores' staff, once the branch stores and the street level allow; their earnings.
  void OnBranchStaff();
  void GetBranchReward();
  // The contest with the street rival.
  void OnPvp();
  void OnCard();
  void OnBack();
  // The investments, once they are open.
  void OnInvest();
  // Shows the Invest button locked until investing opens, so that a tap there is not the first a player learns of it.
  void RefreshInvestLock();
  // How far the open map is.
  void OnPass();
  // The street's limited gift block.
  void OnGiftBlock();
  // Back to the restaurant and on to the choice of map, when the board is idle.
  void OnMap();
  void OnShowOpen(bool open);
  void RefreshDiceText();
  // Debug controls.
  void OnGmOpen();
  void OnGmBattle();
  void OnGmGridBattle();
  void OnGmGridAct();
  void OnGmEventEnd();
  // The part of the screen, in screen pixels, where the board shows clear of the buttons.
  std::optional<engine::Rect> ClearView() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
  engine::Routine StartMove();
  void StartRoll(int point);
  void OnTaskChange();
  void FillTask(const engine::ListCell& cell);
  void OnItemChange(int itemId, int amount);
  void OnGoldChange(engine::Vec3 position, int flag);
  void OnDiamondChange(engine::Vec3 position, int flag);
  // A gold or diamond counter as its balance changes: set at once for a change with a `flag` while this screen shows,
  // else flown in from the board.
  void ShowBalance(const engine::Ref<RollAndFly>& roll, int balance, int flag, int itemId);
  void OnRecordChange();
  void OnRewardGet();
  void OnRoleMoveEnd();
  void ReloadRecords();
  void FillRecord(const engine::ListCell& cell);
  void OnRecordMoved();
  void SetDiceButtons(bool enabled);
  // The roll, or the question before rolling away from a rival's square.
  void RollOrAsk();
  engine::Vec3 FlightStart() const;
  void CatchUpCounters();
  // The counters of the top bar and beside the dice, as they stand.
  void SetCounters();
  // The balloon race's own count on its button follows the race: balloons it gains fly in, from the square that paid
  // them, once no event's panel covers the board; a new race sets it at once.
  void FollowRaceCount();
  void FollowLuckyCount();
  // The player's points in the balloon race that runs, or -1 without one.
  static int RacePoints();
  // Rosa's words on how the board works, once, at the first calm moment on the board.
  void TryStartFirstVisitGuide();
  void PlaceFirstView();
  // While the token walks, the camera comes in closer than the whole ring and the ring's far squares pass under the
  // buttons over the board and the reward box: each makes way while the board stands under it, fading out and taking
  // no tap, and comes back once its part of the board is clear.
  void MakeWayForTheWalk();
  // While the die tumbles, the name over the square it sends the chef to stays readable: the die keeps its place over
  // the board's middle unless it would cover that name, and else stands just past the name, on the side away from it.
  void KeepTheDieOffTheName();
  // Keeps the reward box's rows under the board, shrinking it where they would not fit.
  void FitRewardBox();
  // Whether a square of the board, or the chef, stands under `shown` (screen pixels), with `room` of the board's units
  // to spare round them.
  bool BoardUnder(const engine::Rect& shown, float room) const;
  // No other panel shows over the board.
  bool IsOnTop();

  engine::Ref<engine::Label> refreshText, refreshTime;
  // The pill behind the dice count, which turns gold while the dice are past the cap.
  engine::Ref<engine::Image> diceFill;
  engine::Ref<engine::Node> refreshTimeGroup;
  engine::Ref<engine::ListView> listView, recordListView;
  engine::Ref<engine::Node> recordListOpen, recordListClose;
  engine::Ref<engine::Node> gmBtn, gmGroup;
  // The street screen leaves the bag counter unset: its bag is the reward box, which takes the flights of what has
  // no counter of its own (MonopolyBoxHudItem).
  engine::Ref<RollAndFly> bagRoll, goldRoll, diamondRoll, staffExpRoll, biscuitsRoll;
  engine::Ref<RollAndFly> raceRoll;     // the balloon race's count on its button
  engine::Ref<engine::Node> raceCount;  // the pill that holds it, shown while a race runs
  int _raceShown = -1;
  engine::Ref<engine::Label> luckyCount;  // the lucky dice held, on their button
  int _luckyShown = -1;
  engine::Ref<StreetDiceView> diceSpain;
  float showDelay = 1.6f;
  engine::Ref<MonopolyRecordCell> recordCell, moveRecordCell;
  engine::Ref<engine::Node> recordUpMovePos, recordUpMoveFixedPos, recordDownMovePos, recordDownMoveFixedPos;
  engine::Ref<engine::Button> diceBtn, controlDiceBtn;
  engine::Ref<engine::Node> controlDiceUI, autoDiceTip;
  // The lock over the Invest button while investing has not opened.
  engine::Ref<engine::Node> investLock;
  engine::Ref<engine::Toggle> toggleAutoDice;
  engine::Ref<DiceconfirmPanelUI> diceconfirmPanelUI;
  engine::Ref<MonopolyBossPosViewUI> bossPosViewUI;
  engine::Ref<engine::Node> boardView;
  engine::List<engine::Ref<engine::CanvasGroup>> makeWay;  // what stands over the board's far squares during a walk
  float makeWayTime = 0.25f;                               // seconds to fade back in
  float makeWayOutTime = 0.1f;                             // seconds to fade out, as a square comes under
  std::vector<float> _makeWayHeld;                         // of each, how long it stays for a reward that has flown in
  engine::Ref<engine::Button> mapBtn;
  engine::Ref<engine::Node> rewardBox, rewardFrame;  // the reward box's foot below the board, and its card
  engine::List<engine::Shared<MonopolyTaskData>> _listDatas;
  engine::List<MonopolyEventRecord> _recordListDatas;
  int _rate = 1;
  bool _isShowOpen = false;
  bool _rolling = false;
  std::optional<engine::Vec3> _dieHome;  // where the tumbling die stands when no name is in its way
  bool _guideDue = false;
  bool _placeCamera = false;  // the first view waits for the screen's clear part to be laid out
};
