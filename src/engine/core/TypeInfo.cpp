/*
 * Holds what is known about described types and finds them by name or C++ type. A type's list is
 * built first, with its bases' entries copied in, and AddType then enters it in the registry and
 * gives it its name and its way to create objects. Copies walk the finished list and reach each
 * field through its offset.
 */
#include "engine/core/TypeInfo.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

// Several names may lead to one type. The registry does not own the TypeInfo objects, so they must
// outlive it.
struct Registry {
  std::map<std::string, const TypeInfo*, std::less<>> byName;
  std::unordered_map<std::type_index, const TypeInfo*> byCppType;
};

Registry& Types() {
  static Registry registry;
  return registry;
}

// Searches from the back, so that a type's own entry hides its base's.
template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& e) { return e.name == name; });
  return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view name) const { return FindNamed(fields_, name); }
const ActionInfo* TypeInfo::FindAction(std::string_view name) const { return FindNamed(actions_, name); }

// Comparing addresses is enough because TypeOf keeps a single TypeInfo for each C++ type.
bool TypeInfo::IsA(const TypeInfo* other) const {
  return this == other || std::any_of(bases_.begin(), bases_.end(), [&](auto* base) { return base->IsA(other); });
}

namespace {
uint64_t fieldWrites = 0;
}  // namespace

uint64_t FieldWrites() { return fieldWrites; }
void NoteFieldWrites() { ++fieldWrites; }

void TypeInfo::CopyFields(void* to, const void* from, const std::function<Object*(Object*)>& redirect) const {
  // One copy counts as one write, however many fields it has.
  if (countsWrites_) NoteFieldWrites();
  for (const FieldInfo& field : fields_) CopyValue(*field.type, field.In(to), field.In(from), redirect);
}

std::unique_ptr<Object> TypeInfo::Create() const {
  if (!create_) throw Error(fmt::format("{} cannot be created by name", name_));
  return std::unique_ptr<Object>(create_());
}

// The cast to void* gives the start of the most derived object, from which the offsets count; the
// Object part may lie elsewhere in it.
void* TypeInfo::RecordOf(Object& object) { return dynamic_cast<void*>(&object); }

void TypeInfo::AddField(const FieldInfo& field) { fields_.push_back(field); }
void TypeInfo::AddAction(ActionInfo action) { actions_.push_back(std::move(action)); }

// Copies the base's entries as they are now, so the base must be fully described before. Call it
// ahead of adding own fields and actions, since lookups from the back let later entries win.
void TypeInfo::Inherit(const TypeInfo& base, std::ptrdiff_t offset) {
  bases_.push_back(&base);
  for (FieldInfo field : base.fields_) {
    // A field at 8 in a base that itself lies at 16 ends up at 24. Actions need no such shift, as
    // they cast their target themselves.
    field.offset += offset;
    fields_.push_back(field);
  }
  actions_.insert(actions_.end(), base.actions_.begin(), base.actions_.end());
  makesNode_ |= base.makesNode_;
  needsRect_ |= base.needsRect_;
  countsWrites_ |= base.countsWrites_;
}

void AddType(std::string_view name, const std::type_info& cppType, TypeInfo& type, Object* (*create)()) {
  const auto [entry, added] = Types().byName.emplace(name, &type);
  // Registering the same type again under the same name is harmless; only a different type under
  // that name throws.
  if (!added && entry->second != &type) throw Error(fmt::format("two types are registered as {}", name));
  Types().byCppType[cppType] = &type;
  // The first name stays the type's own; later ones only find it.
  if (type.name_.empty()) type.name_ = name;
  type.create_ = create;
}

const TypeInfo* FindType(std::string_view name) {
  const auto found = Types().byName.find(name);
  return found == Types().byName.end() ? nullptr : found->second;
}

const TypeInfo* FindType(const std::type_info& cppType) {
  const auto found = Types().byCppType.find(cppType);
  return found == Types().byCppType.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> RegisteredTypes() {
  std::vector<const TypeInfo*> types;
  for (const auto& [name, type] : Types().byName) {
    // Skips the additional names, so that a type is listed once.
    if (name == type->Name()) types.push_back(type);
  }
  return types;
}

std::string TypeName(const std::type_info& cppType) {
  if (const TypeInfo* type = FindType(cppType)) return type->Name();
  // The demangled name is allocated with malloc, hence std::free; it is null on failure, and the
  // raw name is used then.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(cppType.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : cppType.name();
}

}  // namespace engine
