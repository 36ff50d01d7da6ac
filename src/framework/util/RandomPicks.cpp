#include <numeric>

#include "engine/services/Random.h"
#include "framework/util/RandomTool.h"
#include "framework/util/UtilTool.h"

namespace {

// Draws a number below the total weight, and finds the first running sum that is at least `margin` above it.
int DrawByWeight(std::span<const int> weights, int margin) {
  const int total = engine::ClampToInt(std::accumulate(weights.begin(), weights.end(), int64_t{0}));
  const int64_t needed = int64_t{engine::Random::Range(0, total)} + margin;
  int64_t sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (sum >= needed) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace

int RandomTool::DrawIndex(std::span<const int> weights) { return DrawByWeight(weights, 0); }

int UtilTool::RandomIndex(std::span<const int> probs) { return DrawByWeight(probs, 1); }

int UtilTool::RandomId(std::span<const int> list) {
  if (list.empty() || list.size() % 2 != 0) throw engine::Error("RandomId needs whole pairs of id and weight");
  std::vector<int> weights;
  for (size_t i = 1; i < list.size(); i += 2) weights.push_back(list[i]);
  return list[2 * RandomIndex(weights)];
}
