#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/TextCodec.h"

namespace engine {

// A value over time, given by keys and joined by cubic segments. Before the first key and after the last it holds
// still.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);

  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  // Reads keys written "time:value time:value ...", or bare values, which are spread evenly from time 0 to 1. The curve
  // runs smoothly through them and never overshoots; one that ends where it began also joins up smoothly with itself.
  static Curve Parse(std::string_view text);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  // The time of the last key; 0 for a curve without keys.
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }
  const std::vector<Key>& Keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

ENGINE_DECLARE_TEXT_CODEC(Curve);

// The times and unread values of keys written as for Curve::Parse.
std::vector<std::pair<float, std::string_view>> SplitKeys(std::string_view text);

}  // namespace engine
