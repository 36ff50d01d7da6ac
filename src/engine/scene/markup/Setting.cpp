/*
 * Writes text settings into typed fields by way of TypeInfo. ApplySettings finds the field for
 * each setting and sends attribute text to ApplyText and child elements to ApplyElement. Both
 * descend through nullables, lists and records, where ApplyEntry comes back to ApplySettings,
 * until a kind can parse its own text. References and actions are looked up in the node tree from
 * the setting's Origin, so the nodes they name must exist before the settings are applied.
 */
#include "engine/scene/markup/Setting.h"

#include <set>

#include "engine/core/TypeInfo.h"
#include "engine/scene/Event.h"

namespace engine {
namespace {

using Kind = ValueType::Kind;

// The node of that name whose branch parts from `from` at the lowest point.
Node* NearestNamed(std::string_view name, const NameScope& names, const Node* from) {
  // Widens the search one ancestor at a time. If two rows each hold a title, a node inside one row
  // finds its own title, while a search that starts at their common parent sees both and throws.
  for (; from; from = from->ParentNode()) {
    const auto matches = names.Where([&](Node* node) { return node->Name() == name && node->IsUnder(*from); });
    if (matches.Count() > 1) throw Error(fmt::format("#{} could mean more than one node", name));
    if (!matches.empty()) return matches.front();
  }
  return nullptr;
}

Node* ResolveFirstName(std::string_view name, const Origin& origin) {
  if (name == "self") return origin.node;
  Node* const root = origin.names->front();
  if (name == "root") return root;
  Node* const written = NearestNamed(name, *origin.names, origin.node);
  // The fallback searches the tree below the root, which reaches nodes that are absent from names,
  // such as those a nested template brought in.
  return written ? written : root->FindDeep(name).Get();
}

// Offers the node, its components, then whatever lies below it, until one is accepted.
template <class Accept>
bool Offer(Node& node, Accept accept, bool deep) {
  if (accept(node)) return true;
  for (const auto& component : node.Components()) {
    if (accept(*component)) return true;
  }
  return deep && node.ChildNodes().Any([&](Node* child) { return Offer(*child, accept, true); });
}

void SetReference(const ValueType& type, void* value, Node& node) {
  // The node itself and its components come first, then its descendants depth first, so a
  // reference to a container can land on a fitting component inside it.
  if (!Offer(
          node, [&](Object& object) { return type.SetTarget(value, &object); }, true)) {
    throw Error(fmt::format("{} has nothing that fits {}", node.Name(), TypeName(type.CppType())));
  }
}

// `[#node:]Type.Method` or `#node.Method`, with an optional `(argument)`.
AuthoredAction ParseAction(std::string_view text, const Origin& origin) {
  AuthoredAction action;
  // The argument is cut off before the dot is sought, so a dot inside it, as in Fade(0.5), does no
  // harm. Empty parentheses give an empty argument, which is not the same as none.
  if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
    action.argument = text.substr(open + 1, text.size() - open - 2);
    text = text.substr(0, open);
  }
  const size_t dot = text.rfind('.');
  if (dot == text.npos || !origin.node) throw Error(fmt::format("\"{}\" is not an action such as Panel.Hide", text));
  action.method = text.substr(dot + 1);
  std::string_view typeName = text.substr(0, dot);

