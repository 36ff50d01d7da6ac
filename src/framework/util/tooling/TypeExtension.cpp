/*
 * Finds what a container's value type holds by listing its type arguments and indexing that list.
 */
#include "framework/util/tooling/TypeExtension.h"

namespace TypeExtension {

using engine::ValueType;

const ValueType* GetGenericArgument(const ValueType* type, int index) {
  using Arguments = engine::List<const ValueType*>;
  if (!type) return nullptr;
  switch (type->GetKind()) {
    case ValueType::Kind::List:
    // One entry only: index 1 throws here, but gives a map's value type.
    case ValueType::Kind::Nullable: return Arguments{&type->Item()}[index];
    case ValueType::Kind::Map: return Arguments{&type->KeyType(), &type->Item()}[index];
    default: return nullptr;
  }
}

}  // namespace TypeExtension
