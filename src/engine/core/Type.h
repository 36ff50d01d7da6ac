#pragma once

#include <bit>

#include "engine/core/TypeInfo.h"
#include "engine/core/ValueTypes.h"

namespace engine {

// The field list of `T`, filled by `static void T::Describe(engine::Type<T>&)`. This one list serves templates, deep
// copies, saves, protocol records, table rows and introspection.
//
//   type.Base<BaseUI>().Required("totalText", &BillPanel::totalText).Action("OnBill", &BillPanel::OnBill);
//
// A type with nothing to add needs no `Describe`: it then has the list of its nearest base that has one.
template <class T>
class Type : public TypeInfo {
 public:
  // Takes over the fields and actions of a base class.
  template <class BaseClass>
  Type& Base() {
    Inherit(TypeOf<BaseClass>(), OffsetOf<char>(std::bit_cast<char BaseClass::*>(std::ptrdiff_t{0})));
    return *this;
  }

  template <class Value, class Owner>
  Type& Field(std::string_view name, Value Owner::*member) {
    return Add(name, member, false);
  }

  // A field that every template must set.
  template <class Value, class Owner>
  Type& Required(std::string_view name, Value Owner::*member) {
    return Add(name, member, true);
  }

  template <class Result, class Owner>
  Type& Action(std::string_view name, Result (Owner::*method)()) {
    AddAction({name, [method](Object& target, const std::string*, const std::any&) {
                 (dynamic_cast<T&>(target).*method)();
               }});
    return *this;
  }

  template <class Result, class Owner, class Parameter>
  Type& Action(std::string_view name, Result (Owner::*method)(Parameter)) {
    using Value = std::decay_t<Parameter>;
    ActionInfo action{name, [method](Object& target, const std::string* text, const std::any& eventArgument) {
                        Value value = Argument<Value>(text, eventArgument);
                        (dynamic_cast<T&>(target).*method)(value);
                      }};
    if constexpr (HasTextCodec<Value>) action.checkArgument = [](std::string_view text) { FromText<Value>(text); };
    action.takesArgument = true;
    AddAction(std::move(action));
    return *this;
  }

  // In templates, an element of this type is a node of its own, as `<Label>` is.
  Type& AsNode() {
    makesNode_ = true;
    return *this;
  }

  // Writes through this type's field list are counted (`FieldWrites`): something kept is worked out from its fields.
  Type& CountsWrites() {
    countsWrites_ = true;
    return *this;
  }

  // The node of this component gets a `RectTransform` when it has none.
  Type& WithRect() {
    needsRect_ = true;
    return *this;
  }

 private:
  template <class Value, class Owner>
  Type& Add(std::string_view name, Value Owner::*member, bool required) {
    AddField({name, &ValueTypeOf<Value>(), OffsetOf<Value>(member), required});
    return *this;
  }

  // Where a member lies in `T`. A pointer to a data member is that offset in the Itanium C++ ABI.
  template <class Value>
  static std::ptrdiff_t OffsetOf(Value T::*member) {
    return std::bit_cast<std::ptrdiff_t>(member);
  }

  template <class Value>
  static Value Argument(const std::string* text, const std::any& eventArgument) {
    if constexpr (HasTextCodec<Value>) {
      if (text) return FromText<Value>(*text);
    }
    return std::any_cast<Value>(eventArgument);
  }
};

namespace detail {

template <class T, class Described>
void DescribeWith(Type<T>& type, void (*describe)(Type<Described>&)) {
  if constexpr (std::is_same_v<T, Described>) {
    describe(type);
  } else {
    type.template Base<Described>();
  }
}

template <class T>
TypeInfo& MutableTypeOf() {
  static Type<T> type = [] {
    Type<T> described;
    DescribeWith(described, &T::Describe);
    return described;
  }();
  return type;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  return detail::MutableTypeOf<T>();
}

// Lets templates name `T`, and deep copies duplicate it. Each folder's Register.cpp calls this for its components.
template <class T>
void Register(std::string_view name) {
  AddType(name, typeid(T), detail::MutableTypeOf<T>(), []() -> Object* { return new T(); });
}

// A deep copy of the described fields.
template <class T>
T Clone(const T& value) {
  T copy{};
  CopyValue(ValueTypeOf<T>(), &copy, &value);
  return copy;
}

}  // namespace engine
