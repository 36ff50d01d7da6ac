#pragma once

#include "engine/core/Type.h"

// Questions about the types of described fields and records.
namespace TypeExtension {

inline bool IsList(const engine::ValueType* type) { return type && type->GetKind() == engine::ValueType::Kind::List; }

// What a list, an optional or a shared value holds; for a map, its key and then its value. Null for any other type;
// throws for an index that the type lacks.
const engine::ValueType* GetGenericArgument(const engine::ValueType* type, int index = 0);

inline bool IsSameOrSubOfClass(const engine::TypeInfo& type, const engine::TypeInfo& parentType) {
  return type.IsA(&parentType);
}

// The same for a class template as the parent: IsSameOrSubOfClass<FoodManager, Korvel::Singleton>().
template <class T, template <class...> class Parent>
constexpr bool IsSameOrSubOfClass() {
  return requires(T * object) {
    []<class... Args>(const Parent<Args...>*) {}(object);
  };
}

}  // namespace TypeExtension
