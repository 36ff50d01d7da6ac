#pragma once

#include <string>
#include <vector>

#include "game/managers/commissions/CommissionMgr.h"

// What the save has booked as bought with gold, held against what it owns.
namespace play {

// The booked purchases ("facility 30101", "region 2", "staff 3", "dish 10001") of which the save owns nothing.
std::vector<std::string> UnownedPurchases();

// The commissions under way or done and not yet collected.
engine::List<CommissionMgr::Commission> CommissionsOut();
// The diamonds, tickets, cookies, inspiration, street points and talent cards held, with those that the commissions out
// will bring. Collecting a commission leaves the sum as it was.
int CommissionTally();

}  // namespace play
