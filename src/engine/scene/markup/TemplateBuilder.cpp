/*
 * Builds a live node tree from parsed elements, in stages. ExpandRoot, Shape and AddChild first
 * walk the elements, put in parameters, expand nested templates in place, and create nodes and
 * components; node attributes take effect at once, while component settings collect in parts_.
 * Once the whole tree stands, layers are inherited, then the collected fields are written, and
 * last OnLoaded runs. References can therefore point forward as well as back. Parts, scopes and
 * origins hold each other's addresses, so scopes_ and parts_ must not move their entries as they
 * grow.
 */
#include "engine/scene/markup/TemplateBuilder.h"

#include "engine/core/Content.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Stage.h"
#include "engine/scene/markup/NodeAttributes.h"

namespace engine {
namespace {

// Ends the recursion of a template that uses itself, directly or through others. Finite nesting
// beyond the limit fails with the same error.
constexpr int kMaxNesting = 32;

struct Shorthand {
  std::string typeName;
  std::string field;
};

// Registered with the types, and as lasting as they are.
std::map<std::string, Shorthand, std::less<>>& Shorthands() {
  // Created on first use, so registration works even while other statics are being initialised.
  static std::map<std::string, Shorthand, std::less<>> shorthands;
  return shorthands;
}

struct ParsedFiles {
  std::map<std::filesystem::path, Element> roots;
};

const Element& ParsedTemplate(const std::string& name) {
  const auto file = Content::Find("templates", name);
  if (!file) throw Error(fmt::format("{} is neither a type nor a template", name));
  // Expansion keeps references into this map while nested templates add to it, which std::map
  // allows because its entries do not move.
  auto& roots = PerRun<ParsedFiles>().roots;
  const auto found = roots.find(*file);
  // The file is read before its entry is made, so a failed read is not remembered as an empty
  // template.
  return found != roots.end() ? found->second : roots[*file] = Element::Read(*file);
}

bool IsPlainNode(const Element& element) {
  return element.tag == "Node" || element.tag == "Rect" || element.tag == "Scene";
}

// Attributes that steer the builder and set nothing.
bool IsDirective(const Element& element, std::string_view name) {
  return name == "if" || name == "unless" || name == "slot" || name == "attach" ||
         (element.tag == "Use" && name == "template") || (element.tag == "Set" && name == "target");
}

// True for an element that changes the enclosing node rather than adding a child to it.
bool Attaches(const Element& element) {
  const TypeInfo* type = FindType(element.tag);
  if (!type) return element.tag == "Set" || element.tag == "Param";
  // Presence alone counts, whatever the value.
  if (element.Find("attach")) return true;
  // A name asks for a node of its own, unless the component has a field called name; then the
  // attribute belongs to that field.
  return !type->MakesNode() && (!element.Find("name") || type->FindField("name"));
}

const std::string& Need(const Element& element, std::string_view attribute) {
  const std::string* value = element.Find(attribute);
  if (!value) throw MarkupError(element.where, fmt::format("<{}> needs the attribute {}", element.tag, attribute));
  return *value;
}

// Gives the text as written, without putting in parameters, so slot and index names are literal.
std::string ValueOr(const Element& element, std::string_view attribute, std::string fallback = {}) {
  const std::string* value = element.Find(attribute);
  return value ? *value : fallback;
}

}  // namespace

void TemplateBuilder::AddShorthand(std::string attribute, std::string typeName, std::string field) {
  Shorthands()[std::move(attribute)] = {std::move(typeName), std::move(field)};
}

Node& TemplateBuilder::Build(const std::filesystem::path& file) { return Build(Element::Read(file), file.stem()); }

Node& TemplateBuilder::Build(const Element& root, std::string name) {
  TemplateBuilder builder;
  Node& node = Stage::Get().NewNode(std::move(name));
  try {
    At(root.where, [&] {
      // A file that is loaded by itself is a use with no parameters and no children.
      const Element use{.where = root.where};
      // Stands in for the user of the file. With an empty use, slots stay empty, parameters take
      // their defaults and a required one throws.
      Scope& outside = builder.scopes_.emplace_back(Scope{.names = {&node}});
      builder.ExpandRoot(root, use, outside, node, {});
    });
    // Waits until every element has been read, as an element may still set a layer on a node built
    // earlier.
    builder.InheritLayers(node);
    for (Part& part : builder.parts_) {
      At(part.where, [&] { ApplySettings(part.settings, *part.type, TypeInfo::RecordOf(*part.component)); });
    }
    // A loop of its own, so that OnLoaded of one component finds the fields of all the others
    // already written.
    for (Part& part : builder.parts_) At(part.where, [&] { part.component->OnLoaded(); });
  } catch (...) {
    // A failure at any stage, OnLoaded included, takes the half-built tree down before the error
    // goes on.
    node.DestroyNow();
    throw;
  }
  return node;
}

// Makes `node` what the element describes. For a component that attaches, `node` is the enclosing node.
void TemplateBuilder::Shape(const Element& element, Scope& scope, Node& node) {
  List<Setting> settings = ReadAttributes(element, scope, node);
  const TypeInfo* type = FindType(element.tag);
  if (!type && !IsPlainNode(element)) return Instantiate(element, scope, node, std::move(settings));

  if (element.tag == "Rect") PartFor(node, TypeOf<RectTransform>(), scope, element.where, true);
  // Not shared within a file: two elements of one type on the same node make two components, while
  // one that a nested template put there is reused.
  Part* const own = type ? &PartFor(node, *type, scope, element.where, false) : nullptr;
  Distribute(std::move(settings), node, own, scope);
  for (const Element& child : element.children) {
    // A field of the component wins over a type or template of the same name. Other children of an
    // attached component go to the enclosing node.
    if (!own || !type->FindField(child.tag)) {
      AddChild(child, scope, node);
    } else if (IsWanted(child, scope)) {
      own->settings.push_back(ReadFieldElement(child, scope, node));
    }
  }
}

void TemplateBuilder::Instantiate(const Element& use, Scope& user, Node& node, List<Setting> settings) {
  std::string templateName = use.tag;
  if (use.tag == "Use") templateName = NeedText(use, "template", user);
  // Saved because the template's root may set a name of its own. A node still called after the Use
  // tag takes the template's name instead.
  const std::string name = node.Name() == "Use" ? templateName : node.Name();
  settings = ExpandRoot(ParsedTemplate(templateName), use, user, node, std::move(settings));
  node.SetName(name);
  // Comes after the root's own attributes, so what the use sets overrides the template, its name
  // included.
  Distribute(std::move(settings), node, nullptr, user);
  for (const Element& child : use.children) {
    // The other children were already placed by the slots during ExpandRoot.
    if (Attaches(child)) AddChild(child, user, node);
  }
}

// Shapes `node` after a file's root, and returns the settings that were not its parameters.
List<Setting> TemplateBuilder::ExpandRoot(const Element& root, const Element& use, Scope& user, Node& node,
                                          List<Setting> settings) {
  if (user.depth > kMaxNesting) throw Error("the template uses itself");
  Scope& scope = scopes_.emplace_back(Scope{.names = {&node}, .use = &use, .user = &user, .depth = user.depth + 1});
  // Parameters are filled in the order they are declared, so a default may mention those above it
  // but not those below.
  for (const Element& parameter : root.children) {
    if (parameter.tag != "Param") continue;
    const std::string& name = Need(parameter, "name");
    const auto isNamed = [&](const Setting& setting) { return setting.name == name; };
    std::optional<Setting> value;
    // Taking the value out of the settings keeps it from being applied as an attribute as well. An
    // attribute built on an unset parameter never got this far, so the default applies to it.
    if (settings.Any(isNamed)) {
      value = settings.Find(isNamed);
      settings.RemoveIf(isNamed);
    } else if (const std::string* fallback = parameter.Find("default")) {
      value = Substitute({name, *fallback}, {parameter.where, &scope.names, &node}, scope);
    } else if (parameter.Find("required")) {
      throw Error(fmt::format("the parameter {} is required", name));
    }
    // An unset parameter is stored too; that is how Substitute tells it from an unknown name.
    scope.parameters[name] = std::move(value);
  }

  At(root.where, [&] { Shape(root, scope, node); });
  // Without an unnamed slot, the children go to the end of the template's root.
  if (!scope.slots.Contains("")) FillSlot("", scope, node);
  // Checked after shaping, since a slot is known only once it has been reached. One inside an
  // element that was not wanted does not count.
  for (const Element& child : use.children) {
    const std::string slot = ValueOr(child, "slot");
    if (!scope.slots.Contains(slot)) throw MarkupError(child.where, fmt::format("there is no slot named {}", slot));
  }
  return settings;
}

void TemplateBuilder::AddChild(const Element& element, Scope& scope, Node& parent) {
  At(element.where, [&] {
    // Parameters were read by ExpandRoot before any child was added.
    if (element.tag == "Param" || !IsWanted(element, scope)) return;
    if (element.tag == "Slot") return FillSlot(ValueOr(element, "name"), scope, parent);
    if (element.tag == "Repeat") return Repeat(element, scope, parent);
    if (element.tag == "Set") return Override(element, scope, parent);
    if (Attaches(element)) return Shape(element, scope, parent);
    Node& node = Stage::Get().NewNode(element.tag);
    node.Link(&parent, nullptr);
    // The node joins the scope of the file that wrote it, so slot content stays visible to its
    // user's names even though it hangs inside the template.
    scope.names.push_back(&node);
    Shape(element, scope, node);
  });
}

void TemplateBuilder::FillSlot(const std::string& slot, Scope& scope, Node& parent) {
  // Recorded even when nothing fills it, for the check in ExpandRoot.
  scope.slots.push_back(slot);
  for (const Element& child : scope.use->children) {
    // Built in the user's scope, so parameters and names mean what they mean where the child was
    // written. A slot inside a Repeat gets a fresh copy on each pass.
    if (!Attaches(child) && ValueOr(child, "slot") == slot) AddChild(child, *scope.user, parent);
  }
}

void TemplateBuilder::Repeat(const Element& element, Scope& scope, Node& parent) {
  const std::string index = ValueOr(element, "index", "i");
  // The count is read once; 3 gives the indices 0, 1 and 2, and zero or less gives no children.
  for (int i = 0, count = FromText<int>(NeedText(element, "count", scope)); i < count; ++i) {
    scope.parameters[index] = Setting{.name = index, .text = std::to_string(i), .origin = {element.where}};
    for (const Element& child : element.children) AddChild(child, scope, parent);
  }
  scope.parameters.erase(index);
}

void TemplateBuilder::Override(const Element& element, Scope& scope, Node& instance) {
  // With the instance as the only name in scope, root means the instance and other names are
  // searched below it.
  const NameScope within{&instance};
  for (Node* target : ResolveNodes(NeedText(element, "target", scope), {element.where, &within, &instance})) {
    Distribute(ReadAttributes(element, scope, *target), *target, nullptr, scope);
    for (const Element& child : element.children) AddChild(child, scope, *target);
  }
}

// Sends each attribute to the component or node it belongs to.
void TemplateBuilder::Distribute(List<Setting> settings, Node& node, Part* own, const Scope& scope) {
  List<Setting> ofNode;
  for (Setting& setting : settings) {
    const auto hasField = [&](const Part* part) { return part->type->FindField(setting.name) != nullptr; };
    const std::string where = setting.origin.where;
    // The order decides who gets a name that fits several: the element's own component, then the
    // node, then a shorthand, and only for an element without its own component whichever part has
    // the field.
    if (own && hasField(own)) {
      own->settings.push_back(std::move(setting));
    } else if (NodeAttributes::Has(setting.name)) {
      // The rectangle must exist before Apply runs at the end.
      if (NodeAttributes::NeedsRect(setting.name)) PartFor(node, TypeOf<RectTransform>(), scope, where, true);
      if (setting.name == "layer") ownLayer_.push_back(&node);
      ofNode.push_back(std::move(setting));
    } else if (const auto shorthand = Shorthands().find(setting.name); shorthand != Shorthands().end()) {
      setting.name = shorthand->second.field;
      const Ptr<const TypeInfo> type = FindType(shorthand->second.typeName);
      // Always shared, so several shorthands for one type end up on one component.
      PartFor(node, *type, scope, where, true).settings.push_back(std::move(setting));
    } else if (Part* part = own ? nullptr : partsByNode_[&node].Find(hasField)) {
      part->settings.push_back(std::move(setting));
    } else {
      throw MarkupError(where,
                        fmt::format("{} has no attribute {}", own ? own->type->Name() : node.Name(), setting.name));
    }
  }
  NodeAttributes::Apply(ofNode, node);
}

// The node's component of that type. One that the same file put there is shared only with `alwaysShare`.
TemplateBuilder::Part& TemplateBuilder::PartFor(Node& node, const TypeInfo& type, const Scope& scope,
                                                const std::string& where, bool alwaysShare) {
  if (type.NeedsRect()) PartFor(node, TypeOf<RectTransform>(), scope, where, true);
  alwaysShare |= &type == &TypeOf<RectTransform>();
  List<Part*>& parts = partsByNode_[&node];
  // A part from another scope came from another file, and reusing it lets a use adjust its
  // template's component. A rectangle is shared in every case.
  if (Part* part = parts.Find([&](Part* p) { return p->type == &type && (alwaysShare || p->scope != &scope); })) {
    return *part;
  }
  std::unique_ptr<Object> object = type.Create();
  // The object still has its owner here, so it is freed if this throws.
  if (!dynamic_cast<Component*>(object.get())) throw Error(fmt::format("{} is not a component", type.Name()));
  Component& component = node.Attach(std::unique_ptr<Component>(static_cast<Component*>(object.release())));
  return *parts.emplace_back(&parts_.emplace_back(Part{&component, &type, &scope, where}));
}

void TemplateBuilder::InheritLayers(Node& node) {
  for (Node* child : node.ChildNodes()) {
    // Parents are set before their children, so a layer runs down the branch until a node with its
    // own layer, which then passes that one on.
    if (!ownLayer_.Contains(child)) child->SetLayer(node.Layer());
    InheritLayers(*child);
  }
}

// Replaces `$name` and `${name}`; `$$` is a dollar sign. Nothing when a parameter is unset.
std::optional<Setting> TemplateBuilder::Substitute(const Element::Attribute& attribute, const Origin& origin,
                                                   const Scope& scope) {
  Setting setting{.name = attribute.name, .text = "", .origin = origin};
  std::string_view rest = attribute.value;
  // With x set to 5, "a$$b-${x}" becomes "a$b-5". A dollar sign without a name after it is looked
  // up as an empty name and throws.
  for (size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
    *setting.text += rest.substr(0, dollar);
    rest.remove_prefix(dollar + 1);
    if (rest.starts_with('$')) {
      *setting.text += '$';
      rest.remove_prefix(1);
      continue;
    }
    // Braces mark where the name ends, so that letters can follow it directly, as in ${i}px.
    const bool braced = rest.starts_with('{');
    const auto end =
        std::find_if_not(rest.begin() + braced, rest.end(), [](uint8_t c) { return std::isalnum(c) || c == '_'; });
    const std::string_view name(rest.begin() + braced, end);
    rest.remove_prefix(std::min(name.size() + 2 * braced, rest.size()));

    const auto parameter = scope.parameters.find(name);
    if (parameter == scope.parameters.end())
      throw MarkupError(origin.where, fmt::format("${} is not a parameter", name));
    // One unset parameter drops the whole attribute, not just its own piece, so the field keeps
    // its default.
    if (!parameter->second) return std::nullopt;
    // Text that starts with a parameter takes over that value's origin, so a reference such as
    // #title passed to a template is resolved where it was passed. An index from Repeat has no
    // names and leaves the origin alone.
    if (setting.text->empty() && parameter->second->origin.names) setting.origin = parameter->second->origin;
    *setting.text += *parameter->second->text;
  }
  *setting.text += rest;
  return setting;
}

std::string TemplateBuilder::NeedText(const Element& element, const std::string& attribute, const Scope& scope) {
  const auto setting = Substitute({attribute, Need(element, attribute)}, {element.where}, scope);
  // Here an unset parameter is an error, as the builder cannot go on without the text.
  if (!setting) throw Error(fmt::format("{} uses a parameter that is not set", attribute));
  return *setting->text;
}

List<Setting> TemplateBuilder::ReadAttributes(const Element& element, const Scope& scope, Node& node) {
  List<Setting> settings;
  for (const Element::Attribute& attribute : element.attributes) {
    if (IsDirective(element, attribute.name)) continue;
    auto setting = Substitute(attribute, {element.where, &scope.names, &node}, scope);
    if (setting) settings.push_back(std::move(*setting));
  }
  return settings;
}

Setting TemplateBuilder::ReadFieldElement(const Element& element, const Scope& scope, Node& node) {
  // Leaving the text unset marks this as a child element for ApplySettings. Its attributes come
  // first among the parts, then its nested elements.
  Setting setting{.name = element.tag, .parts = ReadAttributes(element, scope, node), .origin = {element.where}};
  for (const Element& child : element.children) {
    if (IsWanted(child, scope)) setting.parts.push_back(ReadFieldElement(child, scope, node));
  }
  return setting;
}

bool TemplateBuilder::IsWanted(const Element& element, const Scope& scope) {
  const auto isTrue = [&](const std::string& condition) {
    const auto value = Substitute({"", condition}, {element.where}, scope);
    // Unset, empty, 0 and false count as false; any other text is true. A condition made of just
    // an optional parameter thus asks whether it was given.
    return value && value->text != "" && value->text != "0" && value->text != "false";
  };
  const std::string* wanted = element.Find("if");
  const std::string* unwanted = element.Find("unless");
  // With both attributes present, both have to agree.
  return (!wanted || isTrue(*wanted)) && (!unwanted || !isTrue(*unwanted));
}

}  // namespace engine
