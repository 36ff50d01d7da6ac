/*
 * Looks up texts by id and writes integers as digits in a base or as a list of set bits.
 */
#include "framework/util/IntEx.h"

#include <fmt/core.h>

#include "data/localization/LocalizationManager.h"
#include "engine/core/Error.h"

namespace IntEx {

std::string Lang(int textId) { return Korvel::LocalizationManager::GetString(textId); }

std::string ToBit(int value, int bitCount) {
  // Unsigned, so that a negative value shows its bit pattern: -1 in base 16 gives "ffffffff".
  const auto bits = static_cast<uint32_t>(value);
  switch (bitCount) {
    case 2: return fmt::format("{:b}", bits);
    case 8: return fmt::format("{:o}", bits);
    case 10: return std::to_string(value);
    case 16: return fmt::format("{:x}", bits);
    default: throw engine::Error(fmt::format("Numbers cannot be written in base {}", bitCount));
  }
}

std::string ToEveryBitValue(int value, int) {
  std::string positions;
  for (int bit = 0; bit < 32; ++bit) {
    // The mask for bit 31 is negative and fails the test, so -1 lists 0 to 30.
    if (HasFlagByBitwise(value, bit)) positions += fmt::format("{}|", bit);
  }
  return positions;
}

}  // namespace IntEx
