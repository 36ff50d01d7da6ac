/*
 * Sets the rules for small sections: save identity, online time and free values. Ids are kept once
 * given and written at once. Online time is two marks, the last one seen and the furthest the
 * clock had reached before going back, and absence is counted from whichever applies.
 */
#include "data/save/sections/SmallSections.h"

#include "online/GameTime.h"

void VerifyData::Describe(engine::Type<VerifyData>& type) {
  type.Base<GameDataEntity>()
      .Field("level", &VerifyData::level)
      .Field("pid", &VerifyData::pid)
      .Field("userId", &VerifyData::userId)
      .Field("declinedBackupTime", &VerifyData::declinedBackupTime);
}

void VerifyData::SetLevel(int newLevel) {
  if (newLevel != level) Store(level, newLevel);
}

void VerifyData::SetPid(int newPid) {
  // Only a positive id is taken, and only while none is held.
  if (pid > 0 || newPid <= 0) return;
  Store(pid, newPid);
  Save();
}

void VerifyData::SetUserId(const std::string& newUserId) {
  // An empty text still counts as no id and can be replaced.
  if (userId && !userId->empty()) return;
  Store(userId, newUserId);
  Save();
}

void VerifyData::DeclineBackup(int64_t archiveTime) {
  Store(declinedBackupTime, archiveTime);
  Save();
}

void FrequencyData::Describe(engine::Type<FrequencyData>& type) {
  type.Base<GameDataEntity>()
      .Field("lastOnlineTime", &FrequencyData::lastOnlineTime)
      .Field("aheadTime", &FrequencyData::aheadTime);
}

void FrequencyData::SetLastOnlineTime(int t) {
  if (t < lastOnlineTime) {
    aheadTime = std::max(aheadTime, lastOnlineTime);
  } else if (aheadTime > 0) {
    // After 100, going back to 40 keeps 100 aside; 70 then covers 30 more and moves it to 130.
    aheadTime = t >= aheadTime ? 0 : aheadTime + (t - lastOnlineTime);
  }
  Store(lastOnlineTime, t);
}

int FrequencyData::OfflineSeconds(int now) const {
  // Continuing that case, 90 pays 20 from the mark at 70, while 150 pays 20 from 130.
  const int from = aheadTime > 0 && now >= aheadTime ? std::max(lastOnlineTime, aheadTime) : lastOnlineTime;
  return std::max(0, now - from);
}

void FrequencyData::OnOfflineSave() { SetLastOnlineTime(GameTime::CurrentTimeToSeconds()); }

void AnyInfo::Describe(engine::Type<AnyInfo>& type) {
  type.Field("number", &AnyInfo::number).Field("str", &AnyInfo::str);
}

void AnyData::Describe(engine::Type<AnyData>& type) {
  type.Base<GameDataEntity>().Field("items", &AnyData::items).Field("value", &AnyData::value);
}
