/*
 * Checks that SortBackToFront draws a scene in the one right order however its boxes are listed.
 * Each scene is written from back to front, so a box's place in its list is its expected rank. The
 * test shuffles the ranks, sorts the boxes and requires the ranks to come out ascending.
 */
#include "engine/render/IsoSort.h"

#include <gtest/gtest.h>

#include <numeric>

namespace engine {
namespace {

// The base is the centre of the footprint at its lowest height: the counter below reaches from
// (-5, -0.5, 0) to (5, 0.5, 1.15).
IsoBox Box(Vec3 base, Vec3 size, int bias = 0) {
  const Vec3 half(size.x / 2, size.y / 2, 0);
  return {base - half, base + half + Vec3(0, 0, size.z), bias, {{0, 0}, {1, 1}}};
}

IsoBox Person(float x, float y) { return Box({x, y, 0}, {0.4f, 0.4f, 3}); }
IsoBox Plate(float x, float y, float z) { return Box({x, y, z}, {0.3f, 0.3f, 0.1f}); }

TEST(IsoSortTest, ScenesComeOutBackToFrontInWhateverOrderTheyAreGiven) {
  const IsoBox counter = Box({0, 0, 0}, {10, 1, 1.15f});
  const std::pair<const char*, std::vector<IsoBox>> scenes[] = {
      {"behind the near end of a counter, and before its far end", {Person(-4, 1), counter, Person(4, -1)}},
      {"brushing along a counter", {Person(-4, 0.6f), counter, Person(4, -0.6f)}},
      {"a wall along the other axis", {Person(0.5f, -5), Box({0, 0, 0}, {0.2f, 12, 4}), Person(-0.5f, 5)}},
      {"a dish at a counter's far end", {counter, Plate(4, 0, 1), Person(4, -1)}},
      {"guests between chairs and table",
       {Box({1, 0, 0}, {0.6f, 0.6f, 1}, -1), Person(1.05f, 0), Box({0, 0, 0}, {1.2f, 1.2f, 1}), Plate(0.4f, 0, 1),
        Box({-1, 0, 0}, {0.6f, 0.6f, 1}, -1), Person(-1.05f, 0), Box({-1, 0, 0}, {0.6f, 0.6f, 1}, 1)}},
      {"a waiter's stack of plates", {Person(0, 0), Plate(0, 0, 1), Plate(0.01f, 0, 1.1f), Plate(0.02f, 0, 1.2f)}},
  };
  for (const auto& [name, backToFront] : scenes) {
    std::vector<int> given(backToFront.size());
    std::iota(given.begin(), given.end(), 0);
    // Starting from ascending ranks makes next_permutation visit every order, 5040 for the seven
    // boxes.
    do {
      std::vector<IsoBox> boxes;
      for (const int index : given) boxes.push_back(backToFront[index]);
      std::vector<int> drawn;
      // The sort returns places in the shuffled list; given turns them back into ranks.
      for (const int index : SortBackToFront(boxes)) drawn.push_back(given[index]);
      ASSERT_EQ(drawn.size(), boxes.size()) << name;
      ASSERT_TRUE(std::is_sorted(drawn.begin(), drawn.end())) << name << ": " << testing::PrintToString(drawn);
    } while (std::next_permutation(given.begin(), given.end()));
  }
}

}  // namespace
}  // namespace engine
