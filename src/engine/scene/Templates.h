#pragma once

#include <filesystem>

#include "engine/scene/Node.h"

// Panels, cells, bubbles and furniture, as XML files in content/templates. See docs/templates.md for the format.
namespace engine::Templates {

bool Exists(std::string_view name);

// The template's dormant tree, read on first use: never woken or drawn, only there to be cloned. Null when there is no
// such template; a malformed one throws an error that names file and line.
Ref<Node> Load(std::string_view name);

// A clone of the template, named "<name>(Clone)". A missing or malformed template is logged and gives null.
Ref<Node> Instantiate(std::string_view name, Ref<Node> parent = {});

// Reads a template from text, for tests. `name` stands for the file in errors.
Ref<Node> Parse(std::string_view xml, std::string_view name = "text");

// Lets any element set `field` of the component `typeName` by one attribute, adding the component when needed: after
// `AddShorthand("grow", "LayoutItem", "grow")`, `grow="1"` works everywhere. Called where types are registered.
void AddShorthand(std::string attribute, std::string typeName, std::string field);

// Reads a data file, such as a theme or a clip, into a described record. Attributes and child elements name fields
// exactly as they do in a template; errors name file and line.
void ReadRecord(const std::filesystem::path& file, const TypeInfo& type, void* record);

template <class T>
T ReadRecord(const std::filesystem::path& file) {
  T record{};
  ReadRecord(file, TypeOf<T>(), &record);
  return record;
}

}  // namespace engine::Templates
