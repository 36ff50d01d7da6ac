#pragma once

#include <string>
#include <tuple>
#include <typeinfo>

#include "engine/core/Delegate.h"
#include "engine/core/TextCodec.h"

namespace Core {

// The values of one send, seen without their types.
class EventValues {
 public:
  template <class... Values>
  explicit EventValues(const std::tuple<Values&...>& values)
      : type_(typeid(values)), values_(&values), describe_(&DescribeAll<Values...>) {}

  // Throws when the send has other types.
  template <class... Values>
  const std::tuple<Values&...>& As() const {
    if (type_ != typeid(std::tuple<Values&...>)) ThrowMismatch(typeid(std::tuple<Values&...>));
    return *static_cast<const std::tuple<Values&...>*>(values_);
  }

  bool IsEmpty() const { return type_ == typeid(std::tuple<>); }
  // "p1:... p2:... ", for the log.
  std::string ToString() const { return describe_(values_); }

 private:
  template <class... Values>
  static std::string DescribeAll(const void* values) {
    return std::apply([](const auto&... value) { return Join({Describe(value)...}); },
                      *static_cast<const std::tuple<Values&...>*>(values));
  }
  template <class T>
  static std::string Describe(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return std::to_string(static_cast<int>(value));
    } else if constexpr (engine::HasTextCodec<T>) {
      return engine::TextCodec<T>::Print(value);
    } else {
      return NameOf(typeid(T));
    }
  }
  static std::string Join(std::initializer_list<std::string> texts);
  static std::string NameOf(const std::type_info& type);
  [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

  const std::type_info& type_;
  const void* values_;
  std::string (*describe_)(const void*);
};

using EventCall = engine::Delegate<void(const EventValues&)>;

// A listener of an event with these values, written as a delegate is: `{this, &Shop::OnGold}`. It takes all of the
// values, the leading ones or none; one that takes none may hear any event.
template <class... Values>
class EventAction {
 public:
  template <std::derived_from<engine::Object> Receiver, class Function>
  EventAction(Receiver* receiver, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function> ? std::is_invocable_v<Function, Receiver*>
                                                              : std::is_invocable_v<Function&>) {
      call = EventCall(receiver, std::move(function));
    } else {
      call = Unpack{Typed(receiver, std::move(function))};
    }
  }

  template <class Function>
  requires(std::is_invocable_v<Function&> || std::is_invocable_v<Function&, const Values&...>)
      EventAction(Function function) {
    if constexpr (std::is_invocable_v<Function&>) {
      call = std::move(function);
    } else {
      call = Unpack{Typed(std::move(function))};
    }
  }

  EventCall call;

 private:
  using Typed = engine::Delegate<void(const Values&...)>;

  // Compares equal wherever the delegate inside does.
  struct Unpack {
    Typed typed;

    void operator()(const EventValues& values) const { std::apply(typed, values.As<Values...>()); }
    auto Identity() const { return typed.Identity(); }
    engine::Life Receiver() const { return typed.Receiver(); }
  };
};

// As a parameter, this takes its types from the event's key.
template <class... Values>
using ListenerOf = std::type_identity_t<EventAction<Values...>>;

}  // namespace Core
