/*
 * Runs coroutines cooperatively from two loop phases. Starting one resumes it at once; when it
 * awaits, the wait stores itself and the suspended handle in the running record, and later passes
 * poll that wait and resume the handle. Stopping only sets a flag: stopped, finished or orphaned
 * routines are skipped until the end-of-frame pass frees them.
 */
#include "engine/core/Routine.h"

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"
#include "engine/core/TapAnswer.h"
#include "engine/core/Time.h"

namespace engine {

struct RunningRoutine {
  std::optional<Routine> root;
  Life owner;
  std::coroutine_handle<> waiting;  // the innermost task
  const Wait* wait = nullptr;       // lives in that task's frame
  bool stopped = false;
  std::optional<double> answers;  // one started in answer to a tap answers it for a moment

  bool IsOver() const { return stopped || (owner.IsSet() && !owner.IsAlive()); }
};

namespace {

// Holds the started routines and resumes those whose wait is over, in the order they were started.
class Scheduler : public Object {
 public:
  Scheduler() {
    Loop::On(Phase::Routines).Add({this, [this] { ResumeDue(false); }});
    Loop::On(Phase::EndOfFrame).Add({this, [this] { ResumeDue(true); }});
    // The list is already empty when the old routines are destroyed, so destructors that start or
    // stop routines find it intact.
    Application::OnShutdown().Add({this, [this] { std::exchange(routines_, {}); }});
  }

  RoutineHandle Start(Routine root, Life owner) {
    const auto routine = std::make_shared<RunningRoutine>();
    // Must be set before the first resume, because suspending on a wait reads it from the promise.
    root.GetHandle().promise().routine = routine.get();
    routine->waiting = root.GetHandle();
    routine->root = std::move(root);
    routine->owner = owner;
    routine->answers = TapAnswer::Carry();
    // Listed before it runs, so routines it starts itself come after it.
    routines_.push_back(routine);
    if (!routine->IsOver()) Guard("Routine", [&] { Resume(*routine); });
    return RoutineHandle(routine);
  }

  void StopOwnedBy(Life owner) {
    for (const auto& routine : routines_) routine->stopped |= routine->owner == owner;
  }

 private:
  static void Resume(RunningRoutine& routine) {
    const TapAnswer::Resumed answering(routine.answers);
    // While this is null a pass skips the routine; the next wait sets it again.
    routine.wait = nullptr;
    routine.waiting.resume();
    if (!routine.root->GetHandle().done()) return;
    // Set before await_resume, so the routine counts as over even if that call throws.
    routine.stopped = true;
    routine.root->await_resume();
  }

  void ResumeDue(bool atEndOfFrame) {
    // Goes by index because a resumed routine may start others and reallocate the list; the record
    // itself stays put behind its shared pointer.
    for (size_t i = 0; i < routines_.size(); ++i) {
      RunningRoutine& routine = *routines_[i];
      if (routine.IsOver() || !routine.wait) continue;
      const bool survived = Guard("Routine", [&] {
        if (routine.wait->IsOver(atEndOfFrame)) Resume(routine);
      });
      // A condition that throws also ends its routine.
      routine.stopped |= !survived;
    }
    if (atEndOfFrame) Sweep();
  }

  // Freeing a coroutine runs destructors, which may start or stop routines: the list is settled first.
  void Sweep() {
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : routines_) {
      if (routine->IsOver()) ended.push_back(std::move(routine));
    }
    // Moved-from pointers are null and drop out here; `ended` frees the coroutines on return.
    if (!ended.empty()) std::erase(routines_, nullptr);
  }

  std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto routine = routine_.lock();
  return routine && !routine->IsOver();
}

void RoutineHandle::Stop() const {
  if (const auto routine = routine_.lock()) routine->stopped = true;
}

RoutineHandle StartRoutine(Routine routine, Ref<const Object> owner) {
  return PerRun<Scheduler>().Start(std::move(routine), owner.GetLife());
}

void StopRoutines(const Object& owner) {
  if (auto* scheduler = FindPerRun<Scheduler>()) scheduler->StopOwnedBy(owner.GetLife());
}

Wait Wait::Or(CancelToken token) && {
  token_ = std::move(token);
  return std::move(*this);
}

bool Wait::IsOver(bool atEndOfFrame) const {
  // Only end-of-frame waits end in this pass; a cancelled wait of any kind ends in the ordinary
  // one.
  if (atEndOfFrame) return until_ == Until::EndOfFrame;
  if (IsCancelled()) return true;
  switch (until_) {
    case Until::Frame: return Time::FrameCount() >= moment_;
    // Strictly later, so a wait of zero seconds still lasts until the clock moves.
    case Until::GameTime: return Time::Now() > moment_;
    case Until::RealTime: return Time::RealNow() > moment_;
    case Until::Condition: return condition_();
    case Until::EndOfFrame: break;
  }
  return false;
}

void Wait::Suspend(RunningRoutine& routine, std::coroutine_handle<> waiting) const {
  routine.waiting = waiting;
  routine.wait = this;
}

namespace {

// Frame times are floats, so sixty frames of 1/60 s may fall short of a second by a hair.
double Deadline(double now, float seconds) {
  constexpr double kSlack = 1e-5;
  // One second from 5 is due after 5.99999, so a sum of 5.999995 passes.
  return now + std::max(seconds - kSlack, 0.0);
}

}  // namespace

Wait NextFrame() { return WaitFrames(1); }
Wait WaitFrames(int frames) { return {Wait::Until::Frame, static_cast<double>(Time::FrameCount() + frames)}; }
Wait WaitSeconds(float gameSeconds) { return {Wait::Until::GameTime, Deadline(Time::Now(), gameSeconds)}; }
Wait WaitRealSeconds(float seconds) { return {Wait::Until::RealTime, Deadline(Time::RealNow(), seconds)}; }
Wait EndOfFrame() { return {Wait::Until::EndOfFrame, 0}; }
Wait WaitUntil(Delegate<bool()> condition) { return {Wait::Until::Condition, 0, std::move(condition)}; }

Wait WaitFor(RoutineHandle routine) {
  // The handle is weak, so waiting keeps nothing alive; a finished or empty one ends the wait at
  // once.
  return WaitUntil([routine] { return !routine.IsRunning(); });
}

}  // namespace engine
