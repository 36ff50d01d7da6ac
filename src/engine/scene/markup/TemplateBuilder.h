#pragma once

#include <deque>
#include <map>

#include "engine/scene/markup/Setting.h"

namespace engine {

// Turns the XML of a template or scene into a dormant tree of nodes. It first lays out all nodes and components,
// expanding the templates in use, and only then sets fields, so that a reference may point forward.
class TemplateBuilder {
 public:
  static Node& Build(const Element& root, std::string name);
  static Node& Build(const std::filesystem::path& file);

  static void AddShorthand(std::string attribute, std::string typeName, std::string field);

 private:
  // One use of one file.
  struct Scope {
    NameScope names;
    std::map<std::string, std::optional<Setting>, std::less<>> parameters;
    const Element* use = nullptr;  // the element that used the file, whose children fill the slots
    Scope* user = nullptr;
    List<std::string> slots;  // those met so far
    int depth = 0;
  };

  // A component and what is to be written into it.
  struct Part {
    Component* component;
    const TypeInfo* type;
    const Scope* scope;
    std::string where;
    List<Setting> settings;
  };

  void Shape(const Element& element, Scope& scope, Node& node);
  void Instantiate(const Element& use, Scope& user, Node& node, List<Setting> settings);
  List<Setting> ExpandRoot(const Element& root, const Element& use, Scope& user, Node& node, List<Setting> settings);
  void AddChild(const Element& element, Scope& scope, Node& parent);
  void FillSlot(const std::string& slot, Scope& scope, Node& parent);
  void Repeat(const Element& element, Scope& scope, Node& parent);
  void Override(const Element& element, Scope& scope, Node& instance);
  void Distribute(List<Setting> settings, Node& node, Part* own, const Scope& scope);
  Part& PartFor(Node& node, const TypeInfo& type, const Scope& scope, const std::string& where, bool alwaysShare);
  void InheritLayers(Node& node);

  static std::optional<Setting> Substitute(const Element::Attribute& attribute, const Origin& origin,
                                           const Scope& scope);
  static std::string NeedText(const Element& element, const std::string& attribute, const Scope& scope);
  static List<Setting> ReadAttributes(const Element& element, const Scope& scope, Node& node);
  static Setting ReadFieldElement(const Element& element, const Scope& scope, Node& node);
  static bool IsWanted(const Element& element, const Scope& scope);

  std::deque<Scope> scopes_;
  std::deque<Part> parts_;
  std::map<const Node*, List<Part*>> partsByNode_;
  List<const Node*> ownLayer_;
};

}  // namespace engine
