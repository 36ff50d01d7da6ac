#pragma once

#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace play {

// What is wrong with the layout of the screen as it shows now, one line a fault: a bubble over the world whose tap
// another bubble or the HUD covers, or that the screen's edge cuts; a label of the world under the HUD or off the
// screen; a text that spills out of the chip or bubble it is written on; an icon over the digits of a number. Empty
// when all is well.
std::vector<std::string> LayoutFaults();

// The chip or bubble that a label's text spills out of: a row or column just around it that draws a background. Null
// when the text keeps within it, or is written on no such holder.
const engine::Node* ChipSpilledFrom(const engine::Label& label);

// The icon beside a label with digits, drawn after it in the same widget, that lies over its text. Null when none does.
const engine::Node* IconOverDigits(const engine::Label& label);

}  // namespace play
