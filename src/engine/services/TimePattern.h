#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes out a date or span pattern. A run of one letter becomes the number that `field` gives for that letter and
// run length, padded to that length. Letters without a number, quoted text and characters after a backslash stay.
std::string FillTimePattern(std::string_view pattern, const std::function<std::optional<int>(char, int)>& field);

// The first `digits` decimals of the second that `ticks` ends in.
int SecondFraction(int64_t ticks, int digits);

}  // namespace engine
