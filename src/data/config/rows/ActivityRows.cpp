/*
 * Registers the columns of the activity, pass, sign-in and home-button rows with the engine's type
 * description. Each Describe chains Field calls that pair a column name with a pointer to the
 * member holding it. The name is a plain string, so renaming a member leaves the column as it was,
 * and a member added to a struct stays unknown to the description until it gets a Field call here.
 */
#include "data/config/rows/ActivityRows.h"

#include "engine/core/Type.h"

namespace Korvel {

void PassportConfig::Describe(engine::Type<PassportConfig>& type) {
  // `id` is inherited, so its pointer belongs to a base class, unlike those of the members
  // declared in the row; Field has to accept both.
  type.Field("id", &PassportConfig::id)
      .Field("name", &PassportConfig::name)
      .Field("recharge", &PassportConfig::recharge)
      .Field("time", &PassportConfig::time)
      .Field("icon", &PassportConfig::icon)
      .Field("btn", &PassportConfig::btn)
      .Field("conditionType", &PassportConfig::conditionType)
      .Field("des", &PassportConfig::des)
      .Field("open", &PassportConfig::open)
      .Field("reward", &PassportConfig::reward);
}

// `rewardn` is the reward for everyone and `rewarda` the one that needs the pack. Both are
// ItemPairs, so swapping their pointers would still compile.
void PassportRewardConfig::Describe(engine::Type<PassportRewardConfig>& type) {
  type.Field("id", &PassportRewardConfig::id)
      .Field("passport", &PassportRewardConfig::passport)
      .Field("condition", &PassportRewardConfig::condition)
      .Field("target", &PassportRewardConfig::target)
      .Field("rewardn", &PassportRewardConfig::rewardn)
      .Field("rewarda", &PassportRewardConfig::rewarda);
}

void SignConfig::Describe(engine::Type<SignConfig>& type) {
  type.Field("id", &SignConfig::id)
      .Field("type", &SignConfig::type)
      .Field("item", &SignConfig::item)
      .Field("quality", &SignConfig::quality)
      .Field("des", &SignConfig::des)
      .Field("show", &SignConfig::show);
}

void ActivityConfig::Describe(engine::Type<ActivityConfig>& type) {
  // `open` is a list here, a condition type and its value, but a single int in PassportConfig. The
  // same column name can thus hold a different type in another table.
  type.Field("id", &ActivityConfig::id)
      .Field("sub", &ActivityConfig::sub)
      .Field("name", &ActivityConfig::name)
      .Field("des", &ActivityConfig::des)
      .Field("open", &ActivityConfig::open)
      .Field("popup", &ActivityConfig::popup)
      .Field("time_type", &ActivityConfig::time_type)
      .Field("frontid", &ActivityConfig::frontid)
      .Field("start_time", &ActivityConfig::start_time)
      .Field("over_time", &ActivityConfig::over_time)
      .Field("startday", &ActivityConfig::startday)
      .Field("limitday", &ActivityConfig::limitday)
      .Field("loop", &ActivityConfig::loop)
      .Field("daily_reward", &ActivityConfig::daily_reward)
      .Field("button", &ActivityConfig::button)
      .Field("daily_reset", &ActivityConfig::daily_reset)
      .Field("iapid", &ActivityConfig::iapid)
      .Field("offiap", &ActivityConfig::offiap)
      .Field("offtime", &ActivityConfig::offtime)
      .Field("offstarttime", &ActivityConfig::offstarttime);
}

void ActivityTaskConfig::Describe(engine::Type<ActivityTaskConfig>& type) {
  // `sub_id` is inherited like `id`, which is why the struct does not declare it.
  type.Field("id", &ActivityTaskConfig::id)
      .Field("sub_id", &ActivityTaskConfig::sub_id)
      .Field("type", &ActivityTaskConfig::type)
      .Field("target", &ActivityTaskConfig::target)
      .Field("reward", &ActivityTaskConfig::reward)
      .Field("title", &ActivityTaskConfig::title);
}

void GoldCatConfig::Describe(engine::Type<GoldCatConfig>& type) {
  // `progress` is a list whose ends matter: with 100, 300, 500 the free reward comes at 100 and
  // the bar is full at 500.
  type.Field("id", &GoldCatConfig::id)
      .Field("item", &GoldCatConfig::item)
      .Field("progress", &GoldCatConfig::progress)
      .Field("reward", &GoldCatConfig::reward);
}

void BtnConfig::Describe(engine::Type<BtnConfig>& type) {
  // `function` and `btnPanelId` are both ints, so only the pairing of name and pointer keeps the
  // button type and its panel apart.
  type.Field("id", &BtnConfig::id)
      .Field("name", &BtnConfig::name)
      .Field("ico", &BtnConfig::ico)
      .Field("res", &BtnConfig::res)
      .Field("function", &BtnConfig::function)
      .Field("sort", &BtnConfig::sort)
      .Field("btnPanelId", &BtnConfig::btnPanelId)
      .Field("redDotFuncIds", &BtnConfig::redDotFuncIds)
      .Field("redDotAnyShow", &BtnConfig::redDotAnyShow);
}

}  // namespace Korvel