  // Captures typeName by reference because the branch below may still shorten it. Once action and
  // type match, a bad argument throws instead of letting the search go on to another object.
  const auto accept = [&](Object& object) {
    const TypeInfo* type = TypeOfObject(object);
    const ActionInfo* info = type ? type->FindAction(action.method) : nullptr;
    if (!info || !(typeName.empty() || type->IsA(FindType(typeName)))) return false;
    if (action.argument && !info->checkArgument) throw Error(fmt::format("{} takes no argument", text));
    if (action.argument) info->checkArgument(*action.argument);
    action.target = object;
    return true;
  };
  if (typeName.starts_with('#')) {
    // In #menu:Panel.Hide the part after the colon stays as the type. In #menu.Hide nothing stays,
    // and an empty type accepts whatever object has the action.
    const size_t colon = typeName.find(':');
    Node& node = *ResolveNodes(typeName.substr(0, colon), origin).front();
    typeName = colon == typeName.npos ? "" : typeName.substr(colon + 1);
    Offer(node, accept, true);
  } else {
    // Enclosing nodes are tried from the inside out, without their other children; only then is
    // the whole tree below the file's root searched.
    Node* node = origin.node;
    while (node && !Offer(*node, accept, false)) node = node->ParentNode();
    if (!node) Offer(*origin.names->front(), accept, true);
  }
  if (!action.target) throw Error(fmt::format("nothing here has the action {}", text));
  return action;
}

std::string_view Trimmed(std::string_view text) {
  // For text of spaces alone the first search gives npos, which min turns into the full length, so
  // the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

void ApplyText(const ValueType& type, void* value, std::string_view text, const Origin& origin);

void ApplyListText(const ValueType& type, void* value, std::string_view text, const Origin& origin) {
  // Text replaces the entries that the list had by default.
  type.Clear(value);
  // A bar anywhere makes bars the only separators, so entries may contain spaces: "big red|blue"
  // gives "big red" and "blue".
  for (std::string_view word : SplitWords(text, text.find('|') != text.npos ? "|" : " \t\r\n")) {
    if (type.Item().GetKind() != Kind::Reference) {
      ApplyText(type.Item(), type.Add(value), Trimmed(word), origin);
      continue;
    }
    for (Node* node : ResolveNodes(word, origin)) SetReference(type.Item(), type.Add(value), *node);
  }
}

void ApplyText(const ValueType& type, void* value, std::string_view text, const Origin& origin) {
  switch (type.GetKind()) {
    case Kind::Nullable: return ApplyText(type.Item(), type.Add(value), text, origin);
    case Kind::List: return ApplyListText(type, value, text, origin);
    case Kind::Reference: return SetReference(type, value, *ResolveNodes(text, origin).front());
    // Calls are added without clearing the field first. Each is parsed before its entry is added,
    // so a faulty call leaves no empty entry behind.
    case Kind::Actions:
      for (std::string_view call : SplitWords(text, ";")) {
        *static_cast<AuthoredAction*>(type.Add(value)) = ParseAction(Trimmed(call), origin);
      }
      return;
    case Kind::Map:
    case Kind::Record: throw Error("this field is written as a child element");
    default: return type.Parse(value, text);
  }
}

// Takes the part of that name out of `parts`.
Setting Take(List<Setting>& parts, std::string_view name) {
  const auto found = std::find_if(parts.begin(), parts.end(), [&](const Setting& s) { return s.name == name; });
  // A part written as a child element has no text and counts as missing.
  if (found == parts.end() || !found->text) throw Error(fmt::format("the attribute {} is missing", name));
  Setting part = std::move(*found);
  parts.erase(found);
  return part;
}

void ApplyEntry(const ValueType& type, void* value, List<Setting> parts) {
  if (type.GetKind() == Kind::Record) return ApplySettings(parts, type.Record(), value);
  if (type.GetKind() == Kind::Nullable) return ApplyEntry(type.Item(), type.Add(value), std::move(parts));
  const Setting plain = Take(parts, "value");
  // Take has removed the value by now, so whatever is left is an attribute that a plain entry
  // cannot hold.
  if (!parts.empty()) throw Error(fmt::format("a plain entry has no {}", parts.front().name));
  ApplyText(type, value, *plain.text, plain.origin);
}

// A child element is one entry of a list or map; the first one replaces the field's default entries.
void ApplyElement(const ValueType& type, void* value, List<Setting> parts, bool isFirst) {
  if (type.GetKind() != Kind::List && type.GetKind() != Kind::Map) return ApplyEntry(type, value, std::move(parts));
  if (isFirst) type.Clear(value);
  // The key is taken out before the rest is applied, or the entry would be asked for a field of
  // that name.
  const std::string key = type.GetKind() == Kind::Map ? *Take(parts, "key").text : "";
  ApplyEntry(type.Item(), type.Add(value, key), std::move(parts));
}

}  // namespace

void ApplySettings(const List<Setting>& settings, const TypeInfo& type, void* record) {
  std::set<std::string_view> written;
  if (type.CountsWrites()) NoteFieldWrites();
  for (const Setting& setting : settings) {
    At(setting.origin.where + ": " + setting.name, [&] {
      const FieldInfo* field = type.FindField(setting.name);
      if (!field) throw Error(fmt::format("{} has no such field", type.Name().empty() ? "the entry" : type.Name()));
      // An attribute counts as the first write too, so child elements for the same field after it
      // add to its entries instead of clearing them.
      const bool isFirst = written.insert(field->name).second;
      if (setting.text) return ApplyText(*field->type, field->In(record), *setting.text, setting.origin);
      ApplyElement(*field->type, field->In(record), setting.parts, isFirst);
    });
  }
  // Can only be judged once all settings are through. This throw is outside At, so the caller has
  // to supply the place.
  for (const FieldInfo& field : type.Fields()) {
    if (field.required && !written.contains(field.name)) {
      throw Error(fmt::format("{} needs its field {}", type.Name().empty() ? "the entry" : type.Name(), field.name));
    }
  }
}

List<Node*> ResolveNodes(std::string_view reference, const Origin& origin) {
  // Splitting at both signs turns #panel/title into panel and title. The first name is looked up
  // by scope, later ones below the node found so far.
  const auto names = SplitWords(reference, "#/");
  if (!reference.starts_with('#') || names.empty() || !origin.names) {
    throw Error(fmt::format("\"{}\" is not a reference such as #title", reference));
  }
  Node* node = ResolveFirstName(names.front(), origin);
  for (size_t i = 1; node && i < names.size(); ++i) {
    // A star ends the path with the direct children of the node reached.
    if (names[i] == "*") return node->ChildNodes();
    const Ref<Node> child = node->Find(names[i]);
    node = (child ? child : node->FindDeep(names[i])).Get();
  }
  if (!node) throw Error(fmt::format("there is no node {}", reference));
  return {node};
}

}  // namespace engine
