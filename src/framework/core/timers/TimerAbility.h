#pragma once

#include "framework/core/boot/IFrameworkComponent.h"
#include "framework/core/entities/Entity.h"

namespace Core::Timer {

class TimerManagerComponent;

// A simpler timer: it runs for a total time, and may call back at every interval for a number of loops, finishing with
// whichever ends first. It stays on its component's list until it is destroyed.
class TimerAbility : public Entity {
 public:
  using Action = engine::Delegate<void(TimerAbility&)>;

  // Listed on the framework's TimerManagerComponent, and not yet started. A loop count of -1 is endless.
  static TimerAbility* Pop(float interval, int loopCount = 1, float totalTime = 0);

  TimerAbility& SetTime(float seconds, bool ready = false);
  TimerAbility& SetInterval(float seconds);
  TimerAbility& SetLoop(int loops);

  // Does nothing without a total time.
  void Start() override;
  void Pause() { isPause = true; }
  void Resume() { isPause = false; }
  void Stop() { isReady = isUpdate = false; }
  void Update(float deltaTime);

  bool IsPlaying() const { return isUpdate; }
  // The shares that are left, of the total time and of the interval.
  float Percent() const { return remainTime / time; }
  float StepPercent() const { return remainInterval / interval; }

  Action onLoop;
  Action onFinish;
  float time = 0;
  float remainTime = 0;
  float interval = 0;
  float remainInterval = 0;
  int loopCount = 1;
  int count = 0;         // loops left
  bool isReady = false;  // finished
  bool isPause = false;

 protected:
  void OnDestroy() override;

 private:
  friend class TimerManagerComponent;

  void TryInvoke(const Action& action);

  engine::Ref<TimerManagerComponent> timerManger;
  int index = -1;  // in that component's list
  bool isUpdate = false;
};

// Advances TimerAbilities in the phase that its mode names.
class TimerManagerComponent : public IFrameworkComponent {
 public:
  enum class UpdateMode { Normal, AnimatePhysics, UnscaledTime, Manual };

  static void Describe(engine::Type<TimerManagerComponent>& type);

  void addTimer(TimerAbility* ability);
  // The last ability takes the free place.
  void removeTimer(TimerAbility* ability);
  void UpdateTimers(float delta);

  UpdateMode updateMode = UpdateMode::Normal;
  bool isPause = false;

 private:
  void FixedUpdate() override;
  void LateUpdate() override;

  engine::List<TimerAbility*> timers;
};

ENGINE_ENUM_NAMES(TimerManagerComponent::UpdateMode, Normal, AnimatePhysics, UnscaledTime, Manual)

// A second one for the registry, meant for the fixed step.
class TimerManagerPhysicsComponent : public TimerManagerComponent {};

}  // namespace Core::Timer
