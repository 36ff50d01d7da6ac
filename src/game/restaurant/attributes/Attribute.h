#pragma once

#include <cmath>
#include <concepts>
#include <numeric>

#include "engine/core/List.h"
#include "engine/core/Math.h"

// A number with modifiers: the flat ones are added to the base, and the percentages, added up, scale that sum.
template <class T>
requires std::same_as<T, int> || std::same_as<T, int64_t> || std::same_as<T, float>
class Attribute {
 public:
  explicit Attribute(T baseValue) : _baseValue(baseValue) {}

  T BaseValue() const { return _baseValue; }
  void SetBaseValue(T value) { _baseValue = value; }
  // Whole numbers wrap when summed, and round halves to the even neighbour.
  T FinalValue() const {
    const T sum = AddValues(_baseValue, std::accumulate(_flatModifiers.begin(), _flatModifiers.end(), T{}, AddValues));
    const float product =
        static_cast<float>(sum) * std::accumulate(_percentModifiers.begin(), _percentModifiers.end(), 1.0f);
    if constexpr (std::integral<T>) {
      return engine::ToInt<T>(std::nearbyint(product));
    } else {
      return product;
    }
  }

  void AddFlatModifier(T modifier) { _flatModifiers.push_back(modifier); }
  void RemoveFlatModifier(T modifier) { _flatModifiers.Remove(modifier); }
  // 0.1 is ten percent more.
  void AddPercentModifier(float modifier) { _percentModifiers.push_back(modifier); }
  void RemovePercentModifier(float modifier) { _percentModifiers.Remove(modifier); }

 private:
  static T AddValues(T a, T b) {
    if constexpr (std::integral<T>) {
      using Bits = std::make_unsigned_t<T>;
      return static_cast<T>(static_cast<Bits>(a) + static_cast<Bits>(b));
    } else {
      return a + b;
    }
  }

  T _baseValue;
  engine::List<T> _flatModifiers;
  engine::List<float> _percentModifiers;
};
