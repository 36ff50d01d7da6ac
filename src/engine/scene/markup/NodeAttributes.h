#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/markup/Setting.h"

// The attributes that every node of a template takes: its name, placement and rectangle.
namespace engine::NodeAttributes {

bool Has(std::string_view name);
bool NeedsRect(std::string_view name);
// The order in which they were written does not matter.
void Apply(const List<Setting>& settings, Node& node);

}  // namespace engine::NodeAttributes
