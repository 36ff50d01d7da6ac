#pragma once

#include <string>
#include <vector>

// What the save has booked as bought with gold, held against what it owns.
namespace play {

// The booked purchases ("facility 30101", "region 2", "staff 3", "dish 10001") of which the save owns nothing.
std::vector<std::string> UnownedPurchases();

}  // namespace play
