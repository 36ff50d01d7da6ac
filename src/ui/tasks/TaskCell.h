#pragma once

#include "framework/ui/display/ListItemCell.h"
#include "game/progress/tasks/TaskManager.h"

class CheckList;

// One normal or daily task: its text, its progress, its rewards and points, and the one button that suits it: go,
// claim, or the mark that it is done.
class TaskCell : public ListItemCell {
 public:
  using Action = engine::Delegate<void(TaskManager::LiveTask)>;

  static void Describe(engine::Type<TaskCell>& type);

  // `refilled`: a claim has just put this task where another stood. Its Go then waits a moment before it takes a
  // tap, so that a finger claiming row after row does not leave the panel by a Go that slid under it.
  void UpdateData(TaskManager::LiveTask task, Action onComplete, Action onGoto, bool refilled = false);
  void RefreshUI();
  bool IsGoHeld() const { return goHeldFor_ > 0; }
  void OnClaim();
  void OnGo();

  static constexpr float kGoSettleSeconds = 0.6f;  // counted while the list has the focus, not under a reward card

 protected:
  void Update() override;

 private:
  void ShowGoHeld();

  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Label> progressText, infoText, pointsText;
  engine::Ref<CheckList> rewards;
  engine::Ref<engine::Node> pointsMark, goBtn, claimBtn, finishedMark;
  engine::Ref<engine::Node> readyMark;  // the row's reward waits to be claimed
  engine::Ref<engine::Node> doneTick;   // beside the count, once it has reached the target
  TaskManager::LiveTask task_;
  Action onComplete_, onGoto_;
  float goHeldFor_ = 0;
};
