/*
 * Keeps two described lists of named nodes and merges them at Awake into the map that Get reads.
 * The editor helpers change the automatic list alone, so their entries reach the map only through
 * a later Awake, while AutoAddChildren writes to the map directly.
 */
#include "framework/core/tools/VariableArrayTs.h"

namespace Core {

void TransformNode::Describe(engine::Type<TransformNode>& type) {
  type.Field("name", &TransformNode::name).Field("transform", &TransformNode::transform);
}

void VariableArrayTs::Describe(engine::Type<VariableArrayTs>& type) {
  type.Base<engine::Component>()
      .Field("root", &VariableArrayTs::root)
      .Field("fixedVariables", &VariableArrayTs::fixedVariables)
      .Field("autoVariables", &VariableArrayTs::autoVariables);
}

void VariableArrayTs::Awake() {
  if (autoVariables.empty()) return;
  map.clear();
  // The fixed entries come second because each assignment overwrites: with "hand" in both lists,
  // the fixed node stays. Within one list the last duplicate stays.
  for (const TransformNode& entry : autoVariables) map[entry.name] = entry.transform;
  for (const TransformNode& entry : fixedVariables) map[entry.name] = entry.transform;
}

void VariableArrayTs::AutoAddChildren() {
  for (engine::Node* child : GetNode().ChildNodes()) Add(child->Name(), child);
}

engine::Ptr<TransformNode> VariableArrayTs::GetVariable(std::string_view name) {
  // Hands out the list's own entry, so AddInEditor can overwrite it in place. The first duplicate
  // is found.
  for (TransformNode& entry : autoVariables) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

engine::Ref<engine::Node> VariableArrayTs::GetInArray(std::string_view name) {
  const engine::Ptr<TransformNode> entry = GetVariable(name);
  return entry ? entry->transform : nullptr;
}

void VariableArrayTs::AddInEditor(const std::string& name, engine::Ref<engine::Node> node) {
  const engine::Ptr<TransformNode> known = GetVariable(name);
  (known ? *known : autoVariables.emplace_back()) = {name, node};
}

void VariableArrayTs::AutoAddChildrenInEditor() {
  for (engine::Node* child : (root ? *root : GetNode()).ChildNodes()) AddInEditor(child->Name(), child);
}

}  // namespace Core
