/*
 * Cuts the qualifiers off a type's name, for use in messages.
 */
#include "framework/core/TypeNames.h"

#include "engine/core/TypeInfo.h"

namespace Core {

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = engine::TypeName(type);
  // The backward search starts at the first '<', so separators inside template arguments don't
  // count: "A::List<B::C>" gives "List<B::C>". Without a '<' the whole name is searched.
  const size_t separator = name.find_last_of(":.", name.find('<'));
  return separator == std::string::npos ? name : name.substr(separator + 1);
}

}  // namespace Core
