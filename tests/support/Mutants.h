#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Random.h"

// Seeded variants of an input that came from outside, damaged as disks, networks and people damage things: bytes
// changed, cut off, lost, repeated, or a number swapped for one at the edge of its range. The same seed gives the same
// variants, so a failure names its case.
inline std::vector<std::string> Mutants(std::string_view original, int count, uint64_t seed = 1) {
  static constexpr std::string_view kOddNumbers[] = {"-1",    "0",    "2147483647", "-2147483648", "99999999999",
                                                     "1e308", "null", "\"\"",       "[]",          "{}"};
  engine::RandomStream random(seed);
  const auto anywhere = [&](const std::string& text) { return random.Range(0, static_cast<int>(text.size()) + 1); };
  std::vector<std::string> mutants;
  while (static_cast<int>(mutants.size()) < count) {
    std::string text(original);
    for (int changes = random.Range(1, 4); changes > 0; --changes) {
      const int at = anywhere(text);
      const int length = random.Range(1, 16);
      switch (random.Range(0, 6)) {
        case 0:
          if (!text.empty()) text[at % text.size()] = static_cast<char>(random.Range(0, 256));
          break;
        case 1: text.resize(at); break;
        case 2: text.erase(at, length); break;
        case 3: text.insert(at, text.substr(at, length)); break;
        case 4: text.insert(at, 1, static_cast<char>(random.Range(0, 256))); break;
        default: {
          // The first number from there on.
          const size_t digit = text.find_first_of("0123456789", at);
          if (digit == std::string::npos) break;
          const size_t end = text.find_first_not_of("0123456789.-", digit);
          text.replace(digit, end == std::string::npos ? std::string::npos : end - digit,
                       kOddNumbers[random.Range(0, std::size(kOddNumbers))]);
        }
      }
    }
    if (text != original) mutants.push_back(std::move(text));
  }
  return mutants;
}
