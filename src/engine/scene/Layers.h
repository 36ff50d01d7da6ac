#pragma once

#include <string_view>

// The node layers that have a name. A camera chooses what it draws by layer.
namespace engine::Layers {

inline constexpr int kDefault = 0;
inline constexpr int kUI = 5;

// -1 for an unknown name.
constexpr int FromName(std::string_view name) { return name == "Default" ? kDefault : name == "UI" ? kUI : -1; }

}  // namespace engine::Layers
