/*
 * Turns keys into a smooth curve and reads values from it. Text goes through SplitKeys into keys,
 * the constructor sorts them, and Smooth then sets their slopes, so it must run after sorting.
 * Curves made by the constructor alone keep the slopes they were given. Evaluate joins two
 * neighbouring keys by a cubic that uses both slopes.
 */
#include "engine/anim/Curve.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
  // Keys at the same time form a jump and must not divide by zero.
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

// The harmonic mean of the neighbouring slopes keeps each segment between its two keys.
void Smooth(std::vector<Curve::Key>& keys) {
  if (keys.size() < 2) return;
  const float first = Slope(keys[0], keys[1]);
  const float last = Slope(keys[keys.size() - 2], keys.back());
  // Equal end values let the first and last key borrow each other's neighbouring slope, so a loop
  // has no kink.
  const bool isCycle = keys.front().value == keys.back().value;
  for (size_t i = 0; i < keys.size(); ++i) {
    const float before = i > 0 ? Slope(keys[i - 1], keys[i]) : isCycle ? last : first;
    const float after = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : isCycle ? first : last;
    // Slopes of 1 and 3 give 1.5. Opposite signs mean a peak or dip, which is made flat so that
    // the curve does not pass it; the test also keeps the divisor from being 0.
    keys[i].inSlope = keys[i].outSlope = before * after > 0 ? 2 * before * after / (before + after) : 0;
  }
}

}  // namespace

// The values are views into `text`, which must outlive them.
std::vector<std::pair<float, std::string_view>> SplitKeys(std::string_view text) {
  std::vector<std::pair<float, std::string_view>> keys;
  const std::vector<std::string_view> words = SplitWords(text);
  for (const std::string_view word : words) {
    if (const size_t colon = word.find(':'); colon != word.npos) {
      keys.emplace_back(FromText<float>(word.substr(0, colon)), word.substr(colon + 1));
    } else {
      // Three bare words land at 0, 0.5 and 1; a single one lands at 0. Timed words count as
      // places too.
      keys.emplace_back(keys.size() / std::max(words.size() - 1.0f, 1.0f), word);
    }
  }
  return keys;
}

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) { std::ranges::stable_sort(keys_, {}, &Key::time); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  Curve curve({{startTime, startValue}, {endTime, endValue}});
  Smooth(curve.keys_);
  return curve;
}

Curve Curve::Parse(std::string_view text) {
  std::vector<Key> keys;
  for (const auto& [time, value] : SplitKeys(text)) keys.push_back({time, FromText<float>(value)});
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
  // Above 0, as `next` is strictly later than `time` and `from` is not.
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // The first part eases with flat ends, the second adds the slopes. From 0 to 1 with both slopes
  // 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

Curve TextCodec<Curve>::Parse(std::string_view text) { return Curve::Parse(text); }

std::string TextCodec<Curve>::Print(const Curve& curve) {
  std::string text;
  for (const Curve::Key& key : curve.Keys())
    text += (text.empty() ? "" : " ") + ToText(key.time) + ":" + ToText(key.value);
  return text;
}

}  // namespace engine
