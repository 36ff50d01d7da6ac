/*
 * Produces repeatable random numbers from a 64-bit state per stream. Both Range overloads draw
 * through NextBits, and the two streams live together in the per-run state, where seeding replaces
 * them.
 */
#include "engine/services/Random.h"

#include <cmath>
#include <random>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

struct Streams {
  RandomStream main{std::random_device()()};
  RandomStream side{std::random_device()()};
};

}  // namespace

// SplitMix64. The standard library's distributions are avoided because they differ between implementations.
uint64_t RandomStream::NextBits() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
  // The width is taken in 64 bits because max - min can overflow an int. A max below min counts
  // downwards: Range(5, 2) gives 5, 4 or 3.
  const int64_t width = int64_t{max} - min;
  if (width == 0) return min;
  const auto steps = static_cast<int64_t>(NextBits() % static_cast<uint64_t>(std::abs(width)));
  return static_cast<int>(width > 0 ? min + steps : min - steps);
}

float RandomStream::Range(float min, float max) {
  constexpr int kFloatDigits = 24;
  constexpr double kLargestDraw = (1 << kFloatDigits) - 1;
  // The top 24 bits divided by their largest value reach both 0 and 1.
  const double share = static_cast<double>(NextBits() >> (64 - kFloatDigits)) / kLargestDraw;
  return static_cast<float>(std::lerp(double{min}, double{max}, share));
}

RandomStream& Random::Main() { return PerRun<Streams>().main; }

RandomStream& Random::Side() { return PerRun<Streams>().side; }

void Random::Seed(uint64_t seed) {
  RandomStream seeds(seed);
  Main() = RandomStream(seeds.NextBits());
  Side() = RandomStream(seeds.NextBits());
}

// Widening through uint32_t makes seed -1 become 4294967295.
void Random::InitState(int seed) { Main() = RandomStream(static_cast<uint32_t>(seed)); }

}  // namespace engine
