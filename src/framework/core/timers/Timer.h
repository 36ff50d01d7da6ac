#pragma once

#include <optional>
#include <string_view>

#include "framework/core/Owner.h"
#include "framework/core/pools/IObjectPool.h"
#include "framework/core/timers/TimerOption.h"

namespace Core::Timer {

class Timer;
class TimerManager;

// The way to keep a timer. It turns false when the timer is recycled, so a late Cancel hits nobody else's.
using TimerRef = engine::Lease<Timer>;

enum class LoopType { None, Restart, PingPong, Incremental };

inline constexpr int kEndless = -1;

// One or more steps of a fixed length, with reports while they run and a call at the end of each. A TimerManager
// makes and advances it.
class Timer final : public engine::Object, public Pool::IObjectPool {
 public:
  Timer();

  TimerRef Init(Owner owner, float stepSeconds, TimerManager* list);
  // Starts the timer and reports at once, so a step of no length ends inside this call.
  TimerRef Play();
  TimerRef Pause();
  TimerRef Resume();
  TimerRef Cancel();
  // Makes a report now.
  TimerRef UpdateNow();

  TimerRef SetLoopCount(int count = kEndless, LoopType type = LoopType::Restart);
  TimerRef SetLoopType(LoopType type);
  TimerRef SetOnStepEnd(engine::Callback action);
  // Only a looping timer calls this.
  TimerRef SetOnAllEnd(engine::Callback action);
  TimerRef SetOnUpdate(engine::Delegate<void(float ratio)> action);
  // Spaces the reports. A step then ends with the first report after its time is up.
  TimerRef SetUpdateInterval(float seconds);
  TimerRef SetIgnoreTimeScale(bool ignore);
  // The current step starts over after the delay.
  TimerRef SetDelay(float seconds);

  // Gives the timer a value to carry from `from` to `to` in each step. A timer carries one type of value only.
  template <class T>
  TimerRef SetOptionUpdate(T from, T to, std::type_identity_t<DoUpdate<T>> action) {
    if (InitOption<T>()) Option<T>().SetFromToValue(from, to);
    return SetOptionUpdate<T>(std::move(action));
  }
  template <class T>
  TimerRef SetOptionUpdate(DoUpdate<T> action) {
    if (InitOption<T>()) Option<T>().onUpdate = std::move(action);
    return this;
  }
  // True when the timer is unfinished and has an option for `T`, taking one if it has none.
  template <class T>
  bool InitOption() {
    if (loopCount == 0) return false;
    if (!optional) optional = TimerOptionManager::Instance().Pop<T>();
    return optional->type == typeid(T);
  }
  // These need a value to have been given first.
  TimerRef SetEase(engine::Ease ease);
  TimerRef SetEase(engine::Ease ease, float overshootOrAmplitude, float period);
  TimerRef SetEase(engine::Curve curve);

  int id() const { return _id; }
  float Duration() const { return time; }
  double remainTime() const { return _remainTime; }
  float GetRatioComplete() const { return 1 - GetRatioRemaining(); }
  float GetRatioRemaining() const;
  bool IsPaused() const { return isPaused; }
  bool isRemoved() const { return _isRemoved; }
  // True once the timer has finished, or its owner is gone.
  bool IsUnValid() const { return loopCount == 0 || target.IsGone(); }
  bool IsValid() const { return !IsUnValid(); }

  void Reset();
  void HandleStartData() { _remainTime = time; }
  void SetTimerId(int id) { _id = id; }
  void LogError(std::string_view text) const;
  void OnRecycle() override;

  Owner target;
  bool isIgnoreTimescale = false;

 private:
  friend class TimerManager;

  template <class T>
  TimerOption<T>& Option() {
    return static_cast<TimerOption<T>&>(*optional);
  }
  bool RequireOption() const;
  void MarkRemoved();
  void updateInternal(float delta);
  bool EntersNewSlot(float elapsed);
  float Elapsed() const { return time - static_cast<float>(_remainTime); }
  void Report(float elapsed, bool reversed = false);
  void callOnComplete();

  engine::Callback onStepEnd;
  engine::Callback onAllEnd;
  std::unique_ptr<TimerOptionBase> optional;
  engine::Delegate<void(float)> onUpdate;
  float interval = 0;
  int updateCount = -1;  // the interval of the last report
  int _id = 1;
  float time = 0;
  double _remainTime = 0;
  LoopType loopType = LoopType::None;
  int loopCount = 0;  // steps still to end
  float delay = 0;
  bool isPaused = false;
  bool isReverse = false;
  engine::Ref<TimerManager> manager;
  int uId;
  bool _isRemoved = false;
  bool refused_ = false;
  std::optional<double> answers_;  // one set in answer to a tap answers it when it fires, for a moment
};

}  // namespace Core::Timer
