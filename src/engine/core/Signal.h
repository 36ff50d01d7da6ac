#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

// A list of listeners, called in the order they were added. A call reaches the listeners that were there when it
// began; they may add and remove listeners, or destroy the signal itself.
template <class... Args>
class Signal {
 public:
  using Listener = Delegate<void(Args...)>;

  // A listener that is added twice is called twice.
  void Add(Listener listener) { Edit().push_back(std::move(listener)); }

  // Removes the last equal listener.
  void Remove(const Listener& listener) {
    if (!Contains(listener)) return;
    Listeners& listeners = Edit();
    const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (found != listeners.rend()) listeners.erase(std::next(found).base());
  }

  void Clear() { listeners_.reset(); }

  bool Contains(const Listener& listener) const {
    return listeners_ && std::find(listeners_->begin(), listeners_->end(), listener) != listeners_->end();
  }

  // How many listeners are alive.
  int Count() const {
    if (!listeners_) return 0;
    return static_cast<int>(std::count_if(listeners_->begin(), listeners_->end(), IsLive));
  }

  void Invoke(Args... args) const {
    ForEach([&](const Listener& listener) { listener(args...); });
  }

  // Hands each listener to `visit`, for callers that wrap the calls.
  template <class Visit>
  void ForEach(Visit visit) const {
    const std::shared_ptr<const Listeners> listeners = listeners_;
    if (!listeners) return;
    for (const Listener& listener : *listeners) visit(listener);
  }

 private:
  using Listeners = std::vector<Listener>;

  static bool IsLive(const Listener& listener) { return static_cast<bool>(listener); }

  // Copies the list when a call is walking it, and drops the dead.
  Listeners& Edit() {
    if (listeners_.use_count() != 1) listeners_ = std::make_shared<Listeners>(listeners_ ? *listeners_ : Listeners());
    std::erase_if(*listeners_, [](const Listener& listener) { return !listener; });
    return *listeners_;
  }

  std::shared_ptr<Listeners> listeners_;
};

}  // namespace engine
