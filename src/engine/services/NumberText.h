#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The number patterns behind FormatValue and Format.
std::string NumberText(int64_t value, std::string_view pattern);
std::string NumberText(float value, std::string_view pattern);
std::string NumberText(double value, std::string_view pattern);

}  // namespace engine
