/*
 * Prints the job and the three battle scores of the listed staff, one by one, at seven levels from
 * 1 to 40; it checks nothing, so the numbers are there to be read from the output.
 */
#include <cstdio>

#include "game/managers/staff/StaffManager.h"
#include "game/managers/staff/StaffSkillMgr.h"
#include "support/GameTest.h"

namespace {
class BattleProbe : public GameTest {};
TEST_F(BattleProbe, Scores) {
  for (const int id : {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 201, 202, 203, 204, 205, 206, 207, 208, 301, 302, 303, 304, 305, 306}) {
    StaffManager::Instance().AddOneStaffData(id);
  }
  for (const int id : {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 201, 202, 203, 204, 205, 206, 207, 208, 301, 302, 303, 304, 305, 306}) {
    const auto staff = StaffManager::Instance().GetStaffData(id);
    // An id that yields no record is left out of the printout.
    if (!staff) continue;
    std::printf("staff %d job %d:", id, static_cast<int>(staff->JobType()));
    for (const int level : {1, 5, 10, 15, 20, 30, 40}) {
      // The score call gets ids and no level, so the record has to be levelled first.
      staff->OnUpLevel(level);
      std::printf(" L%d=", level);
      for (int t = 1; t <= 3; ++t) {
        std::printf("%d/", StaffSkillMgr::GetStaffBattleScore({id}, id, static_cast<StaffSkill::BattleScoreType>(t)));
      }
    }
    std::printf("\n");
  }
}
}  // namespace
