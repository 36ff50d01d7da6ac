#pragma once

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/WorkRows.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/roles/RoleManager.h"
#include "game/roles/staff/Staff.h"
#include "support/RestaurantTest.h"

// The base of the tests that put staff to work.
class StaffedRestaurantTest : public RestaurantTest {
 protected:
  // Hires, if need be, and returns the role once it has started.
  engine::Ref<Staff> Employ(int staffId, int workId) {
    StaffManager::Instance().SetStaffToWork(StaffManager::Instance().AddOneStaffData(staffId), workId, true);
    Await([=] { return static_cast<bool>(Restaurant::Instance().GetStaffListByWork(workId)); }, 2);
    return Restaurant::Instance().GetStaffListByWork(workId);
  }

  // Gives the post to somebody who was never hired, which leaves it vacant.
  static void Dismiss(int workId) {
    if (const auto holder = StaffManager::Instance().GetStaffByWork(workId)) {
      StaffManager::Instance().SetStaffToWork(engine::MakeShared<StaffData>(0, *holder->StaffConfig()), workId, true);
    }
  }

  // Clones too.
  static engine::List<engine::Ref<Staff>> StaffOnMap() {
    engine::List<engine::Ref<Staff>> found;
    for (const auto& role : RoleManager::Instance().Roles()) {
      if (const auto staff = role.As<Staff>()) found.push_back(staff);
    }
    return found;
  }
};
