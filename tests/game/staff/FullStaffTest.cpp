/*
 * Runs a fully furnished and staffed restaurant second by second and fails when a table, a guest
 * group or a staff member goes too long without a change. Run advances the game, then CheckTables
 * and CheckPeople feed what they see into Watch records kept by instance id. One test leaves the
 * restaurant alone, and the other calls Meddle at intervals to shift staff and furniture.
 */
#include <cstdlib>
#include <map>

#include "engine/services/Random.h"
#include "game/managers/facilities/FloorManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/staff/StaffedRestaurantTest.h"
#include "play/FullRestaurant.h"

namespace {

using engine::Ref;

// Longer than any wait in a restaurant that works, however crowded.
constexpr int kStuckSeconds = 600;
// Guests take the first table that fits, so the last one may stand empty through a quiet spell.
constexpr int kLongestSpellWithoutBill = 1800;

// Notes when a value last changed.
struct Watch {
  // Returns 0 in the second the value changes, and otherwise the seconds since then. A value first
  // seen at 5 and still the same at 8 gives 3. Callers pass -now, which differs every second, to
  // keep the clock from running up.
  int SecondsAt(int64_t current, int now) {
    if (std::exchange(value, current) != current) since = now;
    return now - since;
  }

  int64_t value = -1;
  int since = 0;
};

struct TableWatch {
  Watch progress;
  Watch bills;
};

// Everything is open and bought, the posts are held, and nobody taps. BISTRO_SOAK_MINUTES sets the length of a run.
class FullStaffTest : public StaffedRestaurantTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    StaffedRestaurantTest::SetUp();
    engine::Random::Seed(GetParam());
    play::FurnishEverything();
  }

  // Unset means 12 minutes, or 720 seconds. Text that is no number gives 0, so the loop in Run is
  // skipped and the table count after it fails.
  static int Seconds() {
    const char* minutes = std::getenv("BISTRO_SOAK_MINUTES");
    return 60 * (minutes ? std::atoi(minutes) : 12);
  }

  // The list must not be empty, as an item is always taken.
  template <class Items>
  auto Draw(const Items& items) {
    return items[playthrough.Random().Range(0, items.Count())];
  }

  // Moves somebody, dismisses somebody and replaces some furniture; the vacancies last until the next time.
  void Meddle() {
    // Fills the posts left vacant by the previous round before new changes are made.
    play::FillPosts();
    const auto& posts = GameDataHelp::Instance().GetAllWorkConfig();
    const auto post = Draw(posts);
    // Drawn from the staff of the post's own job.
    const auto moved = Draw(StaffManager::Instance().GetStaffList(static_cast<StaffJobType>(post->job)));
    StaffManager::Instance().SetStaffToWork(moved, post->id, /*isAuto=*/true);
    Dismiss(Draw(posts)->id);
    for (int i = 0; i < 10; ++i) play::Furnish(Draw(GameDataHelp::Instance().GetAllFacilityConfig())->id);
  }

  void Run(int meddleInterval) {
    for (int now = 1; now <= Seconds(); ++now) {
      if (meddleInterval > 0 && now % meddleInterval == 0) Meddle();
      RunFor(1);
      // An ASSERT inside a helper leaves only that helper, so this wrapper is what ends the run at
      // the first failure.
      ASSERT_NO_FATAL_FAILURE(CheckTables(now));
      ASSERT_NO_FATAL_FAILURE(CheckPeople(now));
    }
    std::cout << "orders placed: " << lastBill_ << " at " << tables_.size() << " tables\n";
    EXPECT_GE(tables_.size(), 14u);
    // The value stays at -1 until the table is first seen with a paid bill. This matters in a
    // 720-second run, which is too short to reach the 1800-second limit.
    for (const auto& [id, table] : tables_) EXPECT_GE(table.bills.value, 0) << "a table never had a bill";
  }

 private:
  void CheckTables(int now) {
    for (const Ref<Table>& table : FacilityInstanceManager::Instance().GetAllTables()) {
      if (table->IsCheck()) continue;
      const OrderState state = table->GetOrderState();
      const bool hasPaid = state >= OrderState::CheckedOut;
      auto& [progress, bills] = tables_[table->InstanceId()];
      // A free table has nothing to finish, so its clock restarts each second.
      ASSERT_LT(progress.SecondsAt(table->State() == FacilityState::Free ? -now : static_cast<int>(state), now),
                kStuckSeconds)
          << table->GetNode().Path() << " is stuck in order state " << static_cast<int>(state) << ", second " << now;
      // Without a paid bill the watch gets its own value back, which counts as no change, so the
      // time since the last new bill keeps growing.
      ASSERT_LT(bills.SecondsAt(hasPaid ? table->Order()->BillNumber() : bills.value, now), kLongestSpellWithoutBill)
          << "no bill at " << table->GetNode().Path() << ", second " << now;
      if (hasPaid) lastBill_ = std::max(lastBill_, table->Order()->BillNumber());
    }
  }

  void CheckPeople(int now) {
    for (const Ref<CustomerGroup>& group : Restaurant::Instance().CustomerGroups()) {
      // The constant 0 changes the watch only at first sight, so this measures the group's whole
      // stay.
      ASSERT_LT(people_[group->InstanceId()].SecondsAt(0, now), 2 * kStuckSeconds) << "a group stays for ever";
    }
    for (const Ref<Staff>& staff : StaffOnMap()) {
      const StaffState state = staff->CurrentState();
      // Staff settled at their post may idle, prepare or cook for any length of time. Other states
      // must change within 120 seconds.
      const bool mayLast = staff->HasPost() && !staff->HasChangedPost() && staff->IsWorkByPosToFloor() &&
                           (state == StaffState::StaffStateIdle || state == StaffState::StaffStatePrepare ||
                            state == StaffState::StaffStateCook);
      // Mixes the order's address with the state, so a new order in the same state also counts as
      // progress.
      const int64_t errand = reinterpret_cast<intptr_t>(staff->Order().Get()) + static_cast<int>(state);
      Watch& watch = people_[staff->InstanceId()];
      if (now - std::exchange(lastSeen_[staff->InstanceId()], now) > 1) watch = {};  // back from the pool
      ASSERT_LT(watch.SecondsAt(mayLast ? -now : errand, now), 120)
          << staff->GetStaffData()->Name() << " is stuck in " << engine::ToText(state) << ", second " << now;
    }
  }

  std::map<int, TableWatch> tables_;
  std::map<int, Watch> people_;
  std::map<int, int> lastSeen_;
  int lastBill_ = 0;
};

TEST_P(FullStaffTest, BillsKeepComingAtEveryTable) { Run(/*meddleInterval=*/0); }

TEST_P(FullStaffTest, NothingSticksWhileStaffAndFurnitureChange) { Run(/*meddleInterval=*/17); }

// The upper bound is exclusive: seeds 1 to 3 when the variable is set, otherwise seed 1 alone.
INSTANTIATE_TEST_SUITE_P(Seeds, FullStaffTest, testing::Range(1, std::getenv("BISTRO_SOAK_MINUTES") ? 4 : 2));

}  // namespace
