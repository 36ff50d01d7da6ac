/*
 * Tracks the opening, payment, taken rewards and progress of each pass. PassportInfo holds the
 * rules of one pass but neither marks progress nor sends events. PassportData finds or creates the
 * record by id, calls those rules and adds the marking, plus PassportChange for rewards and
 * payment. Changes meant to be saved and shown should therefore go through PassportData.
 */
#include "data/save/records/PassportData.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/save/GameDataEntity.h"
#include "engine/services/Clock.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"

void PassportInfo::Describe(engine::Type<PassportInfo>& type) {
  type.Field("id", &PassportInfo::id)
      .Field("endTime", &PassportInfo::endTime)
      .Field("isOpen", &PassportInfo::isOpen)
      .Field("isAutoShow", &PassportInfo::isAutoShow)
      .Field("rewardStates", &PassportInfo::rewardStates)
      .Field("payTime", &PassportInfo::payTime)
      .Field("conditionValue", &PassportInfo::conditionValue);
}

void PassportInfo::SetOpen(bool open) {
  isOpen = open;
  const int64_t seconds = Korvel::ConfigMgr::Get<Korvel::PassportConfig>(id)->time;
  // A configured time below 1 gives a pass without end. Otherwise seconds become milliseconds:
  // 86400 sets the end 86400000 after now. This happens whether the pass is being opened or
  // closed.
  endTime = seconds < 1 ? 0 : engine::Clock::UnixMilliseconds() + seconds * 1000;
}

bool PassportInfo::IsEnd() const { return endTime > 0 && endTime < engine::Clock::UnixMilliseconds(); }

void PassportInfo::SetPayed() { payTime = engine::Clock::UnixMilliseconds(); }

void PassportInfo::SetObtain(int passportRewardConfigId, EPassportRewardType type) {
  // An advanced claim on an unpaid pass is dropped silently; the caller gets no result to tell it
  // so.
  if (type == EPassportRewardType::Advance && !isPayed()) return;
  // The types are separate bits, so one number holds both claims: Normal (2) and then Advance (4)
  // leave 6, and claiming twice changes nothing.
  rewardStates[passportRewardConfigId] |= static_cast<int>(type);
}

bool PassportInfo::IsObtain(int passportRewardConfigId, EPassportRewardType type) const {
  const int* taken = rewardStates.Find(passportRewardConfigId);
  const int bits = static_cast<int>(type);
  // No entry means nothing taken. With 2 stored, Normal passes as 2 & 2 is 2, while Advance fails
  // as 2 & 4 is 0.
  return taken && (*taken & bits) == bits;
}

bool PassportInfo::IsAllObtain(EPassportRewardType type) const {
  if (type == EPassportRewardType::Advance && !isPayed()) return false;
  const int condition = Korvel::ConfigMgr::Get<Korvel::PassportConfig>(id)->conditionType;
  // Reward rows belong to a pass by their condition. Rows of other conditions count as done, so a
  // pass with no matching rows is reported as all obtained.
  return std::ranges::all_of(Korvel::ConfigMgr::GetAll<Korvel::PassportRewardConfig>(),
                             [&](auto reward) { return reward->condition != condition || IsObtain(reward->id, type); });
}

void PassportData::Describe(engine::Type<PassportData>& type) { type.Field("passports", &PassportData::passports); }

PassportInfo& PassportData::GetOrAdd(int passportId) {
  // A fresh record has id 0, and SetOpen and IsAllObtain look up the config row by that id, so it
  // is filled in at once.
  if (!passports.Contains(passportId)) StoreProgress(passports[passportId].id, passportId);
  return passports.At(passportId);
}

void PassportData::SetIsAutoShow(int passportId, bool isAutoShow) {
  StoreProgress(GetOrAdd(passportId).isAutoShow, isAutoShow);
}

void PassportData::SetEndTime(int passportId, int64_t endTime) { StoreProgress(GetOrAdd(passportId).endTime, endTime); }

void PassportData::SetIsOpen(int passportId, bool isOpen) {
  GetOrAdd(passportId).SetOpen(isOpen);
  MarkProgressChanged();
}

void PassportData::ObtainReward(int passportId, int passportRewardConfigId, EPassportRewardType type) {
  GetOrAdd(passportId).SetObtain(passportRewardConfigId, type);
  game::event().Send(MsgType::PassportChange);
  MarkProgressChanged();
}

void PassportData::SetPayed(int passportId) {
  GetOrAdd(passportId).SetPayed();
  game::event().Send(MsgType::PassportChange);
  MarkProgressChanged();
}

void PassportData::SetCondition(int passportId, int value) {
  int& progress = GetOrAdd(passportId).conditionValue;
  // With progress at 10, a value of 7 or 10 is ignored and 12 is stored.
  if (value > progress) StoreProgress(progress, value);
}
