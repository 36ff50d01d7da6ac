#pragma once

#include <string>
#include <vector>

namespace play {

// What is wrong with the layout of the screen as it shows now, one line a fault: a bubble over the world whose tap
// another bubble or the HUD covers, or that the screen's edge cuts; a label of the world under the HUD or off the
// screen; a text that spills out of the chip or bubble it is written on. Empty when all is well.
std::vector<std::string> LayoutFaults();

}  // namespace play
