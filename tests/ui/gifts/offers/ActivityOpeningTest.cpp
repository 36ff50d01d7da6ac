#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/save/SaveTest.h"
#include "data/save/sections/ADGiftData.h"
#include "engine/services/Clock.h"
#include "support/MachineZone.h"
#include "support/Tables.h"
#include "ui/gifts/offers/AdGiftFuncManager.h"

namespace {

using ActivityOpeningTest = SaveTest;

bool IsOpenTime(int id) {
  return AdGiftFuncManager::IsReachOpenTime(*Korvel::ConfigMgr::Get<Korvel::ActivityConfig>(id));
}

// Whether each activity's window has come, on days after the install (the save starts on the install day, at 09:00).
TEST_F(ActivityOpeningTest, AWindowOpensByItsKindOfTime) {
  const MachineZone zone("UTC0");
  ProvideTable<Korvel::ActivityConfig>(
      "id,time_type,frontid,start_time,over_time,startday,limitday,loop\n"
      "1,2,0,,,0,0,0\n"  // no cycle and no loop: never
      "2,2,0,,,0,0,1\n"  // loops: open for good from the install day
      "3,2,0,,,2,3,0\n"  // from day 2, for three days
      "4,1,0,2026-01-01 00:00:00,2026-01-08 00:00:00,0,0,0\n"
      "5,3,3,,,0,2,0\n"  // for two days after activity 3's first end
      "6,9,0,,,0,0,1\n");
  struct Case {
    double days;
    std::vector<int> open;
  };
  const std::vector<Case> cases = {{0, {2, 4}}, {2, {2, 3, 4}}, {3, {2, 3}}, {5, {2, 5}}, {7.1, {2}}};
  double passed = 0;
  for (const Case& at : cases) {
    PassDays(at.days - passed);
    passed = at.days;
    if (at.days == 2) GameData::ADGiftData()->Open(3);  // which gives it its first end, three days after its start
    std::vector<int> open;
    for (int id = 1; id <= 6; ++id) {
      if (IsOpenTime(id)) open.push_back(id);
    }
    EXPECT_EQ(open, at.open) << "on day " << at.days;
  }
}

// Fixed dates are a reading of the device's clock unless the text names UTC; the window and the activity's end agree.
TEST_F(ActivityOpeningTest, FixedDatesAreReadInTheZoneTheyName) {
  const MachineZone zone("CST-8");  // eight hours ahead of UTC
  ProvideTable<Korvel::ActivityConfig>(
      "id,time_type,frontid,start_time,over_time,startday,limitday,loop\n"
      "1,1,0,2026-03-02 10:00:00,2026-03-03 10:00:00,0,0,0\n"
      "2,1,0,2026-03-02T10:00:00Z,2026-03-03T10:00:00Z,0,0,0\n");
  struct Case {
    const char* utc;
    bool localOpen, utcOpen;
  };
  const Case cases[] = {{"2026-03-02T01:59:00Z", false, false},
                        {"2026-03-02T02:01:00Z", true, false},
                        {"2026-03-02T10:01:00Z", true, true},
                        {"2026-03-03T02:01:00Z", false, true},
                        {"2026-03-03T10:01:00Z", false, false}};
  for (const Case& at : cases) {
    engine::Clock::SetUtcNow(engine::DateTime::Parse(at.utc));
    EXPECT_EQ(IsOpenTime(1), at.localOpen) << at.utc;
    EXPECT_EQ(IsOpenTime(2), at.utcOpen) << at.utc;
  }
  engine::Clock::SetUtcNow(engine::DateTime::Parse("2026-03-02T12:00:00Z"));
  EXPECT_EQ(GameData::ADGiftData()->Open(1).endTime,
            engine::DateTime::Parse("2026-03-03T02:00:00Z").UnixMilliseconds());
  EXPECT_EQ(GameData::ADGiftData()->Open(2).endTime,
            engine::DateTime::Parse("2026-03-03T10:00:00Z").UnixMilliseconds());
}

}  // namespace
