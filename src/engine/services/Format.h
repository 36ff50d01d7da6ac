#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/services/DateTime.h"

namespace engine {

struct FormatError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// One value for Format: a number, flag, text, date or span. An enumeration is written as its number; an empty
// optional and a null text as nothing.
class FormatArg {
 public:
  FormatArg() = default;
  FormatArg(bool value) : value_(std::string(value ? "True" : "False")) {}
  FormatArg(char value) : value_(std::string(1, value)) {}
  template <std::integral T>
  FormatArg(T value) : value_(static_cast<int64_t>(value)) {}
  template <class T>
  requires std::is_enum_v<T> FormatArg(T value) : value_(static_cast<int64_t>(value)) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(const char* value) : value_(std::string(value ? value : "")) {}
  FormatArg(const void*) = delete;  // would pass for a flag
  FormatArg(std::string_view value) : value_(std::string(value)) {}
  FormatArg(std::string value) : value_(std::move(value)) {}
  FormatArg(DateTime value) : value_(value) {}
  FormatArg(TimeSpan value) : value_(value) {}
  template <class T>
  FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg()) {}

  std::string ToString(std::string_view pattern = {}) const;

 private:
  std::variant<std::string, int64_t, float, double, DateTime, TimeSpan> value_;
};

// One value as text, the same in every locale. Numbers round halves away from zero and take these patterns:
//   none      the shortest text that reads back the same: 5, 2.5
//   D2, X8    an integer, decimal or hexadecimal, with at least that many digits
//   F1, N0    that many decimals; N also groups thousands
//   00, 0.#   0 is a digit always shown, # one shown when needed; a ',' groups thousands and a '%' multiplies by 100
// Dates and spans take the patterns of their ToString.
inline std::string FormatValue(const FormatArg& value, std::string_view pattern = {}) {
  return value.ToString(pattern);
}

enum class MissingArgument { Throws, StaysAsWritten };

// Format, for a list of values that is only known at run time.
std::string FormatList(std::string_view format, std::span<const FormatArg> args,
                       MissingArgument missing = MissingArgument::Throws);

// Fills each "{index[,width][:pattern]}" of `format` with FormatValue of that argument; "{{" and "}}" are braces.
// Throws FormatError for a malformed format or a missing argument.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(format, list);
}

}  // namespace engine
