/*
 * Counts a step down and reports its progress to callbacks, for one or more loops. Init readies a
 * timer but leaves it paused; the setters follow, and Play starts it and reports at once. After
 * that, updateInternal takes each delta through delay, remaining time and interval to Report,
 * which ends the step when no time is left. Callbacks may recycle the timer midway, so the code
 * takes a TimerRef to itself first and checks it before it goes on.
 */
#include "framework/core/timers/Timer.h"

#include "engine/core/Log.h"
#include "engine/core/TapAnswer.h"
#include "framework/core/timers/TimerManager.h"

namespace Core::Timer {
namespace {

struct TimerSerial {
  int last = 0;
};

}  // namespace

Timer::Timer() : uId(++engine::PerRun<TimerSerial>().last) {}

TimerRef Timer::Init(Owner owner, float stepSeconds, TimerManager* list) {
  // Reset marks the timer removed and notifies the old manager, so the new manager and the cleared
  // flag must come after it.
  Reset();
  manager = list;
  target = owner;
  answers_ = engine::TapAnswer::Carry();
  _remainTime = time = stepSeconds;
  loopCount = 1;
  _isRemoved = false;
  isPaused = true;
  return this;
}

TimerRef Timer::Play() {
  if (time + delay <= 0 || loopCount != 0) isPaused = false;
  // With zero time and no delay, the step completes inside this call, unless refused_ is set.
  return UpdateNow();
}

TimerRef Timer::Pause() {
  if (loopCount != 0) isPaused = true;
  return this;
}

TimerRef Timer::Resume() {
  if (loopCount != 0) isPaused = false;
  return this;
}

TimerRef Timer::Cancel() {
  Reset();
  return this;
}

TimerRef Timer::UpdateNow() {
  const TimerRef self = this;
  if (!refused_) Report(Elapsed());
  return self;
}

TimerRef Timer::SetLoopCount(int count, LoopType type) {
  loopCount = count;
  return SetLoopType(type);
}

TimerRef Timer::SetLoopType(LoopType type) {
  loopType = type;
  return this;
}

TimerRef Timer::SetOnStepEnd(engine::Callback action) {
  onStepEnd = std::move(action);
  return this;
}

TimerRef Timer::SetOnAllEnd(engine::Callback action) {
  onAllEnd = std::move(action);
  return this;
}

TimerRef Timer::SetOnUpdate(engine::Delegate<void(float)> action) {
  onUpdate = std::move(action);
  return this;
}

TimerRef Timer::SetUpdateInterval(float seconds) {
  interval = seconds;
  return this;
}

TimerRef Timer::SetIgnoreTimeScale(bool ignore) {
  isIgnoreTimescale = ignore;
  return this;
}

TimerRef Timer::SetDelay(float seconds) {
  delay = seconds;
  // Puts the current step back to its full length, whatever has already run.
  _remainTime = time;
  return this;
}

TimerRef Timer::SetEase(engine::Ease ease) {
  if (RequireOption()) optional->SetEase(ease);
  return this;
}

TimerRef Timer::SetEase(engine::Ease ease, float overshootOrAmplitude, float period) {
  if (optional) optional->SetOverShootAndPeriod(overshootOrAmplitude, period);
  return SetEase(ease);
}

TimerRef Timer::SetEase(engine::Curve curve) {
  if (RequireOption()) optional->SetEase(std::move(curve));
  return this;
}

bool Timer::RequireOption() const {
  if (!optional) engine::Log::Error("设置Ease之前 必须先设置 TimerOption 类型：SetOptionUpdate");
  return optional != nullptr;
}

float Timer::GetRatioRemaining() const { return _remainTime > 0 ? static_cast<float>(_remainTime) / time : 0; }

void Timer::Reset() {
  // Must come before `manager` is cleared, since it still has to notify it.
  MarkRemoved();
  manager = nullptr;
  target = {};
  onStepEnd = onAllEnd = nullptr;
  onUpdate = nullptr;
  loopType = LoopType::None;
  loopCount = 0;
  updateCount = -1;
  _remainTime = delay = interval = 0;
  isPaused = isReverse = isIgnoreTimescale = false;
}

void Timer::LogError(std::string_view text) const { engine::Log::Error("uid : {}  {}", uId, text); }

void Timer::OnRecycle() {
  if (optional) TimerOptionManager::Instance().Push(std::move(optional));
  Reset();
}

void Timer::MarkRemoved() {
  _isRemoved = true;
  if (manager) manager->SetDirty();
}

void Timer::updateInternal(float delta) {
  if (isPaused) return;
  if (IsUnValid()) return MarkRemoved();
  if (delay > 0) {
    delay -= delta;
    // What the delta exceeds the delay by is charged to the step: a delay of 0.25 and a delta of
    // 0.5 leave the delay at -0.25 and a step of 2 at 1.75. Nothing is reported until the next
    // update.
    if (delay < 0) _remainTime += delay;
    return;
  }
  _remainTime -= delta;
  const float elapsed = Elapsed();
  if (interval <= 0 || EntersNewSlot(elapsed)) Report(elapsed, isReverse && loopType == LoopType::PingPong);
}

bool Timer::EntersNewSlot(float elapsed) {
  // At an interval of 0.5, an elapsed time of 1.2 falls in slot 2, and further updates within that
  // slot are not reported. The starting value of -1 lets slot 0 through.
  const int slot = engine::ToInt(elapsed / interval);
  return std::exchange(updateCount, slot) != slot;
}

void Timer::Report(float elapsed, bool reversed) {
  // A callback may have the timer recycled and handed to someone else, whose steps are not ours to end.
  const TimerRef self = this;
  const engine::TapAnswer::Resumed answering(answers_);
  const float ratio = time > 0 ? engine::Clamp01(elapsed / time) : 0;
  onUpdate(ratio);
  if (self && optional) {
    optional->UpdateInternal(ratio, engine::Clamp(reversed ? 2 * time - elapsed : elapsed, 0.0f, time), time);
  }
  if (self && _remainTime <= 0 && delay <= 0) callOnComplete();
}

void Timer::callOnComplete() {
  const TimerRef self = this;
  // A negative count is never lowered, so it loops without end; a count of 1 drops to 0 and makes
  // this step the last.
  if (loopCount > 0) --loopCount;
  engine::Guard("Timer ", onStepEnd);
  if (!self) return;
  if (loopCount != 0) {
    updateCount = -1;
    isReverse = !isReverse;
    _remainTime = time;
  } else if (loopType != LoopType::None) {
    // Taken out of the member before it runs, so it fires once and outlives a reset made from
    // within it.
    engine::Guard("Timer ", std::exchange(onAllEnd, nullptr));
  }
}

}  // namespace Core::Timer
