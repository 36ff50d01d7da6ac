#pragma once

#include <unordered_set>

#include "engine/core/Delegate.h"
#include "engine/core/List.h"

namespace Core::Network {

struct TimeOutReq {
  int requestId = 0;
  float time = 5;  // seconds left
  bool isRemove = false;
  engine::Delegate<void(int)> timeoutAction;
};

// Counts the requests' time-outs down in real time, on every sixth frame.
class NetTimeOut : public engine::Object {
 public:
  void Add(int requestId, float seconds, engine::Delegate<void(int)> action);
  // The request's entries are dropped without firing.
  void Remove(int requestId);
  void OnUpdate();

 private:
  engine::List<TimeOutReq> items;
  double preTime = 0;
};

// What the requests in flight hold: their time-outs, and the mask that keeps taps from the screen.
class NetState {
 public:
  NetState();

  void AddTimeOut(int requestId, float seconds, engine::Delegate<void(int)> action) {
    _timeOut.Add(requestId, seconds, std::move(action));
  }
  void AddLockScreen(int requestId);
  // Lifts the mask when no locking request is left.
  void Remove(int requestId);

 private:
  std::unordered_set<int> _lockScreen;
  NetTimeOut _timeOut;
};

}  // namespace Core::Network
