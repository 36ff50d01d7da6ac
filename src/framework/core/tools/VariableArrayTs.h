#pragma once

#include "engine/scene/Node.h"

namespace Core {

// A node under a name.
struct TransformNode {
  static void Describe(engine::Type<TransformNode>& type);

  std::string name;
  engine::Ref<engine::Node> transform;
};

// Lets code find a template's anchors, slots and effect points by name.
class VariableArrayTs : public engine::Component {
 public:
  static void Describe(engine::Type<VariableArrayTs>& type);

  // A fixed entry wins over an automatic one. Without any automatic entry, the fixed ones are not found either.
  engine::Ref<engine::Node> Get(const std::string& name) const { return map.Get(name); }
  // False when the name is taken.
  bool Add(const std::string& name, engine::Ref<engine::Node> node) { return map.TryAdd(name, node); }
  // Adds each child under its own name.
  void AutoAddChildren();

  // These work on the automatic entries alone.
  engine::Ptr<TransformNode> GetVariable(std::string_view name);
  engine::Ref<engine::Node> GetInArray(std::string_view name);
  void AddInEditor(const std::string& name, engine::Ref<engine::Node> node);
  void AutoAddChildrenInEditor();

  engine::Ref<engine::Node> root;  // whose children AutoAddChildrenInEditor collects; this node when unset
  engine::List<TransformNode> fixedVariables;
  engine::List<TransformNode> autoVariables;

 protected:
  void Awake() override;

 private:
  engine::OrderedMap<std::string, engine::Ref<engine::Node>> map;
};

}  // namespace Core
