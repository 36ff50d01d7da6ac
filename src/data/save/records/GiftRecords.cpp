/*
 * Keeps the player's state on the newbie gift chain, the pop-up offers and the street's gift
 * block. Newbie changes of level, reward and payment are announced with GiftNewDataChange. The
 * pop-up setters go through GetOrAdd, so each of them can create an offer and start its time. The
 * gift block remembers which packs were bought, so that a new task window can reset their counts
 * in GameData.
 */
#include "data/save/records/GiftRecords.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/services/Clock.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"

namespace {

constexpr int kNewbieGift = 2;  // a gift row's type

}  // namespace

void GiftNewbieInfo::Describe(engine::Type<GiftNewbieInfo>& type) {
  type.Field("id", &GiftNewbieInfo::id)
      .Field("autoShowFunc", &GiftNewbieInfo::autoShowFunc)
      .Field("rewardStates", &GiftNewbieInfo::rewardStates)
      .Field("payTime", &GiftNewbieInfo::payTime);
}

void GiftNewbieInfo::SetPayed() { payTime = engine::Clock::UnixMilliseconds(); }

// Payment is required as well as the three days, which are numbered from 1, not 0.
bool GiftNewbieInfo::IsAllObtain() const {
  const auto isCollected = [this](int day) { return rewardStates.Get(day) == RewardState::Obtained; };
  return isPayed() && isCollected(1) && isCollected(2) && isCollected(3);
}

void GiftNewbieData::Describe(engine::Type<GiftNewbieData>& type) {
  type.Field("level", &GiftNewbieData::level).Field("giftNewbieInfo", &GiftNewbieData::giftNewbieInfo);
}

void GiftNewbieData::SetLevel(int newLevel) {
  // The exchange stores the new level and yields the old one, so setting the current level again
  // returns here and keeps the days already collected.
  if (std::exchange(level, newLevel) == newLevel) return;
  // The next level starts from a blank record: payTime is back at -1, and collected days and shown
  // panels are forgotten.
  giftNewbieInfo = {};
  game::event().Send(MsgType::GiftNewDataChange);
  MarkProgressChanged();
}

void GiftNewbieData::SetNextLevel() {
  // With level 1 paid and days 1 to 3 obtained this moves to level 2; otherwise it does nothing.
  // The step is not checked against the config, so callers learn of the chain's end from
  // IsLevelValid.
  if (giftNewbieInfo.IsAllObtain()) SetLevel(level + 1);
}

void GiftNewbieData::ObtainReward(int day) {
  giftNewbieInfo.SetDayState(day, RewardState::Obtained);
  game::event().Send(MsgType::GiftNewDataChange);
  MarkProgressChanged();
}

void GiftNewbieData::SetPayed() {
  giftNewbieInfo.SetPayed();
  game::event().Send(MsgType::GiftNewDataChange);
}

void GiftNewbieData::SetIsAutoShowed(int funcId, bool isAutoShow) {
  StoreProgress(giftNewbieInfo.autoShowFunc[funcId], isAutoShow);
}

void GiftNewbieData::SetIsOpen(bool /*isOpen*/) { MarkProgressChanged(); }

engine::Ptr<const Korvel::GiftConfig> GiftNewbieData::GetLevelCfg() const {
  return Korvel::ConfigMgr::GetAll<Korvel::GiftConfig>().Find(
      [this](auto gift) { return gift->type == kNewbieGift && gift->sub == level; });
}

void GiftPopInfo::Describe(engine::Type<GiftPopInfo>& type) {
  type.Field("id", &GiftPopInfo::id)
      .Field("endTime", &GiftPopInfo::endTime)
      .Field("obtainIndex", &GiftPopInfo::obtainIndex)
      .Field("isOpen", &GiftPopInfo::isOpen)
      .Field("isAutoShow", &GiftPopInfo::isAutoShow);
}

void GiftPopData::Describe(engine::Type<GiftPopData>& type) { type.Field("gifts", &GiftPopData::gifts); }

GiftPopInfo& GiftPopData::GetOrAdd(int giftId) {
  if (!gifts.Contains(giftId)) {
    // The row gives seconds and endTime is in milliseconds, so 3600 becomes now + 3600000. Holding
    // the seconds in 64 bits keeps the multiplication from overflowing an int. An offer already in
    // the map skips this block and keeps its end.
    const int64_t seconds = Korvel::ConfigMgr::Get<Korvel::GiftConfig>(giftId)->time;
    const int64_t now = engine::Clock::UnixMilliseconds();
    engine::Log::Info("endTime {}  off: {} noLong: {}", now, seconds * 1000, seconds);
    StoreProgress(gifts[giftId], {.id = giftId, .endTime = now + seconds * 1000});
  }
  return gifts.At(giftId);
}

void GiftPopData::SetIsAutoShow(int giftId, bool isAutoShow) { StoreProgress(GetOrAdd(giftId).isAutoShow, isAutoShow); }

void GiftPopData::SetIsOpen(int giftId, bool isOpen) { StoreProgress(GetOrAdd(giftId).isOpen, isOpen); }

// For an untouched offer GetOrAdd first stores the configured end, which this value then replaces.
void GiftPopData::SetEndTime(int giftId, int64_t endTime) { StoreProgress(GetOrAdd(giftId).endTime, endTime); }

void GiftPopData::ObtainReward(int giftId, int index) { StoreProgress(GetOrAdd(giftId).obtainIndex, index); }

void GiftBlockData::Describe(engine::Type<GiftBlockData>& type) {
  type.Field("startTime", &GiftBlockData::startTime)
      .Field("endTime", &GiftBlockData::endTime)
      .Field("iapIds", &GiftBlockData::iapIds);
}

void GiftBlockData::SetTime(int start, int end) {
  startTime = start;
  StoreProgress(endTime, end);
}

void GiftBlockData::AddIapId(const std::string& iapId) {
  if (iapIds.TryAdd(iapId, true)) MarkProgressChanged();
}

bool GiftBlockData::CheckStartTimeIsChange(int taskStart, int taskEnd) {
  // A window is recognised by its start alone; with an equal start, a different end is not taken
  // over.
  if (taskStart == startTime) return false;
  SetTime(taskStart, taskEnd);
  ResetLimitBuyCount();
  return true;
}

void GiftBlockData::ResetLimitBuyCount() {
  // The counts live in GameData and this map only says which to reset, so it must be emptied after
  // the loop, not before.
  for (const std::string& iapId : iapIds.Keys()) GameData::Instance().ResetShopItemBuyCount(iapId);
  StoreProgress(iapIds, {});
}
