/*
 * Ties the members of the task and feature rows to the names they go by in the engine's type
 * description. Each Describe lists its own row's fields, starting with the id that the struct
 * inherits instead of declaring. A member that is added to a struct needs a Field line here too,
 * or the description won't know of it.
 */
#include "data/config/rows/TaskRows.h"

#include "engine/core/Type.h"

namespace Korvel {

// The name "auto" is a C++ keyword, so the member is auto_ while the described name has no
// underscore.
void TaskConfig::Describe(engine::Type<TaskConfig>& type) {
  type.Field("id", &TaskConfig::id)
      .Field("sub_id", &TaskConfig::sub_id)
      .Field("task_class", &TaskConfig::task_class)
      .Field("type", &TaskConfig::type)
      .Field("param", &TaskConfig::param)
      .Field("num", &TaskConfig::num)
      .Field("info", &TaskConfig::info)
      .Field("reward", &TaskConfig::reward)
      .Field("active", &TaskConfig::active)
      .Field("start_story", &TaskConfig::start_story)
      .Field("end_story", &TaskConfig::end_story)
      .Field("level", &TaskConfig::level)
      .Field("position", &TaskConfig::position)
      .Field("auto", &TaskConfig::auto_)
      .Field("guide", &TaskConfig::guide)
      .Field("done", &TaskConfig::done);
}

void WeektaskConfig::Describe(engine::Type<WeektaskConfig>& type) {
  type.Field("id", &WeektaskConfig::id)
      .Field("target", &WeektaskConfig::target)
      .Field("reward", &WeektaskConfig::reward);
}

void BreakingtaskConfig::Describe(engine::Type<BreakingtaskConfig>& type) {
  type.Field("id", &BreakingtaskConfig::id).Field("param", &BreakingtaskConfig::param);
}

// How param reads depends on type: type 1 with param 5 means player level 5, while type 2 with
// param 5 means task 5.
void FunctionConfig::Describe(engine::Type<FunctionConfig>& type) {
  type.Field("id", &FunctionConfig::id)
      .Field("function", &FunctionConfig::function)
      .Field("type", &FunctionConfig::type)
      .Field("param", &FunctionConfig::param);
}

// As in FunctionConfig, type decides how value reads: type 4 with value 3 stands for three lost
// battles.
void FuncTriggerConfig::Describe(engine::Type<FuncTriggerConfig>& type) {
  type.Field("id", &FuncTriggerConfig::id)
      .Field("type", &FuncTriggerConfig::type)
      .Field("value", &FuncTriggerConfig::value)
      .Field("funcType", &FuncTriggerConfig::funcType)
      .Field("funcCfgId", &FuncTriggerConfig::funcCfgId);
}

}  // namespace Korvel
