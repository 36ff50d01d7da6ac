/*
 * Runs countdown timers that a component advances, each ending when its loops or its total time
 * run out, whichever comes first. Pop registers a timer, Start arms it, and from then on the
 * component's LateUpdate or FixedUpdate feeds it time through UpdateTimers. A timer's index and
 * its place in the component's list have to change together.
 */
#include "framework/core/timers/TimerAbility.h"

#include "framework/core/boot/GameModule.h"

namespace Core::Timer {

TimerAbility* TimerAbility::Pop(float interval, int loopCount, float totalTime) {
  TimerAbility* ability = Entity::Pop<TimerAbility>();
  ability->SetInterval(interval).SetTime(totalTime).SetLoop(loopCount);
  GameModule::Get<TimerManagerComponent>()->addTimer(ability);
  return ability;
}

TimerAbility& TimerAbility::SetTime(float seconds, bool ready) {
  time = seconds;
  isReady = ready;
  return *this;
}

TimerAbility& TimerAbility::SetInterval(float seconds) {
  interval = seconds;
  return *this;
}

TimerAbility& TimerAbility::SetLoop(int loops) {
  loopCount = loops;
  return *this;
}

void TimerAbility::Start() {
  if (time <= 0) return;
  isPause = isReady = false;
  isUpdate = true;
  remainTime = time;
  remainInterval = interval;
  count = loopCount;
}

void TimerAbility::Update(float deltaTime) {
  if (!isUpdate || isReady || isPause || count == 0) return;
  // With a loop count of 1 the interval is ignored and onLoop stays silent; only the total time
  // ends the timer.
  const bool loops = loopCount != 0 && loopCount != 1;
  if (loops && (remainInterval -= deltaTime) <= 0) {
    if (count != -1) --count;
    TryInvoke(onLoop);
    // Adding keeps the overshoot: with an interval of 1 and 0.2 left, a step of 0.5 leaves -0.3,
    // which becomes 0.7.
    remainInterval += interval;
  }
  const bool isTimeUp = time != 0 && (remainTime -= deltaTime) <= 0;
  if (count != 0 && !isTimeUp) return;
  // The state is settled before the callback, so onFinish may call Start to run the timer again.
  isReady = true;
  isUpdate = false;
  TryInvoke(onFinish);
}

void TimerAbility::TryInvoke(const Action& action) {
  engine::Guard("TimerAbility ", [&] { action(*this); });
}

void TimerAbility::OnDestroy() {
  if (timerManger) timerManger->removeTimer(this);
  Stop();
  remainInterval = 0;
  count = 1;
  index = -1;
  onLoop = onFinish = nullptr;
}

void TimerManagerComponent::Describe(engine::Type<TimerManagerComponent>& type) {
  type.Base<engine::Component>().Field("updateMode", &TimerManagerComponent::updateMode);
}

void TimerManagerComponent::addTimer(TimerAbility* ability) {
  if (!ability || ability->index >= 0) return;
  ability->timerManger = this;
  ability->index = timers.Count();
  timers.push_back(ability);
}

void TimerManagerComponent::removeTimer(TimerAbility* ability) {
  if (!ability || ability->timerManger != this) return;
  // The last timer fills the gap. The leaver's own index is cleared at the end, since it may be
  // that last timer itself.
  timers[ability->index] = timers.back();
  timers.back()->index = ability->index;
  timers.pop_back();
  ability->timerManger = nullptr;
  ability->index = -1;
}

void TimerManagerComponent::UpdateTimers(float delta) {
  for (int i = 0; i < timers.Count(); ++i) timers[i]->Update(delta);
}

void TimerManagerComponent::FixedUpdate() {
  if (!isPause && updateMode == UpdateMode::AnimatePhysics) UpdateTimers(engine::Time::kFixedDeltaTime);
}

void TimerManagerComponent::LateUpdate() {
  if (isPause) return;
  if (updateMode == UpdateMode::Normal) UpdateTimers(engine::Time::DeltaTime());
  if (updateMode == UpdateMode::UnscaledTime) UpdateTimers(engine::Time::UnscaledDeltaTime());
}

}  // namespace Core::Timer
