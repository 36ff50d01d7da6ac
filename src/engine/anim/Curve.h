#pragma once

#include <string_view>
#include <vector>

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
  // Reads "time:value time:value ...". The curve runs smoothly through the keys and never overshoots them.
  // Throws std::invalid_argument for any other text.
  static Curve Parse(std::string_view text);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  // The time of the last key; 0 for a curve without keys.
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }
  const std::vector<Key>& Keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
