#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A task. Of daily tasks, one is drawn for each `sub_id`.
struct TaskConfig : ConfigRow<TaskConfig> {
  static constexpr std::string_view kName = "TaskConfig";
  static void Describe(engine::Type<TaskConfig>& type);

  int task_class = 0;  // TaskCategory
  int type = 0;        // TaskType: which reports count
  std::string param;   // a number that reports must carry; empty is any
  int num = 0;         // count to reach
  TextId info = 0;
  ItemPairs reward;
  int active = 0;                // weekly points for completing it
  int start_story = 0;           // StoryConfig group that opens it
  int end_story = 0;             // StoryConfig group that closes it
  int level = 0;                 // least player level
  engine::List<float> position;  // where the guide walks to: x, y
  int auto_ = 0;                 // 0: accepted from the start
  engine::List<int> guide;       // HudItemType values that get a pointing finger
  int done = 0;                  // the reward comes 0: after the end story, 1: on the go button
};

// A milestone of the weekly points. Row n has id n.
struct WeektaskConfig : ConfigRow<WeektaskConfig> {
  static constexpr std::string_view kName = "WeektaskConfig";
  static void Describe(engine::Type<WeektaskConfig>& type);

  int target = 0;
  ItemPairs reward;
};

// A constant of the breaking tasks, by EnumBreakingTaskGlobal.
struct BreakingtaskConfig : ConfigRow<BreakingtaskConfig> {
  static constexpr std::string_view kName = "BreakingtaskConfig";
  static void Describe(engine::Type<BreakingtaskConfig>& type);

  int param = 0;
};

// What opens a feature.
struct FunctionConfig : ConfigRow<FunctionConfig> {
  static constexpr std::string_view kName = "FunctionConfig";
  static void Describe(engine::Type<FunctionConfig>& type);

  int function = 0;  // FunctionOpenId
  int type = 0;      // 1 a player level, 2 a task, 3 a street map
  int param = 0;     // that level, task or map
};

// Something that queues a guide or a window.
struct FuncTriggerConfig : ConfigRow<FuncTriggerConfig> {
  static constexpr std::string_view kName = "FuncTriggerConfig";
  static void Describe(engine::Type<FuncTriggerConfig>& type);

  int type = 0;       // 1 game start, 2 a task, 3 a feature opened, 4 battles lost
  int value = 0;      // that task, feature or count
  int funcType = 0;   // unused
  int funcCfgId = 0;  // the receiver's row, such as a GuideConfig id
};

}  // namespace Korvel
