#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/markup/Markup.h"

namespace engine {

// The nodes written in one use of one file, its root first: what `#name` can mean there.
using NameScope = List<Node*>;

// Where a value was written. It travels with the value when that is passed on as a parameter.
struct Origin {
  std::string where;
  const NameScope* names = nullptr;  // null in a data file, which has no nodes
  Node* node = nullptr;
};

// A value for the field `name`: the text of an attribute, or the parts of a child element.
struct Setting {
  std::string name;
  std::optional<std::string> text;
  List<Setting> parts;
  Origin origin;
};

// Writes the settings into the fields of a record.
void ApplySettings(const List<Setting>& settings, const TypeInfo& type, void* record);

// The nodes that `#path` means at `origin`; throws when there is none.
List<Node*> ResolveNodes(std::string_view reference, const Origin& origin);

}  // namespace engine
