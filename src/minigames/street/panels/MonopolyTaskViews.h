#pragma once

#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"

namespace engine {
class Image;
class Label;
class Node;
class Slider;
}  // namespace engine
class PropItemUI;
class RollAndFly;
struct MonopolyTaskData;

// A street task in the street screen's task list: its item count against the current level's target, and the prize of
// that level. Items earned on the board fly into it, and the last one to land claims the levels they reach.
class MonopolyTaskIconCell : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyTaskIconCell>& type);

  void UpdateData(engine::Shared<MonopolyTaskData> data);
  void Refresh();
  // The cell's button: the contest's panel for the activity task, the task panel for any other.
  void OnOpenTaskPanel();
  engine::Shared<MonopolyTaskData> Data() const { return _data; }
  // An icon of the task listens on the board.
  static bool IsShownFor(const MonopolyTaskData& task);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int Held() const;
  int Target() const;
  void TweenSlider(int to);
  void OnItemChange(int itemId, int amount);
  void OnFlyEffectOver(engine::Ref<RollAndFly> fly);
  void OnRewardGet();

  engine::Ref<engine::Label> itemNumText, taskNameText;
  engine::Ref<engine::Image> taskIcon, nextRewardIcon;
  engine::Ref<engine::Slider> slider;
  engine::Ref<RollAndFly> roll;
  engine::Shared<MonopolyTaskData> _data;
};

// A street task in full: its name, the prize of the current level, the main prize, the progress and the time left in
// its window. When the window runs out while it shows, the task starts its next one.
class MonopolyTaskCell : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyTaskCell>& type);

  void Init(engine::Shared<MonopolyTaskData> data);
  // The prize's button: the item's details, or the buff's.
  void OnOpenItemDetailPanel();
  engine::Shared<MonopolyTaskData> Data() const { return _data; }

 protected:
  void Update() override;

 private:
  engine::Ref<engine::Label> taskNameText, rewardNumText, taskItemNumText, taskTimeText;
  engine::Ref<engine::Label> targetText;  // optional: at what count of the task's item the next prize is won
  engine::Ref<engine::Image> targetIcon;  // optional: that item beside it
  engine::Ref<engine::Node> targetRow;    // optional: the two above, hidden once every level is paid
  engine::Ref<engine::Label> nextTitle;   // optional: "Next prize", or "Complete" once every level is paid
  engine::Ref<engine::Image> taskIcon, rewardIcon;
  engine::Ref<engine::Slider> slider;
  engine::Ref<PropItemUI> bigReward;
  engine::Shared<MonopolyTaskData> _data;
};

// The street's main task, opened from its icon with the task as parameter.
class MonopolyTaskPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MonopolyTaskPanel>& type);

  void OnShow(const std::any& param) override;

 private:
  engine::Ref<MonopolyTaskCell> cell;
  engine::Ref<engine::Image> taskImg;
};
