#pragma once

namespace Core::Pool {

// A pooled object that wants to know when it changes hands.
class IObjectPool {
 public:
  // It goes back to a pool.
  virtual void OnRecycle() {}
  // It is handed out, also for the first time.
  virtual void OnResume() {}

 protected:
  ~IObjectPool() = default;
};

}  // namespace Core::Pool
