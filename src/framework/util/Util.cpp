/*
 * Shortens large numbers, packs and unpacks colours, draws from a reseeded random stream and
 * measures time. Both number formatters work out how many groups of three digits to drop and get
 * the matching letters from UnitSuffix. The clock functions and the stopwatch share one
 * ProcessClock, obtained through engine::PerRun, whose begin time is set when it is constructed.
 */
#include "framework/util/Util.h"

#include "engine/core/Error.h"
#include "engine/core/PerRun.h"
#include "engine/services/Clock.h"
#include "engine/services/Format.h"
#include "engine/services/Random.h"
#include "engine/services/Strings.h"

namespace Korvel::Util {
namespace {

using engine::Clock;
using engine::Random;

double LocalMilliseconds() { return (Clock::Now() - engine::DateTime()).TotalMilliseconds(); }

struct ProcessClock {
  double beginTime = LocalMilliseconds();
  engine::Stopwatch watch;
};

// The unit of 1000 to the power `thousands`, from 1 up.
std::string UnitSuffix(int thousands) {
  constexpr std::string_view kSmallUnits = "kmbta";
  constexpr int kLetters = 26;
  if (thousands <= std::ssize(kSmallUnits)) return {kSmallUnits[thousands - 1]};
  // The capitals follow the five small letters: 6 thousands give index 0 and "A", 31 give "Z", and
  // 32 give index 26, which is "BA".
  const int index = thousands - 1 - static_cast<int>(kSmallUnits.size());
  const auto capital = [](int letter) { return static_cast<char>('A' + letter % kLetters); };
  if (index < kLetters) return {capital(index)};
  return {capital(index / kLetters), capital(index)};
}

int ToByte(float channel) { return engine::ToInt(channel * 255); }

}  // namespace

std::string NumToStringUtil(double num) {
  if (!std::isfinite(num)) return engine::FormatValue(num);
  // Every negative number also ends here and is written out whole, whatever its size.
  if (num < 1000) return engine::FormatValue(engine::ToInt<int64_t>(num));
  // For 1,234,567 the logarithm is about 6.09, so 6 / 3 = 2 groups are dropped, leaving 1.2 and
  // "m".
  const int thousands = engine::ToInt(std::log10(num)) / 3;
  return engine::Format("{0:F1}{1}", num / std::pow(10.0, 3 * thousands), UnitSuffix(thousands));
}

std::string NumToStringUtil(std::string_view num, int length) {
  // The sign is taken off first so that it does not count as a digit.
  if (num.starts_with('-')) return "-" + NumToStringUtil(num.substr(1), length);
  const int surplus = static_cast<int>(num.size()) - 1 - length;
  if (surplus <= 0) return engine::GroupThousands(num);

  // Rounds up to whole groups of three. "1234567" with length 3 has a surplus of 3, so one group
  // goes, 4 digits are kept and the next one is the decimal: "1,234.5k".
  const int thousands = (surplus + 2) / 3;
  const int kept = static_cast<int>(num.size()) - 3 * thousands;
  // At least `length` - 1 digits are kept, so only a length below 1 can fail here: "12" with
  // length 0 leaves -1.
  if (kept < 0) engine::ThrowBadIndex(kept, num.size());
  return engine::Format("{0}.{1}{2}", engine::GroupThousands(num.substr(0, kept)), num[kept], UnitSuffix(thousands));
}

engine::Color HexToRGBA(int hex) { return HexToRGB(hex >> 8).WithAlpha(static_cast<float>(hex & 255) / 255); }

engine::Color HexToRGB(int hex) { return engine::Color::FromRgb(static_cast<uint32_t>(hex)); }

int RGBAToHex(engine::Color col) { return RGBToHex(col) << 8 | ToByte(col.a); }

int RGBToHex(engine::Color col) { return ToByte(col.r) << 16 | ToByte(col.g) << 8 | ToByte(col.b); }

// Draws from the side stream, so making an id does not disturb the main one.
int64_t GenerateId() { return static_cast<int64_t>(Random::Side().NextBits()); }

int Range(int seed, int min, int max) {
  Random::InitState(seed);
  // Random::Range leaves out its upper end, hence the + 1, formed in 64 bits so that INT32_MAX
  // does not overflow.
  return Random::Range(min, engine::ClampToInt(int64_t{max} + 1));
}

float Range(int seed, float min, float max) {
  Random::InitState(seed);
  return Random::Range(min, max);
}

// The upper end is one below the maximum because Range adds 1 to it.
int RandomInt(int seed) { return Range(seed, INT32_MIN, INT32_MAX - 1); }

float RandomFloat(int seed) {
  return Range(seed, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

float GetCurrentTime() {
  // Fetched before the present is read: on the first use this call creates the clock, and reading
  // the present first could give a negative result.
  const double beginTime = BeginTime();
  // Subtracted as doubles, since milliseconds counted from the year 1 are far too large for a
  // float to tell seconds apart.
  return static_cast<float>((LocalMilliseconds() - beginTime) / 1000);
}

double BeginTime() { return engine::PerRun<ProcessClock>().beginTime; }

int CurrentTimeToSeconds() { return engine::ClampToInt((Clock::Now() - engine::DateTime(2000, 1, 1)).WholeSeconds()); }

void BeginWatch() { engine::PerRun<ProcessClock>().watch.Start(); }

// Puts a fresh stopwatch in place and reads the old one, so the next BeginWatch starts from zero.
double EndWatch() { return std::exchange(engine::PerRun<ProcessClock>().watch, {}).Elapsed().TotalMilliseconds(); }

}  // namespace Korvel::Util
