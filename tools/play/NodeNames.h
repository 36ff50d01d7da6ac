#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace play {

// A node's path as scripts write it: "(Clone)" is left off, and a node that is not the first of its name among its
// active siblings has its count from 0 appended, as in "list/Cell[2]".
std::string PathOf(const engine::Node& node);

// Whether `name` is the end of the node's path, where levels may be left out.
bool HasName(const engine::Node& node, std::string_view name);

// The nodes of that name that are active and not scaled to nothing, in hierarchy order.
engine::List<engine::Ref<engine::Node>> FindShown(std::string_view name);

}  // namespace play
