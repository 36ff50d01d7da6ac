/*
 * Checks bounds for the table readers, so that a bad position or count throws before any bytes are
 * touched.
 */
#include "data/config/rows/BinaryFormat.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Korvel::Util {
namespace {

void RequireBytes(std::string_view data, int at, int64_t count) {
  // The 64-bit count keeps the sum from overflowing an int.
  if (at >= 0 && count >= 0 && at + count <= std::ssize(data)) return;
  throw std::out_of_range(fmt::format("{} bytes at {} lie outside data of {} bytes", count, at, data.size()));
}

}  // namespace

std::string_view ReadBytes(std::string_view data, int& at, int count) {
  RequireBytes(data, at, count);
  // exchange moves `at` past the bytes but returns the old position, where the view starts. The
  // view shares the memory of `data`.
  return data.substr(std::exchange(at, at + count), count);
}

int ReadCount(std::string_view data, int& at, int itemSize) {
  const int count = ReadIntU(data, at);
  // A count of 2000000000 with 4-byte items needs 8000000000 bytes, which only the 64-bit product
  // can hold.
  RequireBytes(data, at, int64_t{count} * itemSize);
  return count;
}

}  // namespace Korvel::Util
