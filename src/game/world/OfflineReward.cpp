/*
 * Turns time away into gold that waits to be collected. UpdateReward cuts the absence to the valid
 * time and to whole minutes, AddReward adds their worth up to a cap, and OnReward pays the sum out
 * and empties it. The rate and the valid time come from base values plus the restaurant's bonuses,
 * and are worked out again whenever facilities or attributes change. Each change to currReward is
 * saved at once, so the save and the field stay equal.
 */
#include "game/world/OfflineReward.h"

#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "ui/home/OfflinePanel.h"
#include "ui/hud/HudManager.h"

namespace {

const CompAttribute& Bonuses() { return Restaurant::Instance().GetCompAttribute(FloorType::FirstFloor); }

}  // namespace

void OfflineReward::Describe(engine::Type<OfflineReward>& type) {
  type.Base<Component>()
      .Required("baseReward", &OfflineReward::baseReward)
      .Required("baseMaxValidTime", &OfflineReward::baseMaxValidTime)
      .Required("hudPos", &OfflineReward::hudPos)
      .Field("isDebug", &OfflineReward::isDebug);
}

void OfflineReward::OnInitialize() {
  // Has to run before the cap is worked out, which needs the valid time and the bonuses.
  OnAttributesChange();
  const int saved = GameData::Instance().GetOfflineReward();
  // No absence pays more than the cap, nor less than nothing.
  const int cap = engine::ClampToInt(int64_t{UnitReward()} * (maxValidTime / 60));
  // With 18 gold a minute and a valid time of 7200 seconds the cap is 18 * 120 = 2160: a saved
  // 2500 becomes 2160, and a saved -5 becomes 0. The inner max keeps the upper bound from falling
  // below the lower one.
  currReward = engine::Clamp(saved, 0, std::max(cap, 0));
  if (currReward == saved) return;
  engine::Log::Error("The saved offline earnings of {} lie outside 0 to {}, and are taken as {}", saved, cap,
                     currReward);
  SaveData();
}

void OfflineReward::OnEnable() {
  game::event().Add(this, MsgType::FacilityInstanceChange, {this, &OfflineReward::OnAttributesChange});
  game::event().Add(this, MsgType::UpdateCompAttributesChange, {this, &OfflineReward::OnAttributesChange});
}

void OfflineReward::OnDisable() {
  game::event().RemoveAll(this);
  HudManager::RemoveAndClear(hud);
}

void OfflineReward::OnUpdate(float) {
  // The first update creates the HUD, inactive; later ones show or hide it as the earnings change.
  if (hud) return hud->GetNode().SetActive(IsShowHud());
  hud = HudManager::Instance().AddHud<OfflineHud>(hudPos, /*follow=*/true, /*dontActive=*/true);
}

void OfflineReward::OnAttributesChange() {
  UpdateMaxValidTime();
  UpdateAdditionReward();
}

void OfflineReward::UpdateMaxValidTime() {
  maxValidTime = baseMaxValidTime + engine::ToInt(Bonuses().OfflineCapIncrease());
  if (isDebug) engine::Log::Info("OfflineReward UpdateMaxValidTime ==> MaxValidTime: {}", maxValidTime);
}

void OfflineReward::UpdateAdditionReward() {
  additionReward = engine::ToInt(Bonuses().OfflineEarningsIncrease());
  additionRewardRate = Bonuses().OfflineEarningsBonus();
}

int OfflineReward::UnitReward() const {
  // The flat bonus is added before the rate applies: a base of 10, an addition of 2 and a rate of
  // 0.5 give 1.5 * 12 = 18 gold a minute.
  return engine::ToInt((1 + additionRewardRate) * (baseReward + additionReward));
}

// Measures the earnings in minutes at the present rate: 90 gold at 18 a minute are 5. The first
// test keeps a rate of 0 out of the division.
bool OfflineReward::IsShowHud() const { return UnitReward() != 0 && currReward / UnitReward() >= _showMin; }

void OfflineReward::UpdateReward(float offlineSeconds, bool /*isAppPause*/) {
  // Only whole minutes pay: 200 seconds count as 3, and the other 20 are dropped. A negative
  // absence counts as 0.
  const int minutes = engine::Clamp(engine::ToInt(offlineSeconds), 0, maxValidTime) / 60;
  const int added = AddReward(minutes);
  if (!isDebug) return;
  engine::Log::Info("OfflineReward UpdateReward ==> 离线时间: {0}秒 -- 统计: {1}分 -- 奖励: {2} -- 累积奖励: {3}",
                    offlineSeconds, minutes, added, currReward);
}

int OfflineReward::AddReward(int minutes) {
  // While the feature is closed the minutes are lost, not kept for later.
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Offline)) return 0;

  const int64_t unit = UnitReward();
  const int64_t cap = unit * (maxValidTime / 60);
  // Also covers a cap that has sunk below the earnings because a bonus went away: they stay as
  // they are, where the min below would cut them.
  if (currReward >= cap) {
    if (isDebug) engine::Log::Info("OfflineReward AddReward ==> 达到离线奖励上限，无法继续增加奖励");
    return 0;
  }
  const int64_t gold = unit * minutes;
  // With 2100 saved, a cap of 2160 and 10 minutes at 18, the sum of 2280 is held to 2160. The
  // return value is the full 180.
  currReward = engine::ClampToInt(std::min(cap, currReward + gold));
  SaveData();
  if (isDebug) engine::Log::Info("OfflineReward AddReward ==> 统计: {0}分 -- 奖励: {1}", minutes, gold);
  return engine::ClampToInt(gold);
}

void OfflineReward::OnReward(std::optional<engine::Vec3> flyFrom, float rate) {
  GameData::Instance().AddGold(engine::ToInt(currReward * rate), flyFrom);
  // Emptied and saved straight after the payment, so that the same earnings can't be collected
  // again after a restart.
  currReward = 0;
  SaveData();
  TaskUtil::Send(TaskType::GetOfflineReward);
}

void OfflineReward::SaveData() { GameData::Instance().SetOfflineReward(currReward); }
