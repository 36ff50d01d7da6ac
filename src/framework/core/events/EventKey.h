#pragma once

namespace Core {

// An event's number together with the types of its values, so that a wrong send or listener does not compile.
// A plain number, such as one from a table, counts as an event without values.
template <class... Values>
struct EventKey {
  constexpr explicit(sizeof...(Values) > 0) EventKey(int number) : id(number) {}
  constexpr operator int() const { return id; }

  int id;
};

}  // namespace Core
