#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <typeinfo>

#include "engine/anim/Curve.h"
#include "engine/anim/Ease.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "framework/core/singletons/SingletonBase.h"

namespace Core::Timer {

// Gets a report's ratio and the value at that moment.
template <class T>
using DoUpdate = engine::Delegate<void(float percent, T value)>;

// The part of a timer that turns its progress into an eased value.
class TimerOptionBase {
 public:
  explicit TimerOptionBase(const std::type_info& valueType) : type(valueType) {}
  virtual ~TimerOptionBase() = default;

  // An error in the callback is logged.
  void UpdateInternal(float ratio, float passed, float stepDuration);
  // Back to a linear ease; the values and the callback stay.
  void Reset();

  void SetEase(engine::Ease kind) { ease = kind; }
  void SetEase(engine::Curve curve);
  void SetOverShootAndPeriod(float overshoot, float elasticPeriod);

  const std::type_info& type;

 protected:
  virtual void Report(float ratio) = 0;
  float EasedRatio() const;

 private:
  float passedTime = 0;
  float duration = 0;
  engine::Curve animCurve;
  engine::Ease ease = engine::Ease::Linear;
  float overshootOrAmplitude = engine::kDefaultOvershoot;
  float period = 0;
};

// The value `eased` of the way from one number to another. 32-bit integers round halves to even; 64-bit ones truncate.
int Evaluate(int from, int to, float eased);
uint32_t Evaluate(uint32_t from, uint32_t to, float eased);
int64_t Evaluate(int64_t from, int64_t to, float eased);
uint64_t Evaluate(uint64_t from, uint64_t to, float eased);
template <class T>
T Evaluate(const T& from, const T& to, float eased) {
  return engine::LerpUnclamped(from, to, eased);
}

// The option for one type of value: a number, a vector or a colour.
template <class T>
class TimerOption final : public TimerOptionBase {
 public:
  TimerOption() : TimerOptionBase(typeid(T)) {}

  void SetFromToValue(T from, T to) {
    startValue = from;
    endValue = to;
  }
  T EaseMethod() const { return Evaluate(startValue, endValue, EasedRatio()); }

  DoUpdate<T> onUpdate;

 private:
  void Report(float ratio) override { onUpdate(ratio, EaseMethod()); }

  T startValue{};
  T endValue{};
};

using TimerOptionFloat = TimerOption<float>;
using TimerOptionDouble = TimerOption<double>;
using TimerOptionInt = TimerOption<int>;
using TimerOptionUInt = TimerOption<uint32_t>;
using TimerOptionLong = TimerOption<int64_t>;
using TimerOptionULong = TimerOption<uint64_t>;
using TimerOptionVector2 = TimerOption<engine::Vec2>;
using TimerOptionVector3 = TimerOption<engine::Vec3>;
using TimerOptionVector4 = TimerOption<glm::vec4>;
using TimerOptionColor = TimerOption<engine::Color>;

// Keeps the options of recycled timers for the next ones.
class TimerOptionManager : public SingletonBase<TimerOptionManager> {
 public:
  template <class T>
  std::unique_ptr<TimerOptionBase> Pop() {
    auto option = Pop(typeid(T));
    return option ? std::move(option) : std::make_unique<TimerOption<T>>();
  }
  // Null when none of that value type is idle.
  std::unique_ptr<TimerOptionBase> Pop(const std::type_info& type);
  void Push(std::unique_ptr<TimerOptionBase> option);
  int usedCount() const { return static_cast<int>(options.size()); }

 protected:
  void OnDispose() override { options.clear(); }

 private:
  std::vector<std::unique_ptr<TimerOptionBase>> options;
};

}  // namespace Core::Timer
