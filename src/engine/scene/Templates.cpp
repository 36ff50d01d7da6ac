/*
 * Loads templates by name, clones them into nodes and fills records from the same kind of file.
 * Each run keeps its loaded templates in one map, so a file is built once and Instantiate clones
 * the kept node. Records skip the nodes: their elements become a tree of settings that is applied
 * straight to the object.
 */
#include "engine/scene/Templates.h"

#include "engine/core/Content.h"
#include "engine/core/PerRun.h"
#include "engine/scene/markup/TemplateBuilder.h"

namespace engine::Templates {
namespace {

struct Loaded {
  std::map<std::string, Ref<Node>, std::less<>> byName;
};

// Attributes come before child elements: a tag with attribute x and child b yields the parts x,
// then b, at every depth.
Setting ToSetting(const Element& element) {
  Setting setting{.name = element.tag, .origin = {element.where}};
  for (const auto& [name, value] : element.attributes) {
    setting.parts.push_back({.name = name, .text = value, .origin = setting.origin});
  }
  for (const Element& child : element.children) setting.parts.push_back(ToSetting(child));
  return setting;
}

}  // namespace

bool Exists(std::string_view name) { return Content::Find("templates", name).has_value(); }

Ref<Node> Load(std::string_view name) {
  auto& loaded = PerRun<Loaded>().byName;
  // An entry whose node has since been destroyed counts as missing and is built again.
  if (const auto found = loaded.find(name); found != loaded.end() && found->second) return found->second;
  const auto file = Content::Find("templates", name);
  if (!file) return {};
  return loaded[std::string(name)] = TemplateBuilder::Build(*file);
}

Ref<Node> Instantiate(std::string_view name, Ref<Node> parent) {
  if (!Exists(name)) Log::Missing("there is no template named {}", name);
  Ref<Node> source;
  Guard("Template", [&] { source = Load(name); });
  // `source` is still null when the name is unknown or loading failed.
  return source ? source->Clone(parent) : nullptr;
}

Ref<Node> Parse(std::string_view xml, std::string_view name) {
  return TemplateBuilder::Build(Element::Parse(xml, name), std::string(name));
}

void AddShorthand(std::string attribute, std::string typeName, std::string field) {
  TemplateBuilder::AddShorthand(std::move(attribute), std::move(typeName), std::move(field));
}

void ReadRecord(const std::filesystem::path& file, const TypeInfo& type, void* record) {
  const Element root = Element::Read(file);
  At(root.where, [&] { ApplySettings(ToSetting(root).parts, type, record); });
}

}  // namespace engine::Templates
