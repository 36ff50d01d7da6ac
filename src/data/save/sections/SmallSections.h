#pragma once

#include <algorithm>

#include "data/save/GameDataEntity.h"

// Whose save this is, and how far it has come. It stays on the device.
class VerifyData : public Section<VerifyData> {
 public:
  static void Describe(engine::Type<VerifyData>& type);

  void SetLevel(int newLevel);
  // These two take only the first id, and write at once.
  void SetPid(int newPid);
  void SetUserId(const std::string& newUserId);
  // Writes at once.
  void DeclineBackup(int64_t archiveTime);
  bool IsHaveData() const { return userId || pid > 0; }
  bool isUpload() const override { return false; }

  int level = 0;
  int pid = 0;
  std::optional<std::string> userId;
  // The server's time of the backup that the player chose not to take over a save that had lost its progress; that
  // backup is not offered again.
  int64_t declinedBackupTime = 0;
};

// When the player was last online, in the game clock's seconds.
class FrequencyData : public Section<FrequencyData> {
 public:
  static void Describe(engine::Type<FrequencyData>& type);

  // The mark follows the clock both ways. When the clock goes back, the time that it had reached is kept aside, and
  // grows by whatever time is covered meanwhile, played or paid; so a clock set back and forward again pays no time
  // twice, and one that was ahead for a while stops the absences only until it is set right.
  void SetLastOnlineTime(int t);
  // The seconds of absence at `now` that no earlier time has covered; none while the clock stands before the mark.
  int OfflineSeconds(int now) const;
  bool saveOffline() const override { return true; }
  void OnOfflineSave() override;

  int lastOnlineTime = 0;
  int aheadTime = 0;  // where the clock had been before it was set back, plus the time covered since; 0 for none
};

struct AnyInfo {
  static void Describe(engine::Type<AnyInfo>& type);

  float number = 0;
  std::optional<std::string> str;
};

// Free values by id. An id can hold a number and a text at once.
class AnyData : public Section<AnyData> {
 public:
  static void Describe(engine::Type<AnyData>& type);

  int GetInt(int id, int defaultValue = 0) const {
    return items.Contains(id) ? engine::ToInt(GetFloat(id)) : defaultValue;
  }
  float GetFloat(int id, float defaultValue = 0) const { return items.Get(id, {defaultValue}).number; }
  std::optional<std::string> GetString(int id, std::optional<std::string> defaultValue = {}) const {
    return items.Get(id, {0, std::move(defaultValue)}).str;
  }
  void SetInt(int id, int number) { SetFloat(id, static_cast<float>(number)); }
  void SetFloat(int id, float number) { Store(items[id].number, number); }
  void SetString(int id, std::string text) { Store(items[id].str, std::move(text)); }
  void TestValue(int v) { Store(value, v); }

  engine::OrderedMap<int, AnyInfo> items;
  int value = 0;
};

namespace Core::Data::AnyDataDefine {
inline constexpr int Test = 1;
inline constexpr int LastIncome = 101;    // gold a minute when the game last sampled it, shown until the next sample
inline constexpr int PlatesTaught = 102;  // 1 once the player has washed up at the sink by a tap
// The dirty dishes of a floor as they last stood: those left when the game ended were washed while it was closed.
inline constexpr int DirtyDishesDownstairs = 103;
inline constexpr int DirtyDishesUpstairs = 104;
// 1 once the player has used Later or Skip in one of Rosa's lessons: her box no longer says what they do.
inline constexpr int LessonWaysRead = 106;
// Plus a feature's id: 1 once the player has used that feature by themselves, before its walkthrough told them how.
inline constexpr int FeatureUsed = 10000;
// Plus a story task's id: 1 once the player has done it ahead of Rosa, before she asked for it. Kept over a restart,
// so that her words before it still say it is done rather than ask for it.
inline constexpr int DoneAheadOfHer = 20000000;
}  // namespace Core::Data::AnyDataDefine
