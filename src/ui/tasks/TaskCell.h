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

  void UpdateData(TaskManager::LiveTask task, Action onComplete, Action onGoto);
  void RefreshUI();
  void OnClaim();
  void OnGo();

 private:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Label> progressText, infoText, pointsText;
  engine::Ref<CheckList> rewards;
  engine::Ref<engine::Node> pointsMark, goBtn, claimBtn, finishedMark;
  TaskManager::LiveTask task_;
  Action onComplete_, onGoto_;
};
