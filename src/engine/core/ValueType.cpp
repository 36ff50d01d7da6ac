/*
 * Gives the operations that depend on a value's kind a default that throws, so a concrete type
 * overrides just those that suit it, and copies values of every kind by recursion.
 */
#include "engine/core/ValueType.h"

#include "engine/core/Error.h"
#include "engine/core/TypeInfo.h"

namespace engine {
namespace {

[[noreturn]] void ThrowWrongKind() { throw Error("a field of this kind cannot be used that way"); }

}  // namespace

void ValueType::Parse(void*, std::string_view) const { ThrowWrongKind(); }
std::string ValueType::Print(const void*) const { ThrowWrongKind(); }
void ValueType::Assign(void*, const void*) const { ThrowWrongKind(); }
const ValueType& ValueType::Item() const { ThrowWrongKind(); }
const ValueType& ValueType::KeyType() const { ThrowWrongKind(); }
void ValueType::Clear(void*) const { ThrowWrongKind(); }
void* ValueType::Add(void*, std::string_view) const { ThrowWrongKind(); }
void ValueType::ForEach(const void*, const Visitor&) const { ThrowWrongKind(); }
const TypeInfo& ValueType::Record() const { ThrowWrongKind(); }
Object* ValueType::Target(const void*) const { ThrowWrongKind(); }
bool ValueType::SetTarget(void*, Object*) const { ThrowWrongKind(); }

void CopyValue(const ValueType& type, void* to, const void* from, const std::function<Object*(Object*)>& redirect) {
  // Without this, copying a container onto itself would clear the source before it is read.
  if (to == from) return;
  if (type.IsScalar()) {
    type.Assign(to, from);
  } else if (type.GetKind() == ValueType::Kind::Record) {
    type.Record().CopyFields(to, from, redirect);
  } else if (type.GetKind() == ValueType::Kind::Reference) {
    Object* target = type.Target(from);
    // A null reference stays null and never reaches `redirect`.
    type.SetTarget(to, target && redirect ? redirect(target) : target);
  } else {
    type.Clear(to);
    // Add returns a new default item, which the recursive call fills, so a list of three records
    // is rebuilt as three new ones.
    type.ForEach(from, [&](std::string_view key, const void* item) {
      CopyValue(type.Item(), type.Add(to, key), item, redirect);
    });
  }
}

}  // namespace engine
