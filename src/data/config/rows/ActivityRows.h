#pragma once

#include "data/config/rows/BaseConfig.h"

namespace Korvel {

// A pass: a track of rewards along some measure of progress.
struct PassportConfig : ConfigRow<PassportConfig> {
  static constexpr std::string_view kName = "PassportConfig";
  static void Describe(engine::Type<PassportConfig>& type);

  TextId name = 0;
  int recharge = 0;       // PurchaseConfig that unlocks the advanced rewards
  int time = 0;           // seconds it runs; 0 or less is for ever
  std::string icon;       // the picture of its panel
  int btn = 0;            // BtnConfig id
  int conditionType = 0;  // 1 player level, 2 staff score, 3 street squares owned
  TextId des = 0;         // name of that measure
  int open = 0;           // FunctionOpenId that opens it
  ItemPairs reward;       // shown on its panel
};

// A step of a pass.
struct PassportRewardConfig : ConfigRow<PassportRewardConfig> {
  static constexpr std::string_view kName = "PassportRewardConfig";
  static void Describe(engine::Type<PassportRewardConfig>& type);

  int passport = 0;   // PassportConfig id
  int condition = 0;  // the pass's `conditionType`
  int target = 0;
  ItemPairs rewardn;  // for everyone
  ItemPairs rewarda;  // with the pass's pack
};

// A day of the seven-day sign-in.
struct SignConfig : ConfigRow<SignConfig> {
  static constexpr std::string_view kName = "SignConfig";
  static void Describe(engine::Type<SignConfig>& type);

  int type = 0;  // 1 the first week, 2 every later week
  ItemPairs item;
  int quality = 0;   // 1 highlights the day
  int des = 0;       // unused
  std::string show;  // the figure beside the week, read from its first day
};

// A timed activity: an ad gift, the newbie gift or the fortune cat.
struct ActivityConfig : ConfigRow<ActivityConfig> {
  static constexpr std::string_view kName = "ActivityConfig";
  static void Describe(engine::Type<ActivityConfig>& type);

  int sub = 0;  // activities that share it close together
  TextId name = 0;
  int des = 0;              // unused
  engine::List<int> open;   // condition type and value; fewer than two is no condition
  engine::List<int> popup;  // features whose opening pops its panel up
  int time_type = 0;        // 1 by the calendar, 2 from the install day, 3 after `frontid`
  int frontid = 0;
  std::string start_time;  // local time, "YYYY-MM-DD hh:mm:ss"
  std::string over_time;
  int startday = 0;  // days after the install day
  int limitday = 0;  // days in a cycle; 0 or less has no end
  int loop = 0;      // 1: the cycles repeat
  ItemPairs daily_reward;
  int button = 0;        // BtnConfig id
  int daily_reset = 0;   // 1: its tasks start again every day
  int iapid = 0;         // PurchaseConfig on offer
  int offiap = 0;        // the fortune cat's opening offer
  int offtime = 0;       // seconds that the opening offer lasts
  int offstarttime = 0;  // 0 counts from the install day's midnight, otherwise from the install
};

// A task of an activity; `sub_id` is the ActivityConfig id.
struct ActivityTaskConfig : ConfigRow<ActivityTaskConfig> {
  static constexpr std::string_view kName = "ActivityTaskConfig";
  static void Describe(engine::Type<ActivityTaskConfig>& type);

  int type = 0;  // TaskType whose count is the progress
  int target = 0;
  ItemPairs reward;
  int title = 0;  // cell style
};

// The fortune cat of the activity with the same id.
struct GoldCatConfig : ConfigRow<GoldCatConfig> {
  static constexpr std::string_view kName = "GoldCatConfig";
  static void Describe(engine::Type<GoldCatConfig>& type);

  int item = 0;                // item whose gains are counted
  engine::List<int> progress;  // the first count earns the free reward, the last fills the bar
  ItemPairs reward;
};

// A side button of the home screen.
struct BtnConfig : ConfigRow<BtnConfig> {
  static constexpr std::string_view kName = "BtnConfig";
  static void Describe(engine::Type<BtnConfig>& type);

  TextId name = 0;
  std::string ico;
  std::string res;     // template, which carries a FuncButtonUI
  int function = 0;    // EFuncButtonType
  int sort = 0;        // unused
  int btnPanelId = 0;  // the button panel that lists it
  engine::List<int> redDotFuncIds;
  int redDotAnyShow = 0;
};

}  // namespace Korvel
