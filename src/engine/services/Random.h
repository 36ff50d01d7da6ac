#pragma once

#include <cstdint>

namespace engine {

// A stream of pseudo-random numbers that is the same on every machine for the same seed. Not for secrets.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : state_(seed) {}

  uint64_t NextBits();
  // From min up to but excluding max; min when they are equal.
  int Range(int min, int max);
  // From min to max, both included.
  float Range(float min, float max);

 private:
  uint64_t state_;
};

// The game's two streams of random numbers, seeded by chance unless Seed is called.
class Random {
 public:
  // From min up to but excluding max; min when they are equal.
  static int Range(int min, int max) { return Main().Range(min, max); }
  // From min to max, both included.
  static float Range(float min, float max) { return Main().Range(min, max); }
  static float Value() { return Range(0.0f, 1.0f); }
  // One item of a `List`, each as likely as the next; throws for an empty one.
  template <class Items>
  static auto Pick(const Items& items) {
    return items[Range(0, items.Count())];
  }

  // The stream behind Range and Value, on which the rules draw.
  static RandomStream& Main();
  // The stream for shuffles, ids and looks, whose draws must not disturb the main one.
  static RandomStream& Side();

  // Starts both streams anew.
  static void Seed(uint64_t seed);
  // Starts only the main stream anew.
  static void InitState(int seed);
};

}  // namespace engine
