#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>

#include "engine/core/List.h"

namespace engine {

// A map that is walked in insertion order. Values keep their addresses until they are removed.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<const Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) TryAdd(entry.first, entry.second);
  }
  OrderedMap(const OrderedMap& other) {
    for (const Entry& entry : other) TryAdd(entry.first, entry.second);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap other) noexcept {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  int Count() const { return static_cast<int>(size()); }
  bool Contains(const Key& key) const { return index_.contains(key); }

  // The value under `key`, or null.
  Value* Find(const Key& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  const Value* Find(const Key& key) const { return const_cast<OrderedMap&>(*this).Find(key); }

  // A copy of the value under `key`, or `fallback`.
  Value Get(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  // The value under `key`; throws when there is none.
  Value& At(const Key& key) {
    Value* value = Find(key);
    if (!value) ThrowMissingKey();
    return *value;
  }
  const Value& At(const Key& key) const { return const_cast<OrderedMap&>(*this).At(key); }

  // The value under `key`, appended as a default value when there is none.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    return value ? *value : Append(key, Value{});
  }

  // Appends the entry unless the key is taken.
  bool TryAdd(const Key& key, Value value) {
    if (Contains(key)) return false;
    Append(key, std::move(value));
    return true;
  }

  bool Remove(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    const auto entry = found->second;
    index_.erase(found);
    entries_.erase(entry);
    return true;
  }

  void clear() {
    index_.clear();
    entries_.clear();
  }

  // Copies, safe to walk while the map changes.
  List<Key> Keys() const {
    List<Key> keys;
    for (const Entry& entry : entries_) keys.push_back(entry.first);
    return keys;
  }
  List<Value> Values() const {
    List<Value> values;
    for (const Entry& entry : entries_) values.push_back(entry.second);
    return values;
  }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  Value& Append(const Key& key, Value value) {
    const auto entry = entries_.emplace(entries_.end(), key, std::move(value));
    index_.emplace(key, entry);
    return entry->second;
  }

  std::list<Entry> entries_;
  std::unordered_map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace engine
