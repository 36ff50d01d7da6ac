/*
 * Turns a timer's progress into an eased value and keeps idle options for reuse. UpdateInternal
 * stores the elapsed time and step length, which EasedRatio reads when the derived Report asks for
 * the value, and Evaluate places the result between the two ends. The callback gets the plain
 * ratio beside that eased value.
 */
#include "framework/core/timers/TimerOption.h"

#include "engine/core/Log.h"

namespace Core::Timer {

void TimerOptionBase::UpdateInternal(float ratio, float passed, float stepDuration) {
  passedTime = passed;
  duration = stepDuration;
  engine::Guard("TimerOption ", [&] { Report(ratio); });
}

void TimerOptionBase::Reset() {
  animCurve = {};
  ease = engine::Ease::Linear;
  SetOverShootAndPeriod(engine::kDefaultOvershoot, 0);
}

void TimerOptionBase::SetEase(engine::Curve curve) {
  animCurve = std::move(curve);
  ease = engine::Ease::INTERNAL_Custom;
}

void TimerOptionBase::SetOverShootAndPeriod(float overshoot, float elasticPeriod) {
  overshootOrAmplitude = overshoot;
  period = elasticPeriod;
}

float TimerOptionBase::EasedRatio() const {
  if (ease != engine::Ease::INTERNAL_Custom) {
    return engine::Eased(ease, passedTime, duration, overshootOrAmplitude, period);
  }
  const float end = animCurve.EndTime();
  // Progress is stretched over the curve's own length: 1 second of 4 on a curve ending at 2 reads
  // it at 0.5. A step of no length reads the curve's end.
  return animCurve.Evaluate(duration > 0 ? end * passedTime / duration : end);
}

// Differences are taken in unsigned arithmetic, where they wrap.
int Evaluate(int from, int to, float eased) {
  const auto difference = static_cast<int>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from));
  return engine::RoundToInt(static_cast<float>(from) + eased * static_cast<float>(difference));
}

uint32_t Evaluate(uint32_t from, uint32_t to, float eased) {
  // The signed view lets a value count down: 10 to 4 wraps to 4294967290, which becomes -6, so
  // halfway gives 7.
  const auto difference = static_cast<int>(to - from);
  return engine::ToInt<uint32_t>(std::nearbyint(static_cast<float>(from) + eased * static_cast<float>(difference)));
}

uint64_t Evaluate(uint64_t from, uint64_t to, float eased) {
  const auto difference = static_cast<int64_t>(to - from);
  // Only the difference passes through float, so a large start value keeps all its digits.
  return from + static_cast<uint64_t>(engine::ToInt<int64_t>(eased * static_cast<float>(difference)));
}

int64_t Evaluate(int64_t from, int64_t to, float eased) {
  return static_cast<int64_t>(Evaluate(static_cast<uint64_t>(from), static_cast<uint64_t>(to), eased));
}

std::unique_ptr<TimerOptionBase> TimerOptionManager::Pop(const std::type_info& type) {
  const auto found = std::find_if(options.begin(), options.end(), [&](const auto& idle) { return idle->type == type; });
  if (found == options.end()) return nullptr;
  // Swapping with the last option lets it be removed without shifting the others.
  std::swap(*found, options.back());
  std::unique_ptr<TimerOptionBase> option = std::move(options.back());
  options.pop_back();
  return option;
}

void TimerOptionManager::Push(std::unique_ptr<TimerOptionBase> option) {
  if (!option) return;
  option->Reset();
  options.push_back(std::move(option));
}

}  // namespace Core::Timer
