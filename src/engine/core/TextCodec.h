#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The text form of a single value, as templates, tables and saves write it. Specialise it to make a type usable as a
// field: `static T Parse(std::string_view)`, which throws on bad text, and `static std::string Print(const T&)`.
template <class T>
struct TextCodec;

template <class T>
concept HasTextCodec = requires {
  sizeof(TextCodec<T>);
};

#define ENGINE_DECLARE_TEXT_CODEC(Value)          \
  template <>                                     \
  struct TextCodec<Value> {                       \
    static Value Parse(std::string_view text);    \
    static std::string Print(const Value& value); \
  }

ENGINE_DECLARE_TEXT_CODEC(bool);  // true, false
ENGINE_DECLARE_TEXT_CODEC(float);
ENGINE_DECLARE_TEXT_CODEC(double);
ENGINE_DECLARE_TEXT_CODEC(std::string);
ENGINE_DECLARE_TEXT_CODEC(Vec2);   // "1,2"; one number stands for both
ENGINE_DECLARE_TEXT_CODEC(Vec3);   // "1,2,3"; z may be left out; one number stands for all
ENGINE_DECLARE_TEXT_CODEC(Color);  // #RRGGBB or #RRGGBBAA
ENGINE_DECLARE_TEXT_CODEC(Rect);   // "left,bottom,right,top"

// The pieces of `text` between any of the `separators`, without the empty ones.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");
// Numbers separated by commas or blanks.
std::vector<float> ParseNumbers(std::string_view text);

namespace detail {
long long ParseSigned(std::string_view text, long long low, long long high);
unsigned long long ParseUnsigned(std::string_view text, unsigned long long high);
}  // namespace detail

template <std::integral T>
struct TextCodec<T> {
  static T Parse(std::string_view text) {
    using Limits = std::numeric_limits<T>;
    if constexpr (Limits::is_signed) {
      return static_cast<T>(detail::ParseSigned(text, Limits::min(), Limits::max()));
    } else {
      return static_cast<T>(detail::ParseUnsigned(text, Limits::max()));
    }
  }
  static std::string Print(T value) { return std::to_string(value); }
};

// The names of an enumeration's values.
class EnumNames {
 public:
  EnumNames() = default;
  template <class Enum>
  EnumNames(std::string_view names, std::initializer_list<Enum> values) : names_(SplitWords(names, ", ")) {
    for (Enum value : values) values_.push_back(static_cast<long long>(value));
  }

  // Takes a name or a number.
  long long Parse(std::string_view text) const;
  // The name, or the number for a value that has none.
  std::string Print(long long value) const;
  const std::vector<std::string_view>& Names() const { return names_; }

 private:
  std::vector<std::string_view> names_;
  std::vector<long long> values_;
};

// Lets templates and logs name the values of an enumeration. It stands in the enumeration's own namespace:
//   ENGINE_ENUM_NAMES(Align, Start, Center, End)
#define ENGINE_ENUM_NAMES(Enum, ...)                                     \
  inline const ::engine::EnumNames& NamesOf(Enum) {                      \
    using enum Enum;                                                     \
    static const ::engine::EnumNames names(#__VA_ARGS__, {__VA_ARGS__}); \
    return names;                                                        \
  }

template <class T>
requires std::is_enum_v<T>
struct TextCodec<T> {
  static T Parse(std::string_view text) {
    if constexpr (requires { NamesOf(T{}); }) {
      return static_cast<T>(NamesOf(T{}).Parse(text));
    } else {
      return static_cast<T>(TextCodec<std::underlying_type_t<T>>::Parse(text));
    }
  }
  static std::string Print(T value) {
    if constexpr (requires { NamesOf(value); }) {
      return NamesOf(value).Print(static_cast<long long>(value));
    } else {
      return std::to_string(static_cast<long long>(value));
    }
  }
};

template <class T>
T FromText(std::string_view text) {
  return TextCodec<T>::Parse(text);
}

template <class T>
std::string ToText(const T& value) {
  return TextCodec<T>::Print(value);
}

}  // namespace engine
