#pragma once

#include <string>
#include <type_traits>

// Integers as text ids and as sets of flags. The flag tests never see bit 31.
namespace IntEx {

// The text of that id in the current language.
std::string Lang(int textId);

constexpr bool HasFlag(int value, int flag) { return (value & flag) > 0; }

template <class Enum>
requires std::is_enum_v<Enum>
constexpr bool HasFlag(int value, Enum flag) { return HasFlag(value, static_cast<int>(flag)); }

// The offset counts modulo 32.
constexpr bool HasFlagByBitwise(int value, int offset) { return HasFlag(value, 1 << (offset & 31)); }

// The value in base 2, 8, 10 or 16; other bases throw. Only base 10 has a sign: the rest show two's complement.
std::string ToBit(int value, int bitCount = 2);
// The positions of the set bits, each followed by a bar: 5 gives "0|2|".
std::string ToEveryBitValue(int value, int bitCount = 2);

}  // namespace IntEx

// The same for the number behind an enumeration's member.
namespace EnumEx {

template <class T>
concept Enumeration = std::is_enum_v<T>;

std::string Lang(Enumeration auto member) { return IntEx::Lang(static_cast<int>(member)); }

constexpr bool HasFlag(Enumeration auto member, int flag) { return IntEx::HasFlag(static_cast<int>(member), flag); }

constexpr bool HasFlagByBitwise(Enumeration auto member, int offset) {
  return IntEx::HasFlagByBitwise(static_cast<int>(member), offset);
}

}  // namespace EnumEx
