#pragma once

#include <any>

#include "engine/core/Signal.h"
#include "engine/core/Type.h"

namespace engine {

// A call that a template wrote down, such as `BillPanel.OnBill` or `PlotPanel.OnOption(2)`.
struct AuthoredAction {
  static void Describe(Type<AuthoredAction>& type);

  Ref<Object> target;
  std::string method;
  std::optional<std::string> argument;
};

// Makes the calls in order, skipping dead targets. A method that takes a value and has none authored gets
// `eventArgument`.
void InvokeActions(List<AuthoredAction> actions, const std::any& eventArgument);

// A signal that templates can listen to as well. The authored actions run first; `Remove` and `Clear` touch only the
// listeners added by code. Deep copies keep the authored actions alone.
template <class... Args>
class Event : public Signal<Args...> {
 public:
  void Invoke(Args... args) const {
    const Signal<Args...> listeners = *this;
    if (!authored.empty()) InvokeActions(authored, FirstOf(args...));
    listeners.Invoke(args...);
  }

  List<AuthoredAction> authored;

 private:
  static std::any FirstOf() { return {}; }
  static std::any FirstOf(const auto& first, const auto&...) { return first; }
};

template <class... Args>
struct detail::ValueTypeFor<Event<Args...>> final : TypedValue<Event<Args...>> {
  constexpr ValueTypeFor() : TypedValue<Event<Args...>>(ValueType::Kind::Actions) {}
  const ValueType& Item() const override { return ValueTypeOf<AuthoredAction>(); }
  void Clear(void* value) const override { this->As(value).authored.clear(); }
  void* Add(void* value, std::string_view) const override { return &this->As(value).authored.emplace_back(); }
  void ForEach(const void* value, const ValueType::Visitor& visit) const override {
    for (const AuthoredAction& action : this->As(value).authored) visit({}, &action);
  }
};

// The field list of a node or of a registered component; else null.
const TypeInfo* TypeOfObject(const Object& object);

}  // namespace engine
