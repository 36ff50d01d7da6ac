#pragma once

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"
#include "game/progress/items/RewardItemData.h"
#include "ui/widgets/FrameCover.h"

namespace engine {
class Image;
class Label;
class ListView;
class Node;
struct ListCell;
class Slider;
}  // namespace engine
namespace Korvel {
struct StreetPVPConfig;
}
class CheckList;
class MonopolyTaskCell;
class RollAndFly;
struct MonopolyTaskData;
struct StreetContestResult;

// The street contest head to head: both names and faces, both points, the share bar and the time left in the window.
// A widget with `isUpdateReward` also counts the window down and moves the opponent on while it shows.
class StreetPvpTaskUI : public UIBind {
 public:
  static void Describe(engine::Type<StreetPvpTaskUI>& type);

  void Init(engine::Shared<MonopolyTaskData> task);
  // A race that has been decided, as it stood at its end: a still picture that no later change of the task moves.
  void ShowEnded(const StreetContestResult& result);
  void ShowPlayerUI();
  engine::Shared<MonopolyTaskData> Task() const { return _data; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowEnemyUI();
  void OnItemChange(int itemId, int amount);
  void OnFlyEffectOver(engine::Ref<RollAndFly> fly);

  engine::Shared<MonopolyTaskData> _data;
  bool _isChinese = false;
  bool isUpdateReward = false;
  engine::Ref<engine::Label> taskTimeText, playerNumberText, enemyNumberText, enemyNameText, playerNameText;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Node> rivalShare;  // the rival's part of the bar, shown once the rival has a balloon
  engine::Ref<engine::Image> enemyIcon;
  engine::Ref<RollAndFly> pvp;
};

// The contest opponent's portrait: the duel sprite of the first skin of its person.
std::string StreetPvpPortrait(const Korvel::StreetPVPConfig& row);

// The prizes of the contest's opponent, keyed by item in the order of the row's pairs.
engine::OrderedMap<int, int> PvpPrizes(MonopolyTaskData& task);

// The street contest: the task, the head-to-head, the prizes for beating this opponent and a line of the opponent's.
class MonopolyPVPPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MonopolyPVPPanel>& type);

  // The parameter is the activity task (engine::Shared<MonopolyTaskData>).
  void OnShow(const std::any& param) override;
  void ShowTalk();
  const engine::OrderedMap<int, int>& Prizes() const { return _listDatas; }

 private:
  engine::Shared<MonopolyTaskData> _data;
  engine::OrderedMap<int, int> _listDatas;
  engine::Ref<MonopolyTaskCell> cell;
  engine::Ref<StreetPvpTaskUI> pvpCell;
  engine::Ref<engine::Image> taskImg;
  engine::Ref<engine::Label> talkText;
  engine::Ref<CheckList> listView;
};

// The end of a contest window, as it was decided then: the final points, the rival of that race and its prizes. A win
// is paid when the panel first shows it; closing it shows what was paid.
class MonopolyPVPResultPanel : public Korvel::BaseUI {
 public:
  struct Param {
    engine::Shared<MonopolyTaskData> task;
    engine::Shared<StreetContestResult> result;  // one of the task's kept results
  };

  static void Describe(engine::Type<MonopolyPVPResultPanel>& type);

  void OnShow(const std::any& param) override;
  void OnHidePanel();
  bool IsWin() const { return _isWin; }
  const engine::List<RewardItemData>& Paid() const { return _dataList; }

 private:
  engine::Shared<MonopolyTaskData> _data;
  bool _isWin = false;
  engine::OrderedMap<int, int> _listDatas;
  engine::List<RewardItemData> _dataList;
  engine::Ref<StreetPvpTaskUI> pvpCell;
  engine::Ref<CheckList> listView;
  engine::Ref<engine::Label> titleText, desText;
  engine::Ref<engine::Label> okText;      // the close button's caption: a win is collected, a loss only closed
  engine::Ref<engine::Label> prizeTitle;  // over the prizes: the player's on a win, the rival's on a loss
  // Over the contest panel the dialog's frame covers that panel's whole, buttons and all. Alone it closes up on what
  // the result shows: `room` is what the tips and the prizes leave bare.
  static constexpr float kBreath = 30;
  engine::Ref<engine::Node> frame, room;
  float fullHeight_ = 0;
  FrameCover cover_;
};
