/*
 * Lets generic code read, print, copy and walk a value of a supported C++ type through a `void*`.
 * ValueTypeOf picks a ValueTypeFor specialisation at compile time and returns its one stateless
 * instance. Types with a text codec convert to and from text, while nullables, lists and maps are
 * emptied with Clear, filled with Add and walked with ForEach. The pointers that Add and ForEach
 * hand out belong with the type that Item returns, so nested values unfold one level at a time.
 */
#pragma once

#include <optional>

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ptr.h"
#include "engine/core/Ref.h"
#include "engine/core/TextCodec.h"
#include "engine/core/ValueType.h"

// The `ValueType` of each C++ type that a field can have.
namespace engine {

// Declared ahead of its body, since the nullable, list and map forms call it for their item types.
template <class T>
const ValueType& ValueTypeOf();
template <class T>
const TypeInfo& TypeOf();

namespace detail {

// The casts in As are unchecked: `value` must point to a live T, the very type that this ValueType
// was made for.
template <class T>
class TypedValue : public ValueType {
 protected:
  constexpr explicit TypedValue(Kind kind) : ValueType(kind, typeid(T)) {}
  static T& As(void* value) { return *static_cast<T*>(value); }
  static const T& As(const void* value) { return *static_cast<const T*>(value); }
};

// Whatever no other form below fits is a record.
template <class T>
struct ValueTypeFor final : TypedValue<T> {
  constexpr ValueTypeFor() : TypedValue<T>(ValueType::Kind::Record) {}
  // Looked up when asked, not in the constructor, which can so stay constexpr; a record may then
  // also hold a list of its own type.
  const TypeInfo& Record() const override { return TypeOf<T>(); }
};

// An enum becomes its number, so an enumerator with the value 2 gives "2"; other types go through
// their text codec.
template <class T>
std::string StoredText(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<long long>(value));
  } else {
    return ToText(value);
  }
}

template <HasTextCodec T>
struct ValueTypeFor<T> final : TypedValue<T> {
  using Kind = ValueType::Kind;
  // The order of the tests matters: bool is an integral type too, so it has to be caught first. A
  // type with a codec that is neither arithmetic nor an enum counts as Text.
  constexpr ValueTypeFor()
      : TypedValue<T>(std::is_same_v<T, bool>       ? Kind::Bool
                      : std::is_integral_v<T>       ? Kind::Integer
                      : std::is_floating_point_v<T> ? Kind::Real
                      : std::is_enum_v<T>           ? Kind::Enum
                                                    : Kind::Text) {}
  void Parse(void* value, std::string_view text) const override { this->As(value) = FromText<T>(text); }
  std::string Print(const void* value) const override { return ToText(this->As(value)); }
  std::string PrintStored(const void* value) const override { return StoredText(this->As(value)); }
  void Assign(void* value, const void* from) const override { this->As(value) = this->As(from); }
};

// A full specialisation wins over the constrained one above, whether or not Bytes has a text
// codec.
template <>
struct ValueTypeFor<Bytes> final : TypedValue<Bytes> {
  constexpr ValueTypeFor() : TypedValue(Kind::Bytes) {}
  void Parse(void* value, std::string_view text) const override;
  std::string Print(const void* value) const override;
  void Assign(void* value, const void* from) const override { As(value) = As(from); }
};

template <class Holder, class T>
struct NullableType : TypedValue<Holder> {
  constexpr NullableType() : TypedValue<Holder>(ValueType::Kind::Nullable) {}
  const ValueType& Item() const override { return ValueTypeOf<T>(); }
  void Clear(void* value) const override { this->As(value).reset(); }
  // Puts a fresh default item in place of what was held and returns its address. An optional
  // destroys its old value, while a shared pointer only lets go of it, so other owners keep
  // theirs. The key is ignored.
  void* Add(void* value, std::string_view) const override {
    if constexpr (std::is_same_v<Holder, std::optional<T>>) {
      return &this->As(value).emplace();
    } else {
      return (this->As(value) = std::make_shared<T>()).get();
    }
  }
  // Visits once, with an empty key, or not at all when nothing is held.
  void ForEach(const void* value, const ValueType::Visitor& visit) const override {
    if (this->As(value)) visit({}, &*this->As(value));
  }
};
template <class T>
struct ValueTypeFor<std::optional<T>> final : NullableType<std::optional<T>, T> {};
template <class T>
struct ValueTypeFor<std::shared_ptr<T>> final : NullableType<std::shared_ptr<T>, T> {};
template <class T>
struct ValueTypeFor<Shared<T>> final : NullableType<Shared<T>, T> {};

template <class Holder, class T>
struct ListType : TypedValue<Holder> {
  static_assert(!std::is_same_v<T, bool>, "a vector of bool has no addressable items: use a list of int");
  constexpr explicit ListType(ValueType::Kind kind = ValueType::Kind::List) : TypedValue<Holder>(kind) {}
  const ValueType& Item() const override { return ValueTypeOf<T>(); }
  void Clear(void* value) const override { this->As(value).clear(); }
  // In a vector the address holds only until the next Add, which may move the items, so each item
  // has to be filled before another is added.
  void* Add(void* value, std::string_view) const override { return &this->As(value).emplace_back(); }
  void ForEach(const void* value, const ValueType::Visitor& visit) const override {
    for (const T& item : this->As(value)) visit({}, &item);
  }
};
template <class T>
struct ValueTypeFor<List<T>> final : ListType<List<T>, T> {};
template <class T>
struct ValueTypeFor<std::vector<T>> final : ListType<std::vector<T>, T> {};

template <class Key, class T>
struct ValueTypeFor<OrderedMap<Key, T>> final : TypedValue<OrderedMap<Key, T>> {
  constexpr ValueTypeFor() : TypedValue<OrderedMap<Key, T>>(ValueType::Kind::Map) {}
  const ValueType& KeyType() const override { return ValueTypeOf<Key>(); }
  const ValueType& Item() const override { return ValueTypeOf<T>(); }
  void Clear(void* value) const override { this->As(value).clear(); }
  // Here the key counts: its text is parsed to a Key, and the item under that key is returned to
  // be filled.
  void* Add(void* value, std::string_view key) const override { return &this->As(value)[FromText<Key>(key)]; }
  void ForEach(const void* value, const ValueType::Visitor& visit) const override {
    // Keys go out through StoredText, so an enum key appears as its number.
    for (const auto& [key, item] : this->As(value)) visit(StoredText(key), &item);
  }
};

template <class T>
struct ValueTypeFor<Ref<T>> final : TypedValue<Ref<T>> {
  constexpr ValueTypeFor() : TypedValue<Ref<T>>(ValueType::Kind::Reference) {}
  Object* Target(const void* value) const override { return dynamic_cast<Object*>(this->As(value).Get()); }
  // The cast gives null for a target of another type, and that null is assigned as well: the old
  // target is dropped and the result is false. A null target clears the reference in the same way.
  bool SetTarget(void* value, Object* target) const override {
    return static_cast<bool>(this->As(value) = dynamic_cast<T*>(target));
  }
};

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
  // One constant for each T, built at compile time, so the reference stays valid for the whole run
  // and does not depend on the order of static initialisation.
  static constexpr detail::ValueTypeFor<T> kType;
  return kType;
}

}  // namespace engine
