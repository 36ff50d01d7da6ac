#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Type.h"

// A map whose stored form is two parallel lists, `keys` and `values`. Its holder calls the two hooks: the first before
// it is written, the second after it is read (a component does so in Awake).
template <class Key, class Value>
class SerializableDictionary : public engine::OrderedMap<Key, Value> {
 public:
  static void Describe(engine::Type<SerializableDictionary>& type) {
    type.Field("keys", &SerializableDictionary::keys).Field("values", &SerializableDictionary::values);
  }

  void OnBeforeSerialize() {
    keys = this->Keys();
    values = this->Values();
  }

  // What one list has beyond the other is ignored; a repeated key throws.
  void OnAfterDeserialize() {
    this->clear();
    for (int i = 0; i < std::min(keys.Count(), values.Count()); ++i) {
      if (!this->TryAdd(keys[i], values[i])) throw engine::Error("a stored dictionary has the same key twice");
    }
  }

 private:
  engine::List<Key> keys;
  engine::List<Value> values;
};
