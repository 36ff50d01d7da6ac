/*
 * Answers queries about registered types by reading the engine's type registry and field lists.
 * ReferencedObjects supplies the single step that the header's recursive walks repeat: it goes
 * from an object to the live targets of its fields. TypeOf is the gate for live objects, so an
 * unregistered object ends such a walk with an exception.
 */
#include "framework/util/tooling/ReflectionUtility.h"

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

namespace Korvel::ReflectionUtility {

using engine::ValueType;

const TypeInfo* GetType(std::string_view dll, std::string_view name) {
  return dll == kModuleName ? engine::FindType(name) : nullptr;
}

const TypeInfo& TypeOf(const Object& obj) {
  const TypeInfo* type = engine::TypeOfObject(obj);
  if (!type) throw engine::Error(engine::TypeName(typeid(obj)) + " is not registered");
  return *type;
}

List<std::string> GetAllComponentNames() {
  List<std::string> names;
  for (const TypeInfo* type : engine::RegisteredTypes()) {
    if (IsSubclassOf(*type, engine::TypeOf<engine::Component>())) names.push_back(type->Name());
  }
  return names;
}

// IsA also accepts the type itself, so the address test rules that case out.
bool IsSubclassOf(const TypeInfo& type, const TypeInfo& c) { return &type != &c && type.IsA(&c); }

// Fields already includes inherited ones, and the recursion adds them again. If C derives from B
// and B from A, with one field each, C yields 3 + 2 + 1 = 6 entries, and A's field appears three
// times.
List<FieldInfo> GetAllFields(const TypeInfo* type) {
  if (!type) return {};
  List<FieldInfo> fields = type->Fields();
  for (const TypeInfo* base : type->Bases()) fields.Append(GetAllFields(base));
  return fields;
}

List<std::string> GetFieldNames(const TypeInfo* type) {
  List<std::string> names;
  for (const FieldInfo& field : GetAllFields(type)) names.emplace_back(field.name);
  return names;
}

List<std::string> GetMethodNames(const TypeInfo& type) {
  List<std::string> names;
  for (const engine::ActionInfo& action : type.Actions()) {
    if (!action.takesArgument) names.emplace_back(action.name);
  }
  return names;
}

// Looks one level deep: a reference field or a list of references counts, while maps, optionals
// and nested lists add nothing. Two fields with the same target list it twice.
List<Object*> ReferencedObjects(Object& root, std::initializer_list<const std::type_info*> skipped) {
  List<Object*> targets;
  const auto addTarget = [&](const ValueType& type, const void* value) {
    // Compares the declared reference type exactly, so skipping Ref of a base type does not skip
    // Ref of a derived one.
    const auto isThisType = [&](const std::type_info* other) { return *other == type.CppType(); };
    if (type.GetKind() != ValueType::Kind::Reference || std::any_of(skipped.begin(), skipped.end(), isThisType)) return;
    if (Object* target = type.Target(value)) targets.push_back(target);
  };
  for (const FieldInfo& field : TypeOf(root).Fields()) {
    const void* value = field.In(TypeInfo::RecordOf(root));
    if (field.type->GetKind() == ValueType::Kind::List) {
      field.type->ForEach(value, [&](std::string_view, const void* item) { addTarget(field.type->Item(), item); });
    } else {
      addTarget(*field.type, value);
    }
  }
  return targets;
}

}  // namespace Korvel::ReflectionUtility

void Korvel::Util::LoadAssembly(std::string_view ab, const engine::List<TypeCallback>& call) {
  if (ab != ReflectionUtility::kModuleName) return;
  // The callbacks run in list order for one type before the next type is taken.
  for (const engine::TypeInfo* type : engine::RegisteredTypes()) {
    for (const TypeCallback& callback : call) callback(*type, ab);
  }
}
