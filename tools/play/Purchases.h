#pragma once

#include <string>
#include <vector>

// What the save has booked as bought with gold, held against what it owns.
namespace play {

// The booked purchases ("facility 30101", "region 2", "staff 3", "dish 10001") of which the save owns nothing.
std::vector<std::string> UnownedPurchases();

// The talent cards and street points that the player holds, together with those that commissions not yet collected
// will bring. Nothing but commissions gives these, so collecting leaves the sum as it was.
int CommissionTally();

}  // namespace play
