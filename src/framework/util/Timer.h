#pragma once

#include <any>

#include "framework/core/singletons/ComponentSingleton.h"

namespace Korvel {

// Calls back after a delay of game time, once or repeatedly. It is the small cousin of game::timer(): no owners,
// pauses or progress, and no catching up after a long frame.
class Timer : public ComponentSingleton<Timer> {
 public:
  using ArgCallback = engine::Delegate<void(const std::any&)>;

  // Each gives the timer's id, or 0 without a callback. A count of 0 or less repeats until the timer is removed.
  int AddTimer(float delayed, int count, engine::Callback func);
  int AddTimer(float delayed, int count, ArgCallback func, std::any arg);
  int AddTimer(float delayed, engine::Callback func) { return AddTimer(delayed, 1, std::move(func)); }
  int AddTimer(float delayed, ArgCallback func, std::any arg) {
    return AddTimer(delayed, 1, std::move(func), std::move(arg));
  }
  // True when there was such a timer.
  bool RemoveTimer(int timerId) { return infos.Remove(timerId); }

 private:
  struct Info {
    float time = 0;  // when it is next due
    int count = 0;   // the calls still to make
    float delayed = 0;
    engine::Callback func;
  };

  void Update() override;
  void Fire(int timerId);

  engine::OrderedMap<int, Info> infos;
  int id = 0;
};

}  // namespace Korvel
