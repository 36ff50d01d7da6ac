#pragma once

#include "engine/core/Ptr.h"
#include "framework/core/singletons/SingletonBase.h"

namespace Core {

// Lends empty scratch lists to hot code, the most recently returned one first.
class TempData : public SingletonBase<TempData> {
 public:
  template <class T>
  using Scratch = engine::Shared<engine::List<T>>;

  template <class T>
  Scratch<T> Get() {
    auto& idle = GetList<T>();
    if (idle.empty()) idle.emplace_back(engine::MakeShared<engine::List<T>>())->reserve(kInitCount);
    Scratch<T> list = std::move(idle.back());
    idle.pop_back();
    list->clear();
    return list;
  }

  template <class T>
  void Push(Scratch<T> list) {
    list->clear();
    GetList<T>().push_back(std::move(list));
  }

  // The idle lists of one element type.
  template <class T>
  engine::List<Scratch<T>>& GetList() {
    return engine::PerRun<Idle<T>>().lists;
  }

 private:
  static constexpr int kInitCount = 64;

  template <class T>
  struct Idle {
    engine::List<Scratch<T>> lists;
  };
};

}  // namespace Core
