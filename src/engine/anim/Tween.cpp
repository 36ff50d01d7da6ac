#include "engine/anim/Tween.h"

#include <optional>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/core/TapAnswer.h"
#include "engine/core/Time.h"

namespace engine {

struct Tween::State {
  Lease<const Object> target;
  float duration = 0;
  Delegate<void(float)> apply;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  float period = 0;
  std::optional<Curve> curve;
  int runs = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  float timeScale = 1;
  Callback onUpdate;
  Callback onComplete;
  std::optional<double> answers;  // a tween begun in answer to a tap ends in answer to it
  double elapsed = 0;             // negative during the delay
  bool over = false;

  bool IsActive() const { return !over && target; }
  bool IsEndless() const { return runs < 0 && duration > 0; }
  double Length() const { return static_cast<double>(duration) * std::abs(runs); }
  bool HasEnded() const { return !IsEndless() && elapsed >= Length(); }

  float EasedAt(float time) const {
    if (curve) return curve->Evaluate(curve->EndTime() * time / duration);
    return Eased(ease, time, duration, overshoot, period);
  }

  float Progress() const {
    if (duration <= 0) return 1;
    const int run = HasEnded() ? runs - 1 : FloorToInt(elapsed / duration);
    const float time = HasEnded() ? duration : static_cast<float>(elapsed - static_cast<double>(run) * duration);
    if (loopType == LoopType::Yoyo && run % 2 == 1) return EasedAt(duration - time);
    return EasedAt(time) + (loopType == LoopType::Incremental ? run : 0);
  }

  void Show() {
    apply(Progress());
    if (IsActive()) onUpdate();
  }

  void Finish() {
    if (!IsActive()) return;
    over = true;
    const TapAnswer::Resumed answering(answers);
    onComplete();
  }
};

namespace {

// Steps every tween once a frame. One that starts meanwhile waits for the next frame.
class TweenRunner : public Object {
 public:
  TweenRunner() { Loop::On(Phase::Animation).Add({this, &TweenRunner::Step}); }

  std::vector<std::shared_ptr<Tween::State>> tweens;

 private:
  struct Ending {
    double secondsAgo;
    Tween::State* tween;
  };

  void Step() {
    std::vector<Ending> endings;
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
      Tween::State& tween = *tweens[i];
      if (!tween.IsActive()) continue;
      tween.elapsed += (tween.realTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * tween.timeScale;
      if (tween.elapsed < 0) continue;
      if (!Guard("Tween", [&] { tween.Show(); })) tween.over = true;
      if (tween.HasEnded())
        endings.push_back({(tween.elapsed - tween.Length()) / std::max(tween.timeScale, 1e-6f), &tween});
    }
    std::ranges::stable_sort(endings, std::greater{}, &Ending::secondsAgo);
    for (const Ending& ending : endings) Guard("Tween", [&] { ending.tween->Finish(); });
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsActive(); });
  }
};

}  // namespace

Tween::Tween(const Object& target, float duration, Delegate<void(float)> apply) {
  const auto state = std::make_shared<State>(State{&target, duration > 0 ? duration : 0, std::move(apply)});
  PerRun<TweenRunner>().tweens.push_back(state);
  state_ = state;
  if (state->duration == 0 && state->IsActive()) state->Show();
}

template <class Change>
Tween Tween::With(Change change) const {
  if (const auto state = state_.lock(); state && state->IsActive()) change(*state);
  return *this;
}

Tween Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) const {
  return With([&](State& state) {
    state.ease = ease;
    state.overshoot = overshootOrAmplitude;
    state.period = period;
    state.curve.reset();
  });
}

Tween Tween::SetEase(const Curve& curve) const {
  return With([&](State& state) { state.curve = curve; });
}

Tween Tween::SetLoops(int runs, LoopType type) const {
  return With([&](State& state) {
    state.runs = runs < 0 ? kForever : std::max(runs, 1);
    state.loopType = type;
  });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](State& state) { state.elapsed = -std::max(seconds, 0.0f); });
}

Tween Tween::SetRealTime(bool realTime) const {
  return With([&](State& state) { state.realTime = realTime; });
}

Tween Tween::SetTimeScale(float scale) const {
  return With([&](State& state) { state.timeScale = std::max(scale, 0.0f); });
}

Tween Tween::OnUpdate(Callback callback) const {
  return With([&](State& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
  return With([&](State& state) {
    state.onComplete = std::move(callback);
    state.answers = TapAnswer::Carry();
  });
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsActive();
}

void Tween::Kill() const {
  With([](State& state) { state.over = true; });
}

void Tween::Complete() const {
  With([](State& state) {
    if (state.IsEndless()) return;
    state.elapsed = state.Length();
    state.Show();
    state.Finish();
  });
}

void Tweens::Kill(const Object& target) {
  TweenRunner* runner = FindPerRun<TweenRunner>();
  if (!runner) return;
  for (const auto& tween : runner->tweens) {
    if (tween->target == &target) tween->over = true;
  }
}

bool Tweens::IsTweening(const Object& target) {
  return std::ranges::any_of(PerRun<TweenRunner>().tweens,
                             [&](const auto& tween) { return tween->IsActive() && tween->target == &target; });
}

}  // namespace engine
