/*
 * Reuses objects by handing out the one recycled last and making a new one when none is idle;
 * nothing is reset on the way.
 */
#pragma once

#include "engine/core/List.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ptr.h"

// One stack of idle plain objects for each type, without a limit.
template <class T>
class ObjectFactory {
 public:
  static engine::Shared<T> Create() {
    auto& stack = engine::PerRun<ObjectFactory>().stack;
    if (stack.empty()) return engine::MakeShared<T>();
    engine::Shared<T> object = std::move(stack.back());
    stack.pop_back();
    return object;
  }

  static void Recycle(const engine::Shared<T>& object) {
    auto& stack = engine::PerRun<ObjectFactory>().stack;
    // Without the Contains check, an object recycled twice could be handed to two users at once.
    if (object && !stack.Contains(object)) stack.push_back(object);
  }

 private:
  engine::List<engine::Shared<T>> stack;
};
