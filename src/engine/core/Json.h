#pragma once

#include "engine/core/Type.h"

namespace engine {

struct JsonStyle {
  bool indented = false;         // by two blanks
  bool nullTextAsEmpty = false;  // an unset optional string is written as "" instead of null
};

// Members go out in the order of the field list, maps in their own order, enumerations as numbers.
std::string WriteJson(const ValueType& type, const void* value, JsonStyle style = {});

// Unknown members are skipped and absent ones keep their values. Throws on text that is no JSON, or whose shape does
// not fit; `value` may then be partly written.
void ReadJson(const ValueType& type, void* value, std::string_view json);

template <class T>
std::string ToJson(const T& value, JsonStyle style = {}) {
  return WriteJson(ValueTypeOf<T>(), &value, style);
}

template <class T>
T FromJson(std::string_view json) {
  T value{};
  ReadJson(ValueTypeOf<T>(), &value, json);
  return value;
}

}  // namespace engine
