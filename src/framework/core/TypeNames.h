#pragma once

#include <string>
#include <typeinfo>

namespace Core {

// A type's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace Core
