#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>

#include "engine/core/Object.h"

namespace engine {
namespace detail {

// Calls `function` with as many leading arguments as it takes.
template <size_t Count, class Function, class Tuple>
decltype(auto) CallWithPrefix(Function& function, Tuple&& args) {
  return [&]<size_t... I>(std::index_sequence<I...>)->decltype(auto) {
    if constexpr (Count == 0 || std::is_invocable_v<Function&, std::tuple_element_t<I, std::decay_t<Tuple>>...>) {
      return function(std::get<I>(std::move(args))...);
    } else {
      return CallWithPrefix<Count - 1>(function, std::move(args));
    }
  }
  (std::make_index_sequence<Count>{});
}

template <class Owner, class Method>
struct BoundMethod {
  Owner* receiver;
  Method method;

  template <class... Args>
  auto operator()(Args&&... args) const -> decltype((receiver->*method)(static_cast<Args&&>(args)...)) {
    return (receiver->*method)(static_cast<Args&&>(args)...);
  }
};

// What makes two delegates equal: the method or function they call, or else the one closure they share.
using CallIdentity = std::array<uintptr_t, 2>;

template <class Pointer>
CallIdentity IdentityOf(Pointer pointer) {
  static_assert(sizeof(Pointer) <= sizeof(CallIdentity));
  CallIdentity identity{};
  std::memcpy(identity.data(), &pointer, sizeof(Pointer));
  return identity;
}

// Out of line, so that each new closure type costs the compiler only its deleter.
std::shared_ptr<void> ShareClosure(void* closure, void (*destroy)(void*));

}  // namespace detail

template <class Signature>
class Delegate;

// A call to be made later. It falls silent once its receiver is dead, and can be compared, so listeners are added and
// removed by it. The function may take fewer arguments than the signature offers: it gets the leading ones.
//
//   {this, &Shop::OnGold}     equal to any other delegate of that receiver and method
//   {this, [=] { ... }}       silent once `this` is dead; equal only to its own copies
//   [] { ... }, &Function     no receiver
template <class Result, class... Args>
class Delegate<Result(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class Function>
  requires(!std::same_as<Function, Delegate> &&
           (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>)) Delegate(Function function) {
    if constexpr (requires { function.IsSet(); }) {
      if (!function.IsSet()) return;
    }
    Store(function);
    if constexpr (std::is_pointer_v<Function>) {
      identity_ = detail::IdentityOf(function);
    } else if constexpr (requires { function.Identity(); }) {
      identity_ = function.Identity();
      receiver_ = function.Receiver();
    }
  }

  template <std::derived_from<Object> Owner, class Function>
  Delegate(Owner* receiver, Function function) : receiver_(receiver->GetLife()) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      Store(detail::BoundMethod<Owner, Function>{receiver, function});
      identity_ = detail::IdentityOf(function);
    } else {
      Store(std::move(function));
    }
  }

  // Makes the call, unless the delegate is empty or silent. The call may reassign or destroy this delegate.
  Result operator()(Args... args) const {
    if (!*this) return Result();
    const std::shared_ptr<void> closure = closure_;
    return call_(closure.get(), std::forward<Args>(args)...);
  }

  // True when a call would be made.
  explicit operator bool() const { return call_ && (!receiver_.IsSet() || receiver_.IsAlive()); }
  // True when something was assigned, even if its receiver has died since.
  bool IsSet() const { return call_ != nullptr; }
  Life Receiver() const { return receiver_; }
  detail::CallIdentity Identity() const { return identity_; }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.identity_ == b.identity_ && a.receiver_ == b.receiver_;
  }

 private:
  template <class Function>
  void Store(Function function) {
    closure_ = detail::ShareClosure(new Function(std::move(function)),
                                    [](void* closure) { delete static_cast<Function*>(closure); });
    identity_ = detail::IdentityOf(closure_.get());
    call_ = [](void* closure, Args... args) -> Result {
      auto& target = *static_cast<Function*>(closure);
      if constexpr (std::is_invocable_v<Function&, Args...>) {
        return static_cast<Result>(target(std::forward<Args>(args)...));
      } else {
        return static_cast<Result>(
            detail::CallWithPrefix<sizeof...(Args)>(target, std::forward_as_tuple(std::forward<Args>(args)...)));
      }
    };
  }

  Result (*call_)(void*, Args...) = nullptr;
  std::shared_ptr<void> closure_;
  detail::CallIdentity identity_{};
  Life receiver_;
};

using Callback = Delegate<void()>;

}  // namespace engine
