#pragma once

#include <string_view>
#include <type_traits>

#include "engine/core/Ref.h"

namespace engine {
class Node;
}

// Small helpers for nodes and types.
namespace Core::Util {

// The active node of that name, or a new empty one.
engine::Ref<engine::Node> FindOrCreate(std::string_view name, bool keepAcrossScenes = false);

template <class T, class... Parameters>
constexpr bool IsHaveConstructor() {
  return std::is_scalar_v<T> || std::is_constructible_v<T, Parameters...>;
}

}  // namespace Core::Util
