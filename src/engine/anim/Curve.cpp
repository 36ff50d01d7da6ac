#include "engine/anim/Curve.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

// The harmonic mean of the neighbouring slopes keeps each segment between its two keys.
void Smooth(std::vector<Curve::Key>& keys) {
  for (size_t i = 0; keys.size() > 1 && i < keys.size(); ++i) {
    const float before = i > 0 ? Slope(keys[i - 1], keys[i]) : Slope(keys[0], keys[1]);
    const float after = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : before;
    keys[i].inSlope = keys[i].outSlope = before * after > 0 ? 2 * before * after / (before + after) : 0;
  }
}

Curve::Key ParseKey(std::string_view text) {
  Curve::Key key;
  const char* end = text.data() + text.size();
  const auto time = std::from_chars(text.data(), end, key.time);
  if (time.ec == std::errc{} && time.ptr != end && *time.ptr == ':') {
    const auto value = std::from_chars(time.ptr + 1, end, key.value);
    if (value.ec == std::errc{} && value.ptr == end) return key;
  }
  throw std::invalid_argument("'" + std::string(text) + "' is not a time:value key");
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) { std::ranges::stable_sort(keys_, {}, &Key::time); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  Curve curve({{startTime, startValue}, {endTime, endValue}});
  Smooth(curve.keys_);
  return curve;
}

Curve Curve::Parse(std::string_view text) {
  std::vector<Key> keys;
  for (size_t start = text.find_first_not_of(' '); start != text.npos;) {
    const size_t end = text.find(' ', start);
    keys.push_back(ParseKey(text.substr(start, end - start)));
    start = text.find_first_not_of(' ', end);
  }
  Curve curve(std::move(keys));
  Smooth(curve.keys_);
  return curve;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;

  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

}  // namespace engine
