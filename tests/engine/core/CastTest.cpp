#include "engine/core/Cast.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

struct Piece {
  virtual ~Piece() = default;
};
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 7;
};
// The second base lies away from the start of the object, so a cast to it moves the pointer.
struct Ticket : Piece, Tagged {};
struct Stub : Ticket {};
struct Blank : Piece {};

// Many types, so that the answers outgrow their first table.
template <int N>
struct NumberedPiece : Piece, Tagged {};

template <int... N>
void AddNumbered(std::vector<std::unique_ptr<Piece>>& shapes, std::integer_sequence<int, N...>) {
  (shapes.push_back(std::make_unique<NumberedPiece<N>>()), ...);
}

TEST(CastTest, AnswersAsDynamicCastDoesForEveryTypeAndEveryTime) {
  std::vector<std::unique_ptr<Piece>> shapes;
  shapes.push_back(std::make_unique<Ticket>());
  shapes.push_back(std::make_unique<Stub>());
  shapes.push_back(std::make_unique<Blank>());
  AddNumbered(shapes, std::make_integer_sequence<int, 100>());
  shapes.push_back(std::make_unique<Stub>());
  for (int round = 0; round < 2; ++round) {
    for (const auto& shape : shapes) {
      Piece* pointer = shape.get();
      const Piece* constant = pointer;
      EXPECT_EQ(CachedCast<Tagged>(pointer), dynamic_cast<Tagged*>(pointer));
      EXPECT_EQ(CachedCast<const Tagged>(constant), dynamic_cast<const Tagged*>(constant));
      EXPECT_EQ(CachedCast<Ticket>(pointer), dynamic_cast<Ticket*>(pointer));
      EXPECT_EQ(CachedCast<Stub>(pointer), dynamic_cast<Stub*>(pointer));
      if (Tagged* tagged = CachedCast<Tagged>(pointer)) {
        EXPECT_EQ(tagged->tag, 7);
      }
    }
  }
  EXPECT_EQ(CachedCast<Tagged>(static_cast<Piece*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace engine
