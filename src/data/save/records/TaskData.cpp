/*
 * Lists the saved fields of one task's progress, its state included.
 */
#include "data/save/records/TaskData.h"

void TaskData::Describe(engine::Type<TaskData>& type) {
  type.Field("id", &TaskData::id)
      .Field("task_count", &TaskData::task_count)
      .Field("completeNum", &TaskData::completeNum)
      .Field("taskState", &TaskData::taskState);
}
