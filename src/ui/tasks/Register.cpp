#include "ui/tasks/TaskCell.h"
#include "ui/tasks/TaskPanel.h"
#include "ui/tasks/TaskWeekView.h"

void RegisterUiTasks() {
  engine::Register<TaskCell>("TaskCell");
  engine::Register<TaskItemTipsUIBind>("TaskItemTipsUIBind");
  engine::Register<TaskPanel>("TaskPanel");
  engine::Register<TaskWeekView>("TaskWeekView");
  engine::Register<TaskWeekViewCell>("TaskWeekViewCell");
}
