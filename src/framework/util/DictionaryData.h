#pragma once

#include "framework/core/tools/SerializableDictionary.h"

namespace Korvel {

// A stored map that never holds a null key or value.
template <class K, class V>
class DictionaryData : public SerializableDictionary<K, V> {
 public:
  // Does nothing when either is a pointer, reference or optional that is not set.
  void SetValue(const K& k, V v) {
    if (!IsMissing(k) && !IsMissing(v)) (*this)[k] = std::move(v);
  }

  V GetValue(const K& k) const { return this->Get(k); }

 private:
  template <class T>
  static bool IsMissing(const T& value) {
    if constexpr (requires { *value, !value; }) {
      return !value;
    } else {
      return false;
    }
  }
};

}  // namespace Korvel
