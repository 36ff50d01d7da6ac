/*
 * Registers the task and checkpoint panels, badges and cells with the engine, one call for each
 * class.
 */
#include "ui/tasks/BreakingTaskPanel.h"
#include "ui/tasks/CheckpointBadge.h"
#include "ui/tasks/CheckpointCells.h"
#include "ui/tasks/CheckpointPanels.h"
#include "ui/tasks/TaskCell.h"
#include "ui/tasks/TaskPanel.h"
#include "ui/tasks/TaskWeekView.h"

// The string passed with each class repeats the class name. The compiler does not compare the two,
// so renaming a class leaves its old string in place until that is changed here too.
void RegisterUiTasks() {
  engine::Register<BreakingTaskButton>("BreakingTaskButton");
  engine::Register<BreakingTaskPanel>("BreakingTaskPanel");
  engine::Register<CheckDishesUI>("CheckDishesUI");
  engine::Register<CheckJobUI>("CheckJobUI");
  engine::Register<CheckpointBadge>("CheckpointBadge");
  engine::Register<CheckStaffUI>("CheckStaffUI");
  engine::Register<LevelPanel>("LevelPanel");
  engine::Register<LevelResultPanel>("LevelResultPanel");
  engine::Register<TaskCell>("TaskCell");
  engine::Register<TaskItemTipsUIBind>("TaskItemTipsUIBind");
  engine::Register<TaskPanel>("TaskPanel");
  engine::Register<TaskWeekView>("TaskWeekView");
  engine::Register<TaskWeekViewCell>("TaskWeekViewCell");
}
