#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/core/Math.h"

// The encoding of table files: numbers are little-endian, and a text or list is its 32-bit count, then its contents.
// Readers move `at` past what they read, and throw std::out_of_range rather than leave the data.
namespace Korvel::Util {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

// The next `count` bytes.
std::string_view ReadBytes(std::string_view data, int& at, int count);
// A count of items that take at least `itemSize` bytes each. It is refused when they can't all fit in the rest of the
// data, so that a damaged count never becomes a giant allocation.
int ReadCount(std::string_view data, int& at, int itemSize);

template <class T>
T ReadValue(std::string_view data, int& at) {
  if constexpr (std::is_same_v<T, bool>) {
    return ReadValue<char>(data, at) != 0;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return std::string(ReadBytes(data, at, ReadCount(data, at, 1)));
  } else if constexpr (!requires(T list) { list.begin(); }) {
    T value;
    std::memcpy(static_cast<void*>(&value), ReadBytes(data, at, sizeof(T)).data(), sizeof(T));
    return value;
  } else {
    using Item = typename T::value_type;
    T items(ReadCount(data, at, std::is_same_v<Item, std::string> ? sizeof(int) : sizeof(Item)));
    for (auto&& item : items) item = ReadValue<Item>(data, at);
    return items;
  }
}

template <class T>
void WriteValue(std::string& data, const T& value) {
  if constexpr (requires { value.size(); }) {
    WriteValue(data, static_cast<int>(value.size()));
    for (const typename T::value_type& item : value) WriteValue(data, item);
  } else {
    data.append(reinterpret_cast<const char*>(&value), sizeof(T));
  }
}

inline constexpr auto ReadIntU = ReadValue<int>;
inline constexpr auto ReadLongU = ReadValue<int64_t>;
inline constexpr auto ReadFloatU = ReadValue<float>;
inline constexpr auto ReadDoubleU = ReadValue<double>;
inline constexpr auto ReadBoolU = ReadValue<bool>;
inline constexpr auto ReadStringU = ReadValue<std::string>;
inline constexpr auto ReadVector2U = ReadValue<engine::Vec2>;
inline constexpr auto ReadVector3U = ReadValue<engine::Vec3>;
inline constexpr auto ReadIntArrayU = ReadValue<engine::List<int>>;
inline constexpr auto ReadLongArrayU = ReadValue<engine::List<int64_t>>;
inline constexpr auto ReadFloatArrayU = ReadValue<engine::List<float>>;
inline constexpr auto ReadDoubleArrayU = ReadValue<engine::List<double>>;
inline constexpr auto ReadBoolArrayU = ReadValue<engine::List<bool>>;
inline constexpr auto ReadStringArrayU = ReadValue<engine::List<std::string>>;

inline constexpr auto WriteIntU = WriteValue<int>;
inline constexpr auto WriteLongU = WriteValue<int64_t>;
inline constexpr auto WriteFloatU = WriteValue<float>;
inline constexpr auto WriteDoubleU = WriteValue<double>;
inline constexpr auto WriteBoolU = WriteValue<bool>;
inline constexpr auto WriteStringU = WriteValue<std::string>;
inline constexpr auto WriteVector2U = WriteValue<engine::Vec2>;
inline constexpr auto WriteVector3U = WriteValue<engine::Vec3>;
inline constexpr auto WriteIntArrayU = WriteValue<engine::List<int>>;
inline constexpr auto WriteLongArrayU = WriteValue<engine::List<int64_t>>;
inline constexpr auto WriteFloatArrayU = WriteValue<engine::List<float>>;
inline constexpr auto WriteDoubleArrayU = WriteValue<engine::List<double>>;
inline constexpr auto WriteBoolArrayU = WriteValue<engine::List<bool>>;
inline constexpr auto WriteStringArrayU = WriteValue<engine::List<std::string>>;

}  // namespace Korvel::Util
